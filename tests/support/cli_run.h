#pragma once

#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tw::test {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// tippwerk-cli with the arguments, on `home` (TIPPWERK_HOME) with the user
// settings under home/config, so neither the real Home nor the real settings
// are touched. A run that does not end within a minute gives exit code -1.
inline CliRun runCliInHome(const QStringList& args, const TempHome& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIPPWERK_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.start(QDir(binDir()).filePath(QStringLiteral("tippwerk-cli")), args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace tw::test
