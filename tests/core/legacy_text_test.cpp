// The text files of Windows origin: the code page, the byte-order marks, the
// line breaks of every format, and every reader fed the same documents in
// every encoding and with every line break a file may come with.
#include "core/legacy_text.h"
#include "core/program_texts.h"
#include "core/settings_store.h"
#include "draws/archive_export.h"
#include "draws/draw_csv.h"
#include "draws/service_answer.h"
#include "exchange/click_script.h"
#include "exchange/ini_file.h"
#include "exchange/tip_file.h"
#include "shell/language_files.h"
#include "support/test_support.h"
#include "tips/value_list.h"

#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tw;

namespace {

QByteArray utf16(const QString& text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return encoder.encode(text);
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

// Windows-1252 as Windows reads it, written out by hand: a converter that
// took the bytes for Latin-1 or dropped the five undefined ones would turn
// the euro sign and the quotes of every German text into controls or holes.
TEST(Windows1252, EveryByteReadsAsWindowsReadsIt)
{
    constexpr char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    const QString text = decodeWindows1252(allBytes());
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        const char16_t expected = b >= 0x80 && b <= 0x9F ? k80to9F[b - 0x80] : char16_t(b);
        EXPECT_EQ(text[b].unicode(), expected) << "byte " << b;
    }
    // The undefined five by name, as Windows keeps them.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[b].unicode(), b) << "byte " << b;
}

// Bytes read and written back are the same bytes, all 256 of them; text of
// the code page's characters survives the other way round; a character the
// code page lacks is refused rather than written as "?".
TEST(Windows1252, RoundTrips)
{
    const auto back = encodeWindows1252(decodeWindows1252(allBytes()));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, allBytes());

    const QString german = QStringLiteral("Gebühr 2 € – „Tipp“ Straße ‰ Œ ž Ÿ");
    const auto bytes = encodeWindows1252(german);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), german.size());
    EXPECT_EQ(decodeWindows1252(*bytes), german);

    for (const QString& foreign : {QStringLiteral("Лото"), QStringLiteral("Kâğıt"), QStringLiteral("😀")})
        EXPECT_FALSE(encodeWindows1252(QStringLiteral("a ") + foreign)) << foreign;
}

// The byte-order mark decides the encoding; without one, bytes that are not
// valid UTF-8 come from a Windows editor and are Windows-1252. A wrong choice
// turns umlauts and the euro sign into garbage in every caption.
TEST(LegacyText, DecodesEveryEncodingAFileMayCome)
{
    const QString text = QStringLiteral("Französisch\r\nGebühr 2 € – „Tipp“\nЛото\r\n");
    const QString western = QStringLiteral("Französisch\r\nGebühr 2 € – „Tipp“\r\n");
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text},
        {"UTF-16 LE with BOM", QByteArray("\xFF\xFE") + utf16(text, false), text},
        {"UTF-16 BE with BOM", QByteArray("\xFE\xFF") + utf16(text, true), text},
        {"UTF-8 without BOM", text.toUtf8(), text},
        {"Windows-1252 without BOM", QByteArray("Franz\xF6sisch\r\nGeb\xFChr 2 \x80 \x96 \x84Tipp\x93\r\n"),
         western},
        {"Windows-1252 ending in a UTF-8 lead byte", QByteArray("Stra\xDF"), QStringLiteral("Straß")},
        // A mark in front of bytes that are no UTF-8: the text is still read
        // whole, as the code page they are in.
        {"UTF-8 mark before Windows-1252", QByteArray("\xEF\xBB\xBFStra\xDF \x80"),
         QStringLiteral("Straß €")},
        // Editors that add a byte-order mark to a file that has one: the
        // first entry's owner must still read as "Form1".
        {"UTF-8 with a doubled BOM", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + text.toUtf8(), text},
        {"UTF-16 LE with a doubled BOM", QByteArray("\xFF\xFE\xFF\xFE") + utf16(text, false), text},
        {"UTF-16 BE with a tripled BOM", QByteArray("\xFE\xFF\xFE\xFF\xFE\xFF") + utf16(text, true), text},
        {"UTF-8 with a tripled BOM", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF") + text.toUtf8(),
         text},
        // Half a surrogate pair could not be written as UTF-8 again.
        {"UTF-16 with lone surrogates",
         QByteArray("\xFE\xFF\xDD\x32\x00"
                    "a"
                    "\xD8\x3D\xDE\x00\xD8\x00",
                    12),
         QString(QChar::ReplacementCharacter) + "a" + QString::fromUtf8("\xF0\x9F\x98\x80") +
             QChar::ReplacementCharacter},
        {"plain ASCII", QByteArray("Form1\nBitBtn4\n"), QStringLiteral("Form1\nBitBtn4\n")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeLegacyText(c.bytes), c.expected) << c.what;
}

