#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tw::test {

// Folder of the committed test fixtures (tests/data).
QString fixture(const QString& name);
// The committed asset folder (data/), with the bundled history.
QString assetDir();
// The folder of the built programs (tippwerk-cli, tippwerk-service).
QString binDir();

// A fresh temporary folder that is removed again; path() has no trailing separator.
class TempHome
{
public:
    TempHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace tw::test

#include <ostream>

// Readable QString values in test failures and << streams.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#include <QVariant>

// A QVariant in test failures: its type and its value as text.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? v.typeName() : "invalid") << ' ' << v.toString().toStdString();
}
