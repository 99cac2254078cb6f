#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tw::exchange {

// A plain INI file of sections and "Key=Value" lines, as Windows programs
// write them: values are taken verbatim (no quoting, no lists), so a file
// written elsewhere reads back exactly. Section and key names compare
// case-insensitively; the order of sections and keys is kept on rewrite.
class IniFile
{
public:
    IniFile() = default;

    // A missing file is an empty INI; an unreadable one is an error.
    static Result<IniFile> load(const QString& path);
    // UTF-8, or UTF-16 by its byte-order mark; bytes that are not valid
    // UTF-8 are read as Windows-1252, the code page such files come with
    // from Windows (TextFormat::MailIni).
    static IniFile parse(const QByteArray& bytes);

    // Written through a temporary file and a rename: a failure leaves the
    // old file as it was.
    Status save(const QString& path) const;
    QByteArray serialize() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // A missing key reads as empty text.
    QString text(const QString& section, const QString& key) const
    {
        return value(section, key).value_or(QString());
    }
    void setValue(const QString& section, const QString& key, const QString& value);
    bool remove(const QString& section, const QString& key);

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    QList<Section> m_sections;
};

} // namespace tw::exchange
