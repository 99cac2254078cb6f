#pragma once

#include "support/test_support.h"

#include <QProcess>
#include <QStringList>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw::test {

// The stand-in number service as a child process on a free loopback port.
class ServiceProcess
{
public:
    explicit ServiceProcess(const QStringList& args)
    {
        m_process.setProgram(binDir() + QStringLiteral("/tippwerk-service"));
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        QByteArray out;
        while (!out.contains('\n') && m_process.waitForReadyRead(10000))
            out += m_process.readAllStandardOutput();
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (line.startsWith("Listening on "))
            m_url = QString::fromLatin1(line.mid(13));
    }
    ~ServiceProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    bool running() const { return !m_url.isEmpty(); }
    // "http://127.0.0.1:PORT/"
    const QString& url() const { return m_url; }
    qint64 pid() const { return m_process.processId(); }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_url;
};

// A loopback socket that takes connections into its backlog but never
// answers: requests to it can only end by their read time-out.
class SilentSocket
{
public:
    explicit SilentSocket(bool listening = true)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        if (listening) {
            ::listen(m_fd, 8);
        } else {
            // A port that was free a moment ago and is closed now: refused.
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~SilentSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    int port() const { return m_port; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace tw::test
