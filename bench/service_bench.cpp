// The stand-in service under load, against the real service on loopback:
// many clients at once, slow and idle connections beside normal requests,
// a flood of header lines. Each benchmark runs once and reports latency
// percentiles (ms) and failures as counters.
#include "draws/service_process.h"

#include "core/http_client.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using namespace tw;

namespace {

using Clock = std::chrono::steady_clock;

const QString& bundledPath()
{
    static const QString path =
        QDir(QStringLiteral(TW_ASSET_DIR)).filePath(QStringLiteral("Zahlen08.dat.bundled"));
    return path;
}

HttpRequest drawRequest(const QString& base, int i)
{
    HttpRequest r;
    r.url = base + QStringLiteral("zahlen/lotto_neu.asp");
    const QDate day = QDate(2019, 1, 2).addDays(i % 700);
    r.query = {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
               {QStringLiteral("Datum"), day.toString(QStringLiteral("yyyyMMdd"))}};
    return r;
}

void reportLatencies(benchmark::State& state, std::vector<double> ms, int failures)
{
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))];
    };
    state.counters["requests"] = double(ms.size());
    state.counters["failed"] = failures;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["p999_ms"] = at(0.999);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}

int portOf(const QString& url)
{
    return QUrl(url).port();
}

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Clients at once, each a new connection per request (the listen queue
// matters) or one kept-alive connection for all its requests.
void BM_ServiceConcurrentClients(benchmark::State& state)
{
    const int clients = int(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    const int perClient = keepAlive ? 400 : 150;
    test::ServiceProcess service({QStringLiteral("--draws"), bundledPath()});
    if (!service.running()) {
        state.SkipWithError("the service did not start");
        return;
    }
    for (auto _ : state) {
        std::vector<double> all;
        std::mutex mutex;
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                HttpFetch fetch = keepAlive ? HttpClient::sessionFetcher() : HttpClient::fetcher();
                std::vector<double> mine;
                for (int i = 0; i < perClient; ++i) {
                    const auto start = Clock::now();
                    const auto answer = fetch(drawRequest(service.url(), c * perClient + i));
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    if (!answer || answer->status != 200)
                        ++failures;
                }
                std::lock_guard lock(mutex);
                all.insert(all.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads)
            t.join();
        reportLatencies(state, std::move(all), failures);
    }
}
BENCHMARK(BM_ServiceConcurrentClients)
    ->ArgNames({"clients", "keepalive"})
    ->Args({64, 0})
    ->Args({64, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 14 clients sending a byte every four seconds and 100 that send nothing,
// all connected while a normal client asks one request after another.
void BM_ServiceBesideSlowAndIdleClients(benchmark::State& state)
{
    test::ServiceProcess service({QStringLiteral("--draws"), bundledPath()});
    if (!service.running()) {
        state.SkipWithError("the service did not start");
        return;
    }
    const int port = portOf(service.url());
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::vector<int> idle;
        for (int i = 0; i < 100; ++i)
            idle.push_back(connectTo(port));
        std::vector<std::thread> slow;
        for (int i = 0; i < 14; ++i) {
            slow.emplace_back([&] {
                // Reconnects when the service ends the connection, as a
                // determined client would.
                const QByteArray request =
                    "GET /zahlen/lotto_neu.asp?Programm=ZivazUZ&Datum=20191005 HTTP/1.1\r\n";
                while (!stop) {
                    const int fd = connectTo(port);
                    for (int b = 0; b < request.size() && !stop; ++b) {
                        if (::send(fd, request.constData() + b, 1, MSG_NOSIGNAL) != 1)
                            break;
                        for (int w = 0; w < 40 && !stop; ++w)
                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    ::close(fd);
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<double> ms;
        int failures = 0;
        HttpFetch fetch = HttpClient::fetcher();
        const auto until = Clock::now() + std::chrono::seconds(12);
        for (int i = 0; Clock::now() < until; ++i) {
            const auto start = Clock::now();
            const auto answer = fetch(drawRequest(service.url(), i));
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (!answer || answer->status != 200)
                ++failures;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        stop = true;
        for (auto& t : slow)
            t.join();
        for (int fd : idle)
            ::close(fd);
        reportLatencies(state, std::move(ms), failures);
    }
}
BENCHMARK(BM_ServiceBesideSlowAndIdleClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 MB of header lines offered over 20 connections; the service's memory
// before, right after and a moment later.
void BM_ServiceHeaderFlood(benchmark::State& state)
{
    test::ServiceProcess service({QStringLiteral("--draws"), bundledPath()});
    if (!service.running()) {
        state.SkipWithError("the service did not start");
        return;
    }
    const int port = portOf(service.url());
    (void)HttpClient::get(drawRequest(service.url(), 0));
    const double before = residentMegabytes(service.pid());
    for (auto _ : state) {
        std::atomic<long long> accepted{0};
        std::vector<std::thread> flood;
        for (int c = 0; c < 20; ++c) {
            flood.emplace_back([&] {
                long long offered = 0;
                const QByteArray line = "X-Flood: " + QByteArray(8000, 'a') + "\r\n";
                while (offered < 10LL * 1024 * 1024) {
                    const int fd = connectTo(port);
                    if (fd < 0)
                        return;
                    ::send(fd, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
                    while (offered < 10LL * 1024 * 1024) {
                        const ssize_t n = ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
                        if (n <= 0)
                            break;
                        offered += n;
                        accepted += n;
                    }
                    ::close(fd);
                }
            });
        }
        for (auto& t : flood)
            t.join();
        state.counters["flood_MB"] = double(accepted.load()) / (1024.0 * 1024.0);
    }
    const double right = residentMegabytes(service.pid());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double later = residentMegabytes(service.pid());
    const auto answer = HttpClient::get(drawRequest(service.url(), 1));
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = right;
    state.counters["rss_2s_later_MB"] = later;
    state.counters["answers_after"] = answer && answer->status == 200 ? 1 : 0;
}
BENCHMARK(BM_ServiceHeaderFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The update catching up the newest 567 draws from the service, against
// the same requests answered with empty bodies (a service that has none of
// those draws): the difference is what storing the draws costs.
void updateAgainst(benchmark::State& state, bool withDraws)
{
    auto bundled = draws::readDrawFile(bundledPath());
    if (!bundled || bundled->size() < 600) {
        state.SkipWithError("no bundled history");
        return;
    }
    test::TempHome home;
    const std::vector<draws::DrawRecord> local(bundled->records.begin(), bundled->records.end() - 567);
    const QString serviceFile = home.file(QStringLiteral("service.dat"));
    if (!draws::writeDrawFile(serviceFile, withDraws ? bundled->records : local)) {
        state.SkipWithError("cannot write");
        return;
    }
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile});
    draws::UpdateParams params;
    params.drawFile = home.file(QStringLiteral("Zahlen08.dat"));
    params.numbersHost = service.url();
    params.today = bundled->records.back().day();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)draws::writeDrawFile(params.drawFile, local);
        state.ResumeTiming();
        draws::UpdateHooks hooks;
        hooks.fetch = HttpClient::sessionFetcher();
        const auto outcome = draws::runUpdate(params, hooks);
        added = outcome.recordsAdded;
        if (outcome.end != draws::UpdateEnd::Completed)
            state.SkipWithError(outcome.message.toStdString().c_str());
    }
    state.counters["added"] = added;
}

void BM_UpdateCatchUp567(benchmark::State& state)
{
    updateAgainst(state, true);
}
void BM_UpdateSameRequestsEmptyAnswers(benchmark::State& state)
{
    updateAgainst(state, false);
}
BENCHMARK(BM_UpdateCatchUp567)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateSameRequestsEmptyAnswers)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
