#include "tips/value_list.h"
#include "core/atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace tw::tips {

QByteArray encodeValueList(WeightList& list)
{
    QByteArray out;
    for (auto& entry : list) {
        if (entry.checked) {
            if (entry.weight.isEmpty())
                entry.weight = QStringLiteral("1");
            out += entry.weight.toUtf8();
        }
        out += "\r\n";
    }
    return out;
}

WeightList decodeValueList(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A final line break ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    WeightList list;
    for (int n = 0; n < 49; ++n) {
        QByteArray line = n < lines.size() ? lines[n] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty()) {
            list[n].checked = true;
            list[n].weight = QString::fromUtf8(line);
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
