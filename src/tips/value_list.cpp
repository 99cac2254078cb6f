#include "tips/value_list.h"
#include "core/atomic_file.h"
#include "core/legacy_text.h"

#include <QFile>
#include <QSaveFile>

namespace tw::tips {

QByteArray encodeValueList(WeightList& list)
{
    QStringList lines;
    for (auto& entry : list) {
        if (entry.checked && entry.weight.isEmpty())
            entry.weight = QStringLiteral("1");
        lines << (entry.checked ? entry.weight : QString());
    }
    return encodeTextLines(lines, TextEncoding::SystemCodePage);
}

WeightList decodeValueList(const QByteArray& bytes)
{
    const QStringList lines = readLegacyLines(bytes, TextFormat::ValueList);
    WeightList list;
    for (int n = 0; n < 49; ++n) {
        const QString line = lines.value(n);
        if (!line.isEmpty()) {
            list[n].checked = true;
            list[n].weight = line;
        } else {
            list[n].checked = false;
            list[n].weight = QStringLiteral("1");
        }
    }
    return list;
}

Status saveValueList(const QString& path, WeightList& list)
{
    return writeFileAtomically(path, encodeValueList(list));
}

Result<WeightList> loadValueList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{
            QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(path, file.errorString())};
    return decodeValueList(file.readAll());
}

QString defaultValueListName(DayCount today)
{
    return formatCompactDate(today) + QStringLiteral(".hlw");
}

} // namespace tw::tips
