#pragma once

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tw::test {

// A server on 127.0.0.1 that speaks HTTP only as far as a test wants it to:
// it reads each request's head and hands the connection to `answer`, which
// writes whatever bytes it likes (or none) and says whether the connection
// stays open for the next request. Connections are served one at a time in
// a thread of the test.
class RawHttpServer
{
public:
    class Connection
    {
    public:
        Connection(int fd, const std::atomic<bool>& stopping) : m_fd(fd), m_stopping(stopping) {}
        // False once the peer is gone or the server stops.
        bool send(const QByteArray& bytes)
        {
            qsizetype done = 0;
            while (done < bytes.size()) {
                if (m_stopping)
                    return false;
                const ssize_t n =
                    ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
                if (n <= 0)
                    return false;
                done += n;
            }
            return true;
        }
        // Waits without answering; returns early when the server stops or
        // the peer hangs up.
        void wait(std::chrono::milliseconds time)
        {
            const auto end = std::chrono::steady_clock::now() + time;
            while (!m_stopping && std::chrono::steady_clock::now() < end) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0) {
                    char c;
                    if (::recv(m_fd, &c, 1, MSG_PEEK) <= 0)
                        return;
                }
            }
        }
        bool stopping() const { return m_stopping; }
        // The client's port: tells one connection from the next.
        int peerPort() const
        {
            sockaddr_in addr{};
            socklen_t len = sizeof addr;
            return ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0 ? ntohs(addr.sin_port)
                                                                                      : -1;
        }

    private:
        int m_fd;
        const std::atomic<bool>& m_stopping;
    };
    // Gets the request's first line ("GET /path HTTP/1.1").
    using Answer = std::function<bool(Connection&, const QByteArray& requestLine)>;

    explicit RawHttpServer(Answer answer) : m_answer(std::move(answer))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        ::listen(m_fd, 8);
        m_thread = std::thread([this] { serve(); });
    }
    ~RawHttpServer()
    {
        m_stopping = true;
        m_thread.join();
        ::close(m_fd);
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    QString url(const QString& path = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + path;
    }
    int requests() const { return m_requests; }

private:
    void serve()
    {
        while (!m_stopping) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                continue;
            Connection connection(client, m_stopping);
            for (;;) {
                const QByteArray head = readHead(client);
                if (head.isEmpty())
                    break;
                ++m_requests;
                if (!m_answer(connection, head.left(head.indexOf("\r\n"))))
                    break;
            }
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }
    // The request up to its empty line; empty when the peer went away.
    QByteArray readHead(int client)
    {
        QByteArray head;
        while (!m_stopping && !head.contains("\r\n\r\n")) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buffer[1024];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return {};
            head.append(buffer, n);
        }
        return m_stopping ? QByteArray() : head;
    }

    Answer m_answer;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

} // namespace tw::test
