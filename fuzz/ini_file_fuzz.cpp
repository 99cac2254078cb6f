// The mail window's INI file, written by this program or by hand.
#include "fuzz_support.h"

#include "exchange/ini_file.h"

using namespace tw;
using namespace tw::exchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const IniFile ini = IniFile::parse(bytes);

    // What was read is written and read again unchanged.
    const QByteArray saved = ini.serialize();
    const IniFile again = IniFile::parse(saved);
    fuzz::check(again.serialize() == saved, "a saved INI reads back unchanged",
                QString::fromUtf8(saved.left(300)));

    // Every "key=value" line under a section can be looked up by its key.
    QString section;
    bool inSection = false;
    const bool utf8 = !QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter);
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
        const QString text = line.trimmed();
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            section = text.mid(1, text.size() - 2).trimmed();
            inSection = true;
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        if (!utf8 || !inSection || eq <= 0 || text.startsWith(u';') || bytes.startsWith("\xEF\xBB\xBF"))
            continue;
        const QString key = text.left(eq).trimmed();
        fuzz::check(again.value(section, key).has_value(), "a key read is kept", key);
    }

    // A value set from outside text stays one line: no key of its own can
    // come out of it.
    const QString hostile = QString::fromUtf8(bytes.left(200));
    IniFile edited = again;
    edited.setValue(QStringLiteral("Mail"), QStringLiteral("Subject"), hostile);
    const IniFile reread = IniFile::parse(edited.serialize());
    const auto subject = reread.value(QStringLiteral("Mail"), QStringLiteral("Subject"));
    fuzz::check(subject.has_value() && !subject->contains(u'\n') && !subject->contains(u'\r'),
                "a value set stays one line", hostile);
    return 0;
}
