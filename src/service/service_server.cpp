#include "service/service_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tw::service {

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

void numericAddress(const sockaddr_storage& addr, socklen_t len, std::string& ip, int& port)
{
    char host[NI_MAXHOST] = {0};
    char serv[NI_MAXSERV] = {0};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(serv);
    }
}

// One whole request read from memory; the answer goes to the socket, all of
// it within the write deadline, so a client that does not read cannot keep
// a worker.
class RequestStream final : public httplib::Stream
{
public:
    RequestStream(int fd, const std::string& request, Clock::time_point writeDeadline)
        : m_fd(fd), m_request(request), m_deadline(writeDeadline)
    {
    }

    bool is_readable() const override { return m_pos < m_request.size(); }
    bool is_writable() const override { return waitWritable(); }

    ssize_t read(char* ptr, size_t size) override
    {
        const size_t n = std::min(size, m_request.size() - m_pos);
        std::memcpy(ptr, m_request.data() + m_pos, n);
        m_pos += n;
        return static_cast<ssize_t>(n);
    }

    using httplib::Stream::write;
    // The answer is collected and sent at once by flush(): status line,
    // header fields and body in one segment rather than one per part.
    ssize_t write(const char* ptr, size_t size) override
    {
        if (m_out.size() + size > kCollect && !flush())
            return -1;
        if (size > kCollect)
            return sendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
        m_out.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

    bool flush()
    {
        const bool sent = m_out.empty() || sendAll(m_out.data(), m_out.size());
        m_out.clear();
        return sent;
    }

private:
    static constexpr size_t kCollect = 64 * 1024;

    bool sendAll(const char* ptr, size_t size)
    {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::send(m_fd, ptr + done, size - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable()) {
                continue;
            } else {
                m_failed = true;
                return false;
            }
        }
        return true;
    }

public:
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            numericAddress(addr, len, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            numericAddress(addr, len, ip, port);
    }
    int socket() const override { return m_fd; }

    bool failed() const { return m_failed; }

private:
    bool waitWritable() const
    {
        pollfd p{m_fd, POLLOUT, 0};
        int r = 0;
        do
            r = ::poll(&p, 1, millisecondsUntil(m_deadline));
        while (r < 0 && errno == EINTR);
        return r > 0 && (p.revents & POLLOUT);
    }

    int m_fd;
    const std::string& m_request;
    size_t m_pos = 0;
    Clock::time_point m_deadline;
    std::string m_out;
    bool m_failed = false;
};

bool startsWithNoCase(const std::string& text, size_t at, const char* word)
{
    const size_t n = std::strlen(word);
    return text.size() >= at + n && ::strncasecmp(text.data() + at, word, n) == 0;
}

// The request head as far as the connection needs it: where it ends, how
// many fields it has and how long a body follows.
struct Head
{
    int fields = 0;
    long long contentLength = 0;
    bool badLength = false;
    bool transferEncoding = false;
};

Head readHead(const std::string& buffer, size_t end)
{
    Head head;
    size_t line = buffer.find("\r\n");
    while (line != std::string::npos && line < end) {
        const size_t start = line + 2;
        if (start >= end)
            break;
        ++head.fields;
        if (startsWithNoCase(buffer, start, "content-length:")) {
            size_t p = start + 15;
            while (p < end && (buffer[p] == ' ' || buffer[p] == '\t'))
                ++p;
            long long value = 0;
            bool digits = false;
            while (p < end && buffer[p] >= '0' && buffer[p] <= '9' && value < (1LL << 40)) {
                value = value * 10 + (buffer[p++] - '0');
                digits = true;
            }
            while (p < end && (buffer[p] == ' ' || buffer[p] == '\t'))
                ++p;
            if (!digits || (p < end && buffer[p] != '\r'))
                head.badLength = true;
            head.contentLength = value;
        } else if (startsWithNoCase(buffer, start, "transfer-encoding:")) {
            head.transferEncoding = true;
        }
        line = buffer.find("\r\n", start);
    }
    return head;
}

} // namespace