// Every format ends lines at CR LF and LF; a line break after the last line
// adds no empty line, and CR LF leaves no CR on the line. A lone CR ends a
// line only where the format says so: elsewhere taking it for a break would
// shift every later caption entry or weight by one.
TEST(LegacyText, LineBreaksOfEachFormat)
{
    const struct
    {
        TextFormat format;
        const char* name;
        bool loneCrEndsLine;
    } formats[] = {
        {TextFormat::LanguageFile, "language file", false},
        {TextFormat::ValueList, "value list", false},
        {TextFormat::MailIni, "mail INI", false},
        {TextFormat::SettingsFile, "settings file", false},
        {TextFormat::DrawCsv, "draw CSV", false},
        {TextFormat::ProgramTexts, "program texts", false},
        {TextFormat::TipFile, "tip file", true},
        {TextFormat::ArchiveExport, "archive export", true},
        {TextFormat::ServiceAnswer, "service answer", true},
    };
    const struct
    {
        QString text;
        QStringList crLfOrLf;  // a lone CR is text
        QStringList loneCrToo; // a lone CR ends a line
    } cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\n", {"a"}, {"a"}},
        {"a\r\nb", {"a", "b"}, {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}, {"a", "", "b"}},
        {"\n\n", {"", ""}, {"", ""}},
        {"\r\n", {""}, {""}},
        {" lead and trail \r\n", {" lead and trail "}, {" lead and trail "}},
        {"a\r\r\nb", {"a\r", "b"}, {"a", "", "b"}},
        {"a\rb\r\rc", {"a\rb\r\rc"}, {"a", "b", "", "c"}},
        {"a\rb\r", {"a\rb\r"}, {"a", "b"}},
        {"\r", {"\r"}, {""}},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(loneCrEndsLine(f.format), f.loneCrEndsLine);
        for (const auto& c : cases)
            EXPECT_EQ(splitLines(c.text, f.format), f.loneCrEndsLine ? c.loneCrToo : c.crLfOrLf)
                << QString(c.text).replace('\r', "\\r").replace('\n', "\\n").toStdString();
    }
}

// The translation template goes to Windows translators: UTF-16 LE with BOM,
// read back to the same lines; the export table is plain UTF-8.
TEST(LegacyText, WritesWhatTheReaderReadsBack)
{
    test::TempHome home;
    const QStringList lines{"Tipps &berechnen", "", "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!",
                            "Übernahme €", " Schein Nr "};

    const QString trans = home.file("bezeich.txt.trans");
    ASSERT_TRUE(writeTextLines(trans, lines, TextEncoding::Utf16LeWithBom));
    QFile t(trans);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray transBytes = t.readAll();
    EXPECT_TRUE(transBytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(transBytes.mid(2, 4), QByteArray("T\0i\0", 4));

    const QString plain = home.file("bezeich.txt");
    ASSERT_TRUE(writeTextLines(plain, lines, TextEncoding::SystemCodePage));
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), encodeTextLines(lines, TextEncoding::SystemCodePage));
    EXPECT_FALSE(encodeTextLines(lines, TextEncoding::SystemCodePage).startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(encodeTextLines(lines, TextEncoding::SystemCodePage).endsWith(" Schein Nr \r\n"));

    for (const QString& path : {trans, plain}) {
        auto back = readLegacyFile(path, TextFormat::LanguageFile);
        ASSERT_TRUE(back) << path;
        EXPECT_EQ(*back, lines) << path;
    }
}

TEST(LegacyText, UnwritableTargetOrMissingFileIsAnError)
{
    test::TempHome home;
    const auto status =
        writeTextLines(home.file("no/such/folder/x.txt"), {"a"}, TextEncoding::SystemCodePage);
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.error().message.isEmpty());
    const auto missing = readLegacyFile(home.file("missing.txt"), TextFormat::TipFile);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.contains("missing.txt"));
}

