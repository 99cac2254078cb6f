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

// One of the built programs (tippwerk-cli, tippwerk-print, tippwerk-service)
// with the arguments in the environment `env`. A run that does not end
// within `timeoutMs` is ended and gives exit code -1.
inline CliRun runProgram(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QDir(binDir()).filePath(program), args);
    if (!p.waitForFinished(timeoutMs))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// tippwerk-cli with the arguments in the environment `env`.
inline CliRun runCli(const QStringList& args,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     int timeoutMs = 60000)
{
    return runProgram(QStringLiteral("tippwerk-cli"), args, env, timeoutMs);
}

// tippwerk-cli on `home` (TIPPWERK_HOME) with the user settings under
// home/config, so neither the real Home nor the real settings are touched.
inline CliRun runCliInHome(const QStringList& args, const TempHome& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIPPWERK_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    return runCli(args, env);
}

} // namespace tw::test