class ServiceServer::Reactor
{
public:
    explicit Reactor(ServiceServer& server) : m_server(server), m_limits(server.m_limits) {}

    ~Reactor()
    {
        for (auto& [fd, c] : m_connections)
            ::close(fd);
        if (m_listen >= 0)
            ::close(m_listen);
        if (m_wake >= 0)
            ::close(m_wake);
    }

    int m_listen = -1;
    int m_wake = -1;
    std::atomic<bool> m_stop{false};

    void wake()
    {
        const std::uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }

    void run()
    {
        startWorkers();
        std::vector<pollfd> fds;
        while (!m_stop.load()) {
            fds.clear();
            fds.push_back({m_listen, POLLIN, 0});
            fds.push_back({m_wake, POLLIN, 0});
            Clock::time_point next = Clock::now() + std::chrono::seconds(1);
            for (const auto& [fd, c] : m_connections) {
                if (c.busy)
                    continue;
                fds.push_back({fd, POLLIN, 0});
                next = std::min(next, c.deadline);
            }
            const int ready = ::poll(fds.data(), fds.size(), millisecondsUntil(next));
            if (ready < 0 && errno != EINTR)
                break;
            if (fds[1].revents & POLLIN)
                takeBackConnections();
            if (fds[0].revents & POLLIN)
                acceptConnections();
            for (size_t i = 2; i < fds.size(); ++i)
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR))
                    receive(fds[i].fd);
            closeExpired();
        }
        stopWorkers();
    }

