#include "exchange/ini_file.h"
#include "core/atomic_file.h"
#include "core/legacy_text.h"

#include <QFile>
#include <QSaveFile>

namespace tw::exchange {

Result<IniFile> IniFile::load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return IniFile();
    if (!file.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("%1: %2").arg(path, file.errorString())};
    return parse(file.readAll());
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile ini;
    Section* current = nullptr;
    for (const QString& line : readLegacyLines(bytes, TextFormat::MailIni)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            current = ini.findSection(name);
            if (!current) {
                ini.m_sections.append(Section{name, {}});
                current = &ini.m_sections.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // A line "=value" (or blanks before the "=") names no key; kept, it
        // would be written back as a line the next read drops.
        if (key.isEmpty())
            continue;
        const QString value = line.mid(eq + 1);
        bool replaced = false;
        for (Entry& e : current->entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                e.value = value;
                replaced = true;
            }
        }
        if (!replaced)
            current->entries.append(Entry{key, value});
    }
    return ini;
}

QByteArray IniFile::serialize() const
{
    QStringList lines;
    for (const Section& s : m_sections) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + s.name + QLatin1Char(']');
        for (const Entry& e : s.entries)
            lines << e.key + QLatin1Char('=') + e.value;
    }
    return encodeTextLines(lines, TextEncoding::SystemCodePage);
}

Status IniFile::save(const QString& path) const
{
    return writeFileAtomically(path, serialize());
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    for (Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    return const_cast<IniFile*>(this)->findSection(name);
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return std::nullopt;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // A value is one line: a line break would start a key of its own.
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Section* s = findSection(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    for (Entry& e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = clean;
            return;
        }
    }
    s->entries.append(Entry{key, clean});
}

bool IniFile::remove(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return false;
    return s->entries.removeIf([&](const Entry& e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; }) >
           0;
}

} // namespace tw::exchange
