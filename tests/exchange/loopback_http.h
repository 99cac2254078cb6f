#pragma once

#include <httplib.h>

#include <QString>

#include <chrono>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

// An HTTP (or HTTPS) server on 127.0.0.1 in a thread of the test, for answers
// the stand-in service does not give. Requests are recorded.
template <class Server = httplib::Server> class LoopbackHttp
{
public:
    template <class... Args> explicit LoopbackHttp(Args&&... args) : m_server(std::forward<Args>(args)...)
    {
        // Recorded before the handler answers: a logger runs only after the
        // answer is on its way, so a test could look before it ran.
        m_server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(req.path + (req.params.empty() ? "" : "?") + query(req));
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~LoopbackHttp() { stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    Server& server() { return m_server; }

    // Call after the handlers are installed.
    void start()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the accept loop runs would be lost (the server only
        // stops a running loop), and the join would wait for ever.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop()
    {
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }

    QString url(const char* scheme = "http") const
    {
        return QStringLiteral("%1://127.0.0.1:%2/").arg(QLatin1String(scheme)).arg(m_port);
    }
    std::vector<std::string> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    static std::string query(const httplib::Request& req)
    {
        std::string out;
        for (const auto& [k, v] : req.params)
            out += (out.empty() ? "" : "&") + k + "=" + v;
        return out;
    }

    Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

} // namespace tw::test
