#include "core/settings_store.h"

#include "core/atomic_file.h"
#include "core/legacy_text.h"
#include "core/program_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cstring>
#include <optional>

namespace tw {

static const char kHeader[] = "Windows Registry Editor Version 5.00";
static const char kOldHeader[] = "REGEDIT4";
static const char kRoot[] = "HKEY_CURRENT_USER";

SettingsStore::KindError::KindError(const QString& name)
    : std::runtime_error(("settings value of unexpected kind: " + name).toStdString())
{
}

static QString normaliseKey(QString keyPath)
{
    keyPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (keyPath.startsWith(QLatin1Char('\\')))
        keyPath.remove(0, 1);
    while (keyPath.endsWith(QLatin1Char('\\')))
        keyPath.chop(1);
    return keyPath;
}

std::optional<SettingsStore::Value> SettingsStore::Key::value(const QString& name) const
{
    auto it = m_values.constFind(name);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

static const SettingsStore::Value& need(const QMap<QString, SettingsStore::Value>& values,
                                        const QString& name, SettingsStore::Kind kind)
{
    auto it = values.constFind(name);
    if (it == values.constEnd() || it->kind != kind)
        throw SettingsStore::KindError(name);
    return *it;
}

qint32 SettingsStore::Key::readInteger(const QString& name) const
{
    return static_cast<qint32>(need(m_values, name, Kind::DWord).dword);
}

bool SettingsStore::Key::readBool(const QString& name) const
{
    return need(m_values, name, Kind::DWord).dword != 0;
}

QString SettingsStore::Key::readString(const QString& name) const
{
    return need(m_values, name, Kind::String).string;
}

double SettingsStore::Key::readDate(const QString& name) const
{
    const Value& v = need(m_values, name, Kind::Binary);
    if (v.binary.size() != 8)
        throw KindError(name);
    double d = 0;
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<quint64>(static_cast<unsigned char>(v.binary[i])) << (8 * i);
    std::memcpy(&d, &bits, 8);
    return d;
}

QByteArray SettingsStore::Key::readBinary(const QString& name) const
{
    return need(m_values, name, Kind::Binary).binary;
}

void SettingsStore::Key::writeInteger(const QString& name, qint32 value)
{
    m_values[name] = Value{Kind::DWord, static_cast<quint32>(value), {}, {}};
}

void SettingsStore::Key::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void SettingsStore::Key::writeString(const QString& name, const QString& value)
{
    m_values[name] = Value{Kind::String, 0, value, {}};
}

void SettingsStore::Key::writeDate(const QString& name, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    writeBinary(name, bytes);
}

void SettingsStore::Key::writeBinary(const QString& name, const QByteArray& value)
{
    m_values[name] = Value{Kind::Binary, 0, {}, value};
}

QString SettingsStore::defaultPath()
{
    // $XDG_CONFIG_HOME, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tippwerk/settings.reg");
}

bool SettingsStore::hasKey(const QString& keyPath) const
{
    return m_keys.contains(normaliseKey(keyPath));
}

SettingsStore::Key& SettingsStore::openKey(const QString& keyPath)
{
    return m_keys[normaliseKey(keyPath)];
}

static QString escapeString(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    for (QChar c : s) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Reads a quoted string starting at text[pos] == '"'; pos ends after the
// closing quote. Returns false when it is not terminated.
static bool readQuoted(const QString& text, int& pos, QString& out)
{
    if (pos >= text.size() || text[pos] != QLatin1Char('"'))
        return false;
    ++pos;
    out.clear();
    while (pos < text.size()) {
        QChar c = text[pos++];
        if (c == QLatin1Char('"'))
            return true;
        if (c == QLatin1Char('\\') && pos < text.size()) {
            QChar e = text[pos++];
            if (e == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (e == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else
                out += e;
        } else {
            out += c;
        }
    }
    return false;
}

QByteArray SettingsStore::serialize() const
{
    QString text = QString::fromLatin1(kHeader) + QStringLiteral("\n");
    for (auto k = m_keys.constBegin(); k != m_keys.constEnd(); ++k) {
        text += QStringLiteral("\n[%1\\%2]\n").arg(QLatin1String(kRoot), k.key());
        for (auto v = k->m_values.constBegin(); v != k->m_values.constEnd(); ++v) {
            text += QLatin1Char('"') + escapeString(v.key()) + QStringLiteral("\"=");
            switch (v->kind) {
            case Kind::DWord:
                text += QStringLiteral("dword:%1").arg(v->dword, 8, 16, QLatin1Char('0'));
                break;
            case Kind::String:
                text += QLatin1Char('"') + escapeString(v->string) + QLatin1Char('"');
                break;
            case Kind::Binary: {
                QStringList bytes;
                for (char b : v->binary)
                    bytes << QStringLiteral("%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0'));
                text += QStringLiteral("hex:") + bytes.join(QLatin1Char(','));
                break;
            }
            }
            text += QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}

// The text of a settings file: UTF-16 by its byte-order mark, or by the
// zero bytes of its first character when the mark is missing; otherwise
// UTF-8, or Windows-1252 for bytes that are no UTF-8. Nothing when the
// UTF-16 is broken.
static std::optional<QString> decodeSettingsText(const QByteArray& bytes)
{
    std::optional<QStringConverter::Encoding> utf16;
    qsizetype skip = 0;
    if (bytes.startsWith("\xff\xfe")) {
        utf16 = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xfe\xff")) {
        utf16 = QStringConverter::Utf16BE;
        skip = 2;
    } else if (bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0') {
        utf16 = QStringConverter::Utf16LE;
    } else if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0') {
        utf16 = QStringConverter::Utf16BE;
    }
    if (!utf16)
        return decodeLegacyText(bytes);
    QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    if (decoder.hasError() || (bytes.size() - skip) % 2 != 0)
        return std::nullopt;
    return text;
}

SettingsStore SettingsStore::parse(const QByteArray& bytes, QString path)
{
    SettingsStore store(std::move(path));
    const std::optional<QString> decoded = decodeSettingsText(bytes);
    if (!decoded) {
        store.m_unreadable = true;
        return store;
    }
    QString text = *decoded;
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // The registry editor continues long hex values on the next line after
    // a backslash; such a value is one line here.
    static const QRegularExpression continuation(QStringLiteral("\\\\\\r?\\n[ \\t]*"));
    text.replace(continuation, QString());
    Key* current = nullptr;
    // A settings file has the export header or at least one key; a file
    // with neither is something else, and is not taken for empty settings.
    bool recognised = false;
    const QString rootPrefix = QString::fromLatin1(kRoot) + QLatin1Char('\\');
    for (const QString& line : splitLines(text, TextFormat::SettingsFile)) {
        if (line == QLatin1String(kHeader) || line == QLatin1String(kOldHeader)) {
            recognised = true;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            recognised = true;
            QString key = line.mid(1, line.size() - 2);
            if (!key.startsWith(rootPrefix, Qt::CaseInsensitive)) {
                current = nullptr; // another root: not ours
                continue;
            }
            current = &store.openKey(key.mid(rootPrefix.size()));
            continue;
        }
        if (!current)
            continue;
        int pos = 0;
        QString name;
        if (!readQuoted(line, pos, name) || pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        ++pos;
        const QString rest = line.mid(pos);
        if (rest.startsWith(QLatin1Char('"'))) {
            QString value;
            int p = pos;
            if (readQuoted(line, p, value) && p == line.size())
                current->writeString(name, value);
        } else if (rest.startsWith(QLatin1String("dword:"))) {
            bool ok = false;
            const QString hex = rest.mid(6);
            quint32 v = hex.toUInt(&ok, 16);
            if (ok && hex.size() <= 8)
                current->m_values[name] = Value{Kind::DWord, v, {}, {}};
        } else if (rest.startsWith(QLatin1String("hex:"))) {
            QByteArray bin;
            bool good = true;
            const QString list = rest.mid(4);
            if (!list.isEmpty()) {
                for (const QString& part : list.split(QLatin1Char(','))) {
                    bool ok = false;
                    uint b = part.trimmed().toUInt(&ok, 16);
                    if (!ok || b > 0xff) {
                        good = false;
                        break;
                    }
                    bin.append(static_cast<char>(b));
                }
            }
            if (good)
                current->writeBinary(name, bin);
        }
    }
    store.m_unreadable = !recognised && !text.trimmed().isEmpty();
    if (store.m_unreadable)
        store.m_keys.clear();
    return store;
}

Status SettingsStore::load()
{
    QFile file(m_path);
    if (!file.exists()) {
        m_keys.clear();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("Die Einstellungen \"%1\" können nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(m_path), file.errorString())};
    SettingsStore parsed = parse(file.readAll(), m_path);
    m_keys = std::move(parsed.m_keys);
    m_unreadable = parsed.m_unreadable;
    return {};
}

Result<QString> SettingsStore::keepUnreadableAside()
{
    QString aside = m_path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".unreadable.%1").arg(n);
    QFile file(m_path);
    if (!file.rename(aside))
        return Error{file.errorString()};
    m_unreadable = false;
    return aside;
}

Status SettingsStore::save()
{
    if (m_unreadable) {
        const auto kept = keepUnreadableAside();
        if (!kept)
            return Error{uiText("settings.not_kept_aside")
                             .arg(QDir::toNativeSeparators(m_path), kept.error().message)};
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return writeFileAtomically(m_path, serialize());
}

} // namespace tw
