#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tw {

// A typed key/value store standing in for the registry: keys are paths such
// as "\SOFTWARE\Vorlanz\Lotto" under the current user, values are DWORDs,
// strings or binary blobs. The file is the text form of a registry export,
// so value kinds survive a round trip and a person can read it. Saving goes
// through a temporary file and a rename.
class SettingsStore
{
public:
    enum class Kind { DWord, String, Binary };

    struct Value
    {
        Kind kind = Kind::String;
        quint32 dword = 0;
        QString string;
        QByteArray binary;
        bool operator==(const Value&) const = default;
    };

    // Raised by the typed readers when a value exists but has another kind
    // (or size). Start-up uses it to end a guarded group.
    class KindError : public std::runtime_error
    {
    public:
        explicit KindError(const QString& name);
    };

    class Key
    {
    public:
        bool exists(const QString& name) const { return m_values.contains(name); }
        std::optional<Value> value(const QString& name) const;
        QStringList names() const { return m_values.keys(); }

        // Typed readers: throw KindError on a value of another kind; the
        // value must exist (check exists() first, as the registry readers do).
        qint32 readInteger(const QString& name) const;
        bool readBool(const QString& name) const;
        QString readString(const QString& name) const;
        double readDate(const QString& name) const; // 8-byte IEEE binary
        QByteArray readBinary(const QString& name) const;

        void writeInteger(const QString& name, qint32 value);
        void writeBool(const QString& name, bool value);
        void writeString(const QString& name, const QString& value);
        void writeDate(const QString& name, double value);
        void writeBinary(const QString& name, const QByteArray& value);
        void remove(const QString& name) { m_values.remove(name); }

    private:
        friend class SettingsStore;
        QMap<QString, Value> m_values;
    };

    SettingsStore() = default;
    explicit SettingsStore(QString path) : m_path(std::move(path)) {}

    // $XDG_CONFIG_HOME/Tippwerk/settings.reg (or ~/.config/...).
    static QString defaultPath();
    const QString& path() const { return m_path; }

    // Loads the file; a missing file is an empty store, a malformed line is
    // skipped (an unreadable value behaves as an absent one). The text may be
    // UTF-8 (with or without byte-order mark), UTF-16 in either byte order
    // (what the registry editor exports) or Windows-1252 (older exports).
    // A file that is no settings file at all (neither the export header nor
    // a single key) leaves the store empty and unreadable().
    Status load();
    // Writes the store. The file of an unreadable() load is first kept aside
    // (keepUnreadableAside); when that fails nothing is written.
    Status save();

    // The last load found a file it could not read; it is still in place.
    bool unreadable() const { return m_unreadable; }
    // Renames that file to "<name>.unreadable" (".unreadable.2" and so on
    // when the name is taken) and gives the new path; the store can then be
    // saved over the old name.
    Result<QString> keepUnreadableAside();

    bool hasKey(const QString& keyPath) const;
    // Opens a key for reading and writing, creating it when missing.
    Key& openKey(const QString& keyPath);

    // The text form, for tests and for the file.
    QByteArray serialize() const;
    static SettingsStore parse(const QByteArray& text, QString path = {});

private:
    QString m_path;
    QMap<QString, Key> m_keys; // keyed by normalised path
    bool m_unreadable = false;
};

inline const QString kLottoKey = QStringLiteral("\\SOFTWARE\\Vorlanz\\Lotto");

} // namespace tw
