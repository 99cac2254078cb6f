// Language files as translators save them, in any encoding: the base caption
// table, optionally followed by a line "%%" and a translation table.
#include "fuzz_support.h"

#include "core/legacy_text.h"
#include "shell/caption_table.h"

using namespace tw;
using namespace tw::shell;

namespace {

QStringList readLines(const QByteArray& bytes)
{
    const QStringList lines = readLegacyLines(bytes, TextFormat::LanguageFile);
    for (const QString& line : lines)
        fuzz::check(!line.contains(QLatin1Char('\n')), "a line holds no line break");
    // Lines written back as the export writes them read back unchanged.
    const QByteArray written = encodeTextLines(lines, TextEncoding::Utf16LeWithBom);
    fuzz::check(readLegacyLines(written, TextFormat::LanguageFile) == lines,
                "written lines read back unchanged");
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    static const QByteArray marker("\n%%\n");
    const qsizetype cut = bytes.indexOf(marker);
    const QStringList base = readLines(cut < 0 ? bytes : bytes.left(cut));
    std::optional<QStringList> translation;
    if (cut >= 0)
        translation = readLines(bytes.mid(cut + marker.size()));

    // The switch walks the components in creation order, each search starting
    // where the last one succeeded; here the components are the table's own.
    for (const bool translated : {false, true}) {
        if (translated && !translation)
            break;
        const CaptionTable table(base, translated ? translation : std::nullopt);
        const auto& keys = table.keys();
        int start = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            const auto found =
                findCaptionEntry(keys, keys[i].owner.trimmed(), keys[i].component.trimmed(), start);
            if (found) {
                fuzz::check(*found >= start && *found < start + kCaptionSearchWindow &&
                                size_t(*found) < keys.size(),
                            "a found entry lies in the search window");
                start = *found;
            }
            const CaptionTexts texts = table.texts(static_cast<int>(i));
            fuzz::check(texts.charset.has_value() != translated, "only the base table has charsets");
            if (texts.charset) {
                if (const auto charset = parseCharset(*texts.charset))
                    fuzz::check(*charset >= 0 && *charset <= 255, "a charset is a byte");
            }
            (void)readsAsNumber(texts.caption);
        }
    }
    return 0;
}
