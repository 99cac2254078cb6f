#pragma once

#include "core/result.h"

#include <QString>

#include <httplib.h>

#include <memory>

namespace tw::service {

// What one client may take of the service. The service answers small GET
// requests; anything far beyond that is a broken or hostile client and
// must not slow down the others.
struct ServerLimits
{
    int headBytes = 16 * 1024;   // request line and header fields together
    int headFields = 100;        // header fields of one request
    int headTimeoutMs = 10000;   // from the first byte of a request to its blank line
    int idleTimeoutMs = 5000;    // a connection without a request in that time is closed
    int bodyBytes = 64 * 1024;   // a request body (no path of the service reads one)
    int bodyTimeoutMs = 10000;   // from the end of the head to the end of the body
    int writeTimeoutMs = 5000;   // for writing a whole answer
    int keepAliveRequests = 100; // requests on one connection before it is closed
    int maxConnections = 4000;   // open connections; the longest idle one makes room
    int backlog = 4096;          // connections the kernel queues before accept
    int workers = 0;             // threads answering requests; 0: one per CPU
};

// The service's HTTP server. Connections are read by one thread that waits
// on all of them at once, so idle and slow clients cost a socket, not a
// thread; a request goes to the worker threads only once it has arrived
// whole, within the limits above. Parsing, routing and writing the answer
// are cpp-httplib's (the handlers are installed as on any httplib::Server).
//
// The listening socket is ours rather than the library's: the library
// lets a second service share a busy port (SO_REUSEPORT), which splits the
// requests between two services, and listens with a queue of 5.
class ServiceServer : public httplib::Server
{
public:
    explicit ServiceServer(ServerLimits limits = {});
    ~ServiceServer() override;

    // Listens on address:port (port 0: any free port) and returns the port.
    // A port another program listens on is an error.
    Result<int> bindAndListen(const QString& address, int port);
    // Serves until shutDown() is called (from any thread).
    void serve();
    void shutDown();

    const ServerLimits& limits() const { return m_limits; }

private:
    class Reactor;
    friend class Reactor;
    // One whole request: answered on a worker thread; returns whether the
    // connection stays open for the next one.
    bool answer(int fd, const std::string& request, bool lastOnConnection);

    ServerLimits m_limits;
    std::unique_ptr<Reactor> m_reactor;
};

} // namespace tw::service
