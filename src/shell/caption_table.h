#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tw::shell {

// How many entries one search of the caption table examines: the entry where
// the previous search succeeded and the ten after it. The table therefore
// follows the creation order of windows and components.
constexpr int kCaptionSearchWindow = 11;

// Who an entry of the caption table is for.
struct CaptionKey
{
    QString owner;     // window name ("Form1"), as written in the file
    QString component; // control name ("BitBtn4")
};

// The entry for (owner, component) among entries[start] .. entries[start + 10],
// compared after trimming the file's lines; nullopt when none of them is it.
std::optional<int> findCaptionEntry(const std::vector<CaptionKey>& entries, const QString& owner,
                                    const QString& component, int start);

// What a matched entry gives a component.
struct CaptionTexts
{
    QString caption;
    QString hint;
    // The charset line; absent in translated mode, which reads no charset.
    std::optional<QString> charset;
};

// The base caption table (five lines per entry: owner, component, caption,
// hint, font charset) with, in translated mode, its translation (two lines
// per entry: caption, hint). Lines past the end of a file read as empty, so
// a short translation gives empty captions rather than shifted ones.
class CaptionTable
{
public:
    explicit CaptionTable(QStringList baseLines, std::optional<QStringList> translationLines = std::nullopt);

    bool isTranslated() const { return m_translation.has_value(); }
    const std::vector<CaptionKey>& keys() const { return m_keys; }
    CaptionTexts texts(int entry) const;

private:
    QString baseLine(qsizetype n) const;

    QStringList m_base;
    std::optional<QStringList> m_translation;
    std::vector<CaptionKey> m_keys;
};

// One entry as the export writes it.
struct CaptionEntry
{
    QString owner;
    QString component;
    QString caption;
    QString hint;
    int charset = 1;
};

// The export's two files: the base table (five lines per entry) and the
// translation template (caption and hint per entry).
QStringList baseTableLines(const std::vector<CaptionEntry>& entries);
QStringList translationLines(const std::vector<CaptionEntry>& entries);

// Whether a text reads as a floating-point number with the decimal comma
// ("12", "-3,5", "1E5"); such label captions are values, not texts to
// translate.
bool readsAsNumber(const QString& text);

// A charset line as the font charset (a byte, 0..255); nullopt when the line
// is not such a decimal number.
std::optional<int> parseCharset(const QString& line);

} // namespace tw::shell
