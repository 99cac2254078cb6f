#include "popularity/popularity_text.h"

#include "core/program_texts.h"

#include <QLocale>

namespace tw::popularity {

QString formatFactor(double factor)
{
    return QStringLiteral("×") + programLocale().toString(factor, 'f', 2);
}

QString rowToolTip(const PopularityModel& model, const Combination& tip)
{
    const double shared = model.factor(tip, kShownClass);
    const double itself = model.factor(tip, 2);
    return uiText("popularity.row_tool_tip")
        .arg(formatFactor(shared), programLocale().toString(shared, 'f', 2),
             programLocale().toString(itself, 'f', itself < 10 ? 1 : 0));
}

} // namespace tw::popularity
