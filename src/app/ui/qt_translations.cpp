#include "app/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tw::app::ui {

QString qtLanguage(const QString& programCode)
{
    if (programCode == QLatin1String("sp"))
        return QStringLiteral("es");
    if (programCode == QLatin1String("cz"))
        return QStringLiteral("cs");
    return programCode;
}

bool useQtTranslations(const QString& programCode)
{
    // One catalogue at a time, for the application's whole life.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString language = qtLanguage(programCode);
    if (language == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace tw::app::ui