private:
    struct Connection
    {
        std::string buffer;
        Clock::time_point deadline;
        Clock::time_point lastActive;
        bool inRequest = false; // a byte of the next request has come
        size_t headEnd = 0;     // 0 while the head is not complete
        size_t bodyBytes = 0;
        int served = 0;
        bool busy = false; // a worker answers it
    };

    struct Job
    {
        int fd;
        std::string request;
        bool last;
    };

    void startWorkers()
    {
        unsigned n = m_limits.workers > 0 ? static_cast<unsigned>(m_limits.workers)
                                          : std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            m_workers.emplace_back([this] { work(); });
    }

    void stopWorkers()
    {
        {
            std::lock_guard lock(m_jobMutex);
            m_workersStop = true;
        }
        m_jobReady.notify_all();
        for (auto& t : m_workers)
            t.join();
        m_workers.clear();
    }

    void work()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_jobMutex);
                m_jobReady.wait(lock, [this] { return m_workersStop || !m_jobs.empty(); });
                if (m_workersStop)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            const bool keep = m_server.answer(job.fd, job.request, job.last);
            {
                std::lock_guard lock(m_returnMutex);
                m_returned.emplace_back(job.fd, keep);
            }
            wake();
        }
    }

    void takeBackConnections()
    {
        std::uint64_t count = 0;
        (void)!::read(m_wake, &count, sizeof count);
        std::vector<std::pair<int, bool>> returned;
        {
            std::lock_guard lock(m_returnMutex);
            returned.swap(m_returned);
        }
        for (const auto& [fd, keep] : returned) {
            auto it = m_connections.find(fd);
            if (it == m_connections.end())
                continue;
            if (!keep) {
                closeConnection(fd);
                continue;
            }
            Connection& c = it->second;
            c.busy = false;
            ++c.served;
            c.lastActive = Clock::now();
            c.deadline = c.lastActive + std::chrono::milliseconds(m_limits.idleTimeoutMs);
            c.inRequest = false;
            // A request sent right behind the last one is in the buffer.
            advance(fd, c);
        }
    }

    void acceptConnections()
    {
        for (;;) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR)
                    continue;
                if ((errno == EMFILE || errno == ENFILE) && closeLongestIdle())
                    continue;
                return;
            }
            if (static_cast<int>(m_connections.size()) >= m_limits.maxConnections)
                closeLongestIdle();
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            Connection& c = m_connections[fd];
            c.lastActive = Clock::now();
            c.deadline = c.lastActive + std::chrono::milliseconds(m_limits.idleTimeoutMs);
        }
    }

    bool closeLongestIdle()
    {
        int victim = -1;
        Clock::time_point oldest = Clock::time_point::max();
        bool victimIdle = false;
        for (const auto& [fd, c] : m_connections) {
            if (c.busy)
                continue;
            const bool idle = !c.inRequest;
            if ((idle && !victimIdle) || (idle == victimIdle && c.lastActive < oldest)) {
                victim = fd;
                oldest = c.lastActive;
                victimIdle = idle;
            }
        }
        if (victim < 0)
            return false;
        closeConnection(victim);
        return true;
    }

    void closeConnection(int fd)
    {
        ::close(fd);
        m_connections.erase(fd);
    }

    void receive(int fd)
    {
        auto it = m_connections.find(fd);
        if (it == m_connections.end() || it->second.busy)
            return;
        Connection& c = it->second;
        // Never more than one request and a little in memory: a flood of
        // header lines is refused after headBytes, not collected.
        const size_t cap = static_cast<size_t>(m_limits.headBytes + m_limits.bodyBytes) + 4096;
        char chunk[16384];
        while (c.buffer.size() < cap) {
            const ssize_t n = ::recv(fd, chunk, std::min(sizeof chunk, cap - c.buffer.size()), 0);
            if (n > 0) {
                c.buffer.append(chunk, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            closeConnection(fd); // closed by the client, or broken
            return;
        }
        c.lastActive = Clock::now();
        advance(fd, c);
    }

    void refuse(int fd, int status, const char* reason, const char* text)
    {
        const std::string body = std::string(text) + "\n";
        const std::string answer =
            "HTTP/1.1 " + std::to_string(status) + " " + reason +
            "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        (void)!::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        closeConnection(fd);
    }

    // Moves the connection on with what its buffer holds: waits for more,
    // refuses a request beyond the limits, or hands a whole one to a worker.
    void advance(int fd, Connection& c)
    {
        if (c.busy)
            return;
        const Clock::time_point now = Clock::now();
        if (c.headEnd == 0) {
            // Blank lines between requests are allowed and skipped.
            size_t skip = 0;
            while (skip < c.buffer.size() && (c.buffer[skip] == '\r' || c.buffer[skip] == '\n'))
                ++skip;
            c.buffer.erase(0, skip);
            if (c.buffer.empty())
                return;
            if (!c.inRequest) {
                c.inRequest = true;
                c.deadline = now + std::chrono::milliseconds(m_limits.headTimeoutMs);
            }
            const size_t end = c.buffer.find("\r\n\r\n");
            const size_t limit = static_cast<size_t>(m_limits.headBytes);
            if ((end == std::string::npos && c.buffer.size() > limit) ||
                (end != std::string::npos && end + 4 > limit))
                return refuse(fd, 431, "Request Header Fields Too Large", "Anfragekopf zu groß");
            if (end == std::string::npos)
                return;
            const Head head = readHead(c.buffer, end + 2);
            if (head.fields > m_limits.headFields)
                return refuse(fd, 431, "Request Header Fields Too Large", "Zu viele Kopfzeilen");
            if (head.transferEncoding)
                return refuse(fd, 501, "Not Implemented", "Transfer-Encoding wird nicht angenommen");
            if (head.badLength)
                return refuse(fd, 400, "Bad Request", "Content-Length ist keine Zahl");
            if (head.contentLength > m_limits.bodyBytes)
                return refuse(fd, 413, "Payload Too Large", "Anfrage zu groß");
            c.headEnd = end + 4;
            c.bodyBytes = static_cast<size_t>(head.contentLength);
            c.deadline = now + std::chrono::milliseconds(m_limits.bodyTimeoutMs);
        }
        const size_t whole = c.headEnd + c.bodyBytes;
        if (c.buffer.size() < whole)
            return;
        Job job{fd, c.buffer.substr(0, whole), c.served + 1 >= m_limits.keepAliveRequests};
        c.buffer.erase(0, whole);
        c.headEnd = 0;
        c.bodyBytes = 0;
        c.busy = true;
        {
            std::lock_guard lock(m_jobMutex);
            m_jobs.push_back(std::move(job));
        }
        m_jobReady.notify_one();
    }

    void closeExpired()
    {
        const Clock::time_point now = Clock::now();
        std::vector<int> expired;
        for (const auto& [fd, c] : m_connections)
            if (!c.busy && c.deadline <= now)
                expired.push_back(fd);
        // A request that does not arrive in time is ended without an answer:
        // a slow client gets nothing for holding the line.
        for (int fd : expired)
            closeConnection(fd);
    }

    ServiceServer& m_server;
    const ServerLimits& m_limits;
    std::unordered_map<int, Connection> m_connections;

    std::vector<std::thread> m_workers;
    std::mutex m_jobMutex;
    std::condition_variable m_jobReady;
    std::deque<Job> m_jobs;
    bool m_workersStop = false;

    std::mutex m_returnMutex;
    std::vector<std::pair<int, bool>> m_returned;
};

ServiceServer::ServiceServer(ServerLimits limits) : m_limits(limits)
{
    // What the answers say of the connection matches what it does.
    set_keep_alive_max_count(static_cast<size_t>(std::max(1, m_limits.keepAliveRequests)));
    set_keep_alive_timeout(std::max(1, m_limits.idleTimeoutMs / 1000));
    set_payload_max_length(static_cast<size_t>(m_limits.bodyBytes));
}

ServiceServer::~ServiceServer() = default;

Result<int> ServiceServer::bindAndListen(const QString& address, int port)
{
    m_reactor = std::make_unique<Reactor>(*this);
    const std::string host = address.toStdString();
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
        return Error{QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(address)
                         .arg(port)
                         .arg(QString::fromLocal8Bit(::gai_strerror(rc)))};
    int error = 0;
    int fd = -1;
    for (addrinfo* ai = found; ai; ai = ai->ai_next) {
        fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        // SO_REUSEADDR lets a restarted service take its port back from
        // connections still in TIME_WAIT; on Linux it never lets two
        // sockets listen on one port. SO_REUSEPORT, which would, is not set.
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, ai->ai_addr, ai->ai_addrlen) == 0 && ::listen(fd, m_limits.backlog) == 0)
            break;
        error = errno;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        if (error == EADDRINUSE)
            return Error{QStringLiteral("cannot listen on %1:%2: the port is in use by another program "
                                        "(is a tippwerk-service running there already?)")
                             .arg(address)
                             .arg(port)};
        return Error{QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(address)
                         .arg(port)
                         .arg(QString::fromLocal8Bit(std::strerror(error)))};
    }
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    std::string ip;
    int actualPort = port;
    numericAddress(bound, len, ip, actualPort);
    m_reactor->m_listen = fd;
    m_reactor->m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_reactor->m_wake < 0)
        return Error{QStringLiteral("cannot listen: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    return actualPort;
}

void ServiceServer::serve()
{
    if (m_reactor)
        m_reactor->run();
}

void ServiceServer::shutDown()
{
    if (!m_reactor)
        return;
    m_reactor->m_stop = true;
    m_reactor->wake();
}

bool ServiceServer::answer(int fd, const std::string& request, bool lastOnConnection)
{
    RequestStream stream(fd, request, Clock::now() + std::chrono::milliseconds(m_limits.writeTimeoutMs));
    bool closedByClient = false;
    const bool written = process_request(stream, lastOnConnection, closedByClient, nullptr);
    const bool sent = stream.flush();
    return written && sent && !closedByClient && !lastOnConnection && !stream.failed();
}

} // namespace tw::service
