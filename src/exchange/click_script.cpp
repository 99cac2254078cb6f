#include "exchange/click_script.h"
#include "core/atomic_file.h"

#include "core/legacy_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tw::exchange {

int replaceAll(QString& buffer, const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return 0;
    int count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = buffer.indexOf(search, from, Qt::CaseInsensitive);
        if (hit < 0)
            break;
        buffer.replace(hit, search.size(), replacement);
        from = hit + replacement.size();
        ++count;
    }
    return count;
}

std::vector<std::pair<QString, QString>> placeholderTexts(const ClickScriptInput& input)
{
    const auto yesNo = [](bool on) { return on ? QStringLiteral("JA") : QStringLiteral("NEIN"); };
    std::vector<std::pair<QString, QString>> out;
    for (int r = 0; r < TipGrid::kRows; ++r)
        for (int k = 0; k < TipGrid::kColumns; ++k)
            out.emplace_back(QStringLiteral("[Z%1_%2]").arg(k + 1).arg(r + 1), input.grid.fieldText(r, k));
    out.emplace_back(QStringLiteral("[MELDUNGFERTIG]"), kReadyMessage);
    out.emplace_back(QStringLiteral("[MI]"), yesNo(input.play.mittwoch));
    out.emplace_back(QStringLiteral("[SA]"), yesNo(input.play.samstag));
    out.emplace_back(QStringLiteral("[MISA]"), yesNo(input.play.samstag && input.play.mittwoch));
    out.emplace_back(QStringLiteral("[GLUECK]"), yesNo(input.play.glueck));
    out.emplace_back(QStringLiteral("[SPIEL77]"), yesNo(input.play.spiel77));
    out.emplace_back(QStringLiteral("[SUPER6]"), yesNo(input.play.super6));
    for (int i = 0; i < 7; ++i)
        out.emplace_back(QStringLiteral("[LOS%1]").arg(i + 1), input.losDigits[static_cast<size_t>(i)]);
    return out;
}

FilledScript fillClickScript(QString templateText, const ClickScriptInput& input, const QString& tipFilePath)
{
    // One pass over the template: the slip-number digits are typed by the
    // user and the path names a folder, so an inserted text that looks like
    // a placeholder (even "[TIPPDATEI]") must be taken as it stands and
    // never ask for the tip file.
    auto placeholders = placeholderTexts(input);
    placeholders.emplace_back(kTipFilePlaceholder, tipFilePath);
    FilledScript out;
    QString& text = out.text;
    text.reserve(templateText.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = templateText.indexOf(u'[', pos);
        if (open < 0)
            break;
        text += QStringView(templateText).mid(pos, open - pos);
        pos = open + 1;
        const QStringView rest = QStringView(templateText).mid(open);
        bool replaced = false;
        for (const auto& [placeholder, replacement] : placeholders) {
            // Every placeholder ends with "]", so no two of them match at
            // the same place.
            if (rest.startsWith(placeholder, Qt::CaseInsensitive)) {
                text += replacement;
                out.tipFileNeeded = out.tipFileNeeded || placeholder == kTipFilePlaceholder;
                pos = open + placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            text += u'[';
    }
    text += QStringView(templateText).mid(pos);
    return out;
}

QString clickScriptFolder(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("Script"));
}

QString defaultClickScriptPath(const QString& home)
{
    return QDir::toNativeSeparators(
        QDir(clickScriptFolder(home)).filePath(QStringLiteral("Tippportal_lotto.vks")));
}

QStringList clickScriptTemplates(const QString& home)
{
    QDir dir(clickScriptFolder(home));
    QStringList out;
    // "*.vks" matches ".VKS" as well, as the file system of the original did.
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.vks")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& info : entries)
        out << QDir::toNativeSeparators(info.absoluteFilePath());
    return out;
}

QString filledScriptPath(const QString& home, DayCount today)
{
    return QDir::toNativeSeparators(
        QDir(home).filePath(QStringLiteral("Tipps/") + formatCompactDate(today) + QStringLiteral(".vks")));
}

Result<QString> readClickScriptTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{
            QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden: %2").arg(path, file.errorString())};
    return decodeLegacyText(file.readAll());
}

Status writeFilledScript(const QString& path, const QString& text)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Error{QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder)};
    return writeFileAtomically(path, text.toUtf8());
}

} // namespace tw::exchange
