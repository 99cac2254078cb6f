#include "core/program_texts.h"
#include "core/legacy_text.h"

#include <QFile>
#include <QHash>
#include <QReadWriteLock>

namespace tw {

namespace {

QReadWriteLock& textLock()
{
    static QReadWriteLock lock;
    return lock;
}

// The texts of the language shown; empty means German.
QHash<QString, QString>& currentTexts()
{
    static QHash<QString, QString> texts;
    return texts;
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QHash<QString, QString> loadGerman()
{
    // The German table is compiled in from the German language file, so the
    // program speaks German without any file beside it.
    QFile file(QStringLiteral(":/tippwerk/land/texte.txt.de"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto parsed = parseProgramTexts(file.readAll());
    return parsed ? std::move(parsed).value() : QHash<QString, QString>{};
}

QLocale& currentLocale()
{
    static QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

} // namespace

QString programTextsFileName(const QString& code)
{
    return QStringLiteral("texte.txt.") + code;
}

Result<QHash<QString, QString>> parseProgramTexts(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    const QString text = QString::fromUtf8(data);
    if (text.toUtf8() != data)
        return Error{QStringLiteral("Die Textdatei ist kein UTF-8.")};
    QHash<QString, QString> texts;
    const QStringList lines = splitLines(text, TextFormat::ProgramTexts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line(lines[i]);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return Error{QStringLiteral("Zeile %1: \"Schlüssel=Text\" erwartet").arg(i + 1)};
        const QString key = line.left(eq).trimmed().toString();
        if (texts.contains(key))
            return Error{
                QStringLiteral("Zeile %1: der Schlüssel %2 steht zweimal in der Datei").arg(i + 1).arg(key)};
        texts.insert(key, unescape(line.mid(eq + 1)));
    }
    return texts;
}

const QHash<QString, QString>& germanProgramTexts()
{
    static const QHash<QString, QString> german = loadGerman();
    return german;
}

QString uiText(std::string_view key)
{
    const QString k = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    {
        QReadLocker lock(&textLock());
        const auto found = currentTexts().constFind(k);
        if (found != currentTexts().cend())
            return *found;
    }
    const auto& german = germanProgramTexts();
    const auto found = german.constFind(k);
    return found != german.cend() ? *found : k;
}

void setProgramTexts(QHash<QString, QString> texts)
{
    QWriteLocker lock(&textLock());
    currentTexts() = std::move(texts);
}

QLocale programLocale()
{
    QReadLocker lock(&textLock());
    return currentLocale();
}

void setProgramLocale(const QLocale& locale)
{
    QWriteLocker lock(&textLock());
    currentLocale() = locale;
}

void useGermanProgramTexts()
{
    setProgramTexts({});
}

} // namespace tw
