// Click-script templates (".vks"), filled with texts that may themselves
// look like placeholders: the slip-number digits come from edit fields and
// the tip file's path from the program folder.
//
// Input: the template, then "\n%%\n" and lines with the seven slip-number
// texts and the tip file's path.
#include "fuzz_support.h"

#include "core/legacy_text.h"
#include "exchange/click_script.h"

using namespace tw;
using namespace tw::exchange;

namespace {

// Private-use characters stand for the inserted texts; the template has
// them removed, so each one in the result marks where a text went in.
QChar marker(int i)
{
    return QChar(char16_t(0xE000 + i));
}

ClickScriptInput inputWith(const std::array<QString, 7>& los)
{
    ClickScriptInput in;
    for (int r = 0; r < TipGrid::kRows; ++r)
        for (int c = 0; c < TipGrid::kColumns; ++c)
            in.grid.numbers[r][c] = (r * 7 + c * 3) % 50;
    in.play.samstag = true;
    in.play.spiel77 = true;
    in.losDigits = los;
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Sections s = fuzz::splitSections(fuzz::bytesOf(data, size));
    QString templ = decodeLegacyText(s.lines.join('\n'));
    for (QChar& c : templ)
        if (c.unicode() >= 0xE000 && c.unicode() < 0xE010)
            c = u'_';
    const QStringList texts =
        s.tail.isEmpty() ? QStringList() : splitLines(QString::fromUtf8(s.tail), TextFormat::TipFile);
    std::array<QString, 7> los;
    std::array<QString, 7> marked;
    for (int i = 0; i < 7; ++i) {
        los[size_t(i)] = texts.value(i);
        marked[size_t(i)] = marker(i);
    }
    const QString path = texts.value(7, QStringLiteral("/home/x/Tipps/20191012.hlt"));

    const FilledScript filled = fillClickScript(templ, inputWith(los), path);
    fuzz::check(filled.tipFileNeeded == templ.contains(kTipFilePlaceholder, Qt::CaseInsensitive),
                "only the template asks for the tip file", templ);
    if (!templ.contains(u'['))
        fuzz::check(filled.text == templ, "a template without a placeholder stays as it is");

    // Filling with the texts is filling with markers and then putting the
    // texts where the markers are: an inserted text is never read again.
    FilledScript viaMarkers = fillClickScript(templ, inputWith(marked), marker(7));
    QString expected;
    for (QChar c : viaMarkers.text) {
        const int i = c.unicode() - 0xE000;
        if (i >= 0 && i < 7)
            expected += los[size_t(i)];
        else if (i == 7)
            expected += path;
        else
            expected += c;
    }
    fuzz::check(filled.text == expected, "inserted texts are taken as they are", filled.text.left(300));
    return 0;
}