namespace {

enum class Enc { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Windows1252 };
enum class Breaks { CrLf, Lf, LoneCr };

// What a reader makes of one variant of its document.
enum class Reads {
    Document, // exactly what was written
    Refused,  // an error, or a file it takes for no file of its kind
    Other,    // something, but not the document
};

QByteArray encode(const QString& text, Enc enc)
{
    switch (enc) {
    case Enc::Utf8:
        return text.toUtf8();
    case Enc::Utf8Bom:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case Enc::Utf16LeBom:
        return "\xFF\xFE" + utf16(text, false);
    case Enc::Utf16BeBom:
        return "\xFE\xFF" + utf16(text, true);
    case Enc::Windows1252:
        return encodeWindows1252(text).value_or("not in the code page");
    }
    return {};
}

QString joined(const QStringList& lines, Breaks breaks, bool finalBreak)
{
    const QString brk = breaks == Breaks::CrLf ? "\r\n" : breaks == Breaks::Lf ? "\n" : "\r";
    return lines.join(brk) + (finalBreak ? brk : QString());
}

// A reader's view of its input as lines comparable with the document;
// nothing when it refused the input.
using Reader = std::function<std::optional<QStringList>(const QByteArray&)>;

template <class R> std::optional<QStringList> linesOr(const R& result)
{
    return result ? std::optional<QStringList>(*result) : std::nullopt;
}

QString written(const test::TempHome& home, const QByteArray& bytes)
{
    const QString path = home.file("document");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path;
    return path;
}

struct Format
{
    const char* name;
    QStringList document;
    Reader read;
    // Outcomes where the format parts from plain UTF-8 with CR LF or LF.
    Reads utf16;
    Reads windows1252;
    Reads loneCr;
    // The lines are the file's text itself, line breaks and all.
    bool wholeText = false;
    // The reader gives a summary of what it read instead of the lines.
    bool summary = false;
};

QByteArray archiveExcerpt()
{
    QFile file(test::fixture(QStringLiteral("valid-official-archive-excerpt.csv")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QStringList> archiveSummary(const QByteArray& bytes)
{
    const auto parsed = draws::parseArchiveExport(bytes, QStringLiteral("Export.csv"));
    if (!parsed)
        return std::nullopt;
    QStringList out{QString::number(parsed->draws.size())};
    for (const draws::ArchiveDraw& d : {parsed->draws.front(), parsed->draws.back()}) {
        QStringList numbers;
        for (int n : d.numbers)
            numbers << QString::number(n);
        out << formatShortDate(d.day) + ": " + numbers.join(',');
    }
    return out;
}

std::vector<Format> formats()
{
    return {
        {"language file",
         {"Form1", "BitBtn4", "Gebühr 2 € – „Tipp“", "", "204"},
         [](const QByteArray& b) {
             test::TempHome h;
             return linesOr(shell::readLanguageLines(written(h, b)));
         },
         Reads::Document,
         Reads::Document,
         Reads::Other},
        {"tip file",
         {"1,2,3,4,5,6", ",,,,,", "Glück €"},
         [](const QByteArray& b) {
             test::TempHome h;
             return linesOr(exchange::readTipFileLines(written(h, b)));
         },
         Reads::Document,
         Reads::Document,
         Reads::Document},
        {"value list",
         {"3", "", "12", "1"},
         [](const QByteArray& b) -> std::optional<QStringList> {
             QStringList weights;
             for (const auto& entry : tips::decodeValueList(b))
                 weights << (entry.checked ? entry.weight : QString());
             while (!weights.isEmpty() && weights.last().isEmpty())
                 weights.removeLast();
             return weights;
         },
         Reads::Document,
         Reads::Document,
         Reads::Other},
        {"mail INI",
         {"[SMTP]", "Host=mail.example.org", "User=Jürgen €", "", "[MAIL]", "To=du@example.org"},
         [](const QByteArray& b) -> std::optional<QStringList> {
             const auto ini = exchange::IniFile::parse(b);
             const auto value = [&](const char* section, const char* key) {
                 return QString(key) + '=' + ini.value(section, key).value_or("(none)");
             };
             return QStringList{"[SMTP]", value("SMTP", "Host"), value("SMTP", "User"), "",
                                "[MAIL]", value("MAIL", "To")};
         },
         Reads::Document,
         Reads::Document,
         Reads::Other},
        {"settings file",
         {"Windows Registry Editor Version 5.00", "", "[HKEY_CURRENT_USER\\SOFTWARE\\Vorlanz\\Lotto]",
          "\"DruckFontName\"=\"Müller €\"", "\"Losnummer\"=\"7654321\""},
         [](const QByteArray& b) -> std::optional<QStringList> {
             auto store = SettingsStore::parse(b);
             if (store.unreadable())
                 return std::nullopt;
             const auto& key = store.openKey(kLottoKey);
             QStringList out{"Windows Registry Editor Version 5.00", "",
                             "[HKEY_CURRENT_USER\\SOFTWARE\\Vorlanz\\Lotto]"};
             for (const char* name : {"DruckFontName", "Losnummer"})
                 out << QStringLiteral("\"%1\"=\"%2\"")
                            .arg(name, key.exists(name) ? key.readString(name) : "");
             return out;
         },
         Reads::Document,
         Reads::Document,
         Reads::Refused},
        {"draw CSV",
         {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6",
          "05.10.2019,8,17,27,36,47,49,,5,1561266,590309"},
         [](const QByteArray& b) -> std::optional<QStringList> {
             const auto records = draws::parseDrawCsv(b, QStringLiteral("x.csv"), dayCount(2026, 12, 24));
             if (!records)
                 return std::nullopt;
             return QString::fromUtf8(draws::formatDrawCsv(*records)).split('\n', Qt::SkipEmptyParts);
         },
         Reads::Refused,
         Reads::Document,
         Reads::Refused},
        {"program texts",
         {"# Kommentar", "a.b=Glück €", "c=zwei"},
         [](const QByteArray& b) -> std::optional<QStringList> {
             const auto texts = parseProgramTexts(b);
             if (!texts)
                 return std::nullopt;
             return QStringList{"# Kommentar", "a.b=" + texts->value("a.b"), "c=" + texts->value("c")};
         },
         Reads::Refused,
         Reads::Refused,
         Reads::Other},
        {"service answer",
         {"Meldung: Glück", "1;2;3"},
         [](const QByteArray& b) -> std::optional<QStringList> { return draws::answerLines(b); },
         Reads::Other,
         Reads::Other,
         Reads::Document},
        {"click-script template",
         {"Öffne [TIPPDATEI]", "Glück €"},
         [](const QByteArray& b) -> std::optional<QStringList> {
             test::TempHome h;
             const auto text = exchange::readClickScriptTemplate(written(h, b));
             return text ? std::optional<QStringList>(QStringList{*text}) : std::nullopt;
         },
         Reads::Document,
         Reads::Document,
         Reads::Document,
         true},
        {"archive export", decodeWindows1252(archiveExcerpt()).split("\r\n"),
         [](const QByteArray& b) { return archiveSummary(b); }, Reads::Document, Reads::Document,
         Reads::Document, false, true},
    };
}

} // namespace

// Every reader keeps to its rules for every encoding and line break: the
// files of Windows origin are read in UTF-8, UTF-16 with its mark and
// Windows-1252, our own and the service's in UTF-8 only; a lone CR ends a
// line as the format's rule says; no final line break changes nothing.
TEST(TextFormats, EveryReaderInEveryEncodingAndLineBreak)
{
    const struct
    {
        Enc enc;
        const char* name;
    } encodings[] = {{Enc::Utf8, "UTF-8"},
                     {Enc::Utf8Bom, "UTF-8 with mark"},
                     {Enc::Utf16LeBom, "UTF-16 LE with mark"},
                     {Enc::Utf16BeBom, "UTF-16 BE with mark"},
                     {Enc::Windows1252, "Windows-1252"}};
    const struct
    {
        Breaks breaks;
        const char* name;
    } lineBreaks[] = {{Breaks::CrLf, "CR LF"}, {Breaks::Lf, "LF"}, {Breaks::LoneCr, "lone CR"}};

    for (const Format& f : formats()) {
        SCOPED_TRACE(f.name);
        const QString reference = joined(f.document, Breaks::CrLf, true);
        const std::optional<QStringList> expected =
            f.wholeText ? std::optional<QStringList>(QStringList{reference}) : f.read(reference.toUtf8());
        ASSERT_TRUE(expected);
        if (!f.wholeText && !f.summary) {
            ASSERT_EQ(*expected, f.document);
        }
        for (const auto& e : encodings) {
            for (const auto& b : lineBreaks) {
                for (const bool finalBreak : {true, false}) {
                    SCOPED_TRACE(std::string(e.name) + ", " + b.name +
                                 (finalBreak ? "" : ", no final break"));
                    const QString text = joined(f.document, b.breaks, finalBreak);
                    Reads want = Reads::Document;
                    if (e.enc == Enc::Utf16LeBom || e.enc == Enc::Utf16BeBom)
                        want = f.utf16;
                    else if (e.enc == Enc::Windows1252)
                        want = f.windows1252;
                    if (b.breaks == Breaks::LoneCr && want == Reads::Document)
                        want = f.loneCr;

                    const std::optional<QStringList> got = f.read(encode(text, e.enc));
                    const QStringList document = f.wholeText ? QStringList{text} : *expected;
                    switch (want) {
                    case Reads::Document:
                        ASSERT_TRUE(got);
                        EXPECT_EQ(*got, document);
                        break;
                    case Reads::Refused:
                        EXPECT_FALSE(got) << got.value_or(QStringList()).join('|');
                        break;
                    case Reads::Other:
                        ASSERT_TRUE(got);
                        EXPECT_NE(*got, document);
                        break;
                    }
                }
            }
        }
    }
}
