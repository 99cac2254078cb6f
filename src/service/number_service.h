#pragma once

#include "draws/draw_record.h"
#include "draws/draw_validation.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tw::service {

struct ServiceOptions
{
    QString drawFile = QStringLiteral("Zahlen08.dat");
    QString bind = QStringLiteral("127.0.0.1");
    int port = 8049;     // 0: any free port
    QString scriptsDir;  // click-script templates for "scripts/<name>.txt"
    QString gluecksFile; // seven-digit Glücksspirale numbers, one a line
    QString baseLink;    // answer of "lotto/lotto.asp"; empty: a notice
    bool acceptUploads = false;
    QString notice;          // when set, every draw request gets this text
    int pendingStatus = 200; // status for a day after the newest draw (200: empty body)
};

// The draws the service answers from. The file is read again whenever it
// changed on disk, so a user can edit it while the service runs.
class DrawStore
{
public:
    explicit DrawStore(QString path) : m_path(std::move(path)) {}

    // The records as last read: shared, so a request copies nothing.
    using Records = std::shared_ptr<const std::vector<draws::DrawRecord>>;
    Records records();

    struct Answer
    {
        int status = 200;
        QString text = QStringLiteral("OK");
    };
    // Stores an uploaded draw in date order, under the draw file's lock and
    // checked against the file as it is then; a draw already stored as it
    // is is not stored twice. A draw that breaks a rule is refused (400)
    // with the rule of its field.
    Answer add(const draws::DrawRecord& record, DayCount today);

private:
    void refreshLocked();

    QString m_path;
    std::mutex m_mutex; // the records read last
    std::mutex m_uploadMutex;
    Records m_records = std::make_shared<const std::vector<draws::DrawRecord>>();
    QDateTime m_modified;
    qint64 m_size = -1;
};

// The rule an uploaded draw broke, naming the query key, as the answer says it.
QString uploadRule(draws::DrawField field);

// Installs every path of the number service on the server.
class NumberService
{
public:
    explicit NumberService(ServiceOptions options);
    void install(httplib::Server& server);

private:
    // One handler per path, in the order install() lists them.
    void answerDraws(const httplib::Request& req, httplib::Response& res);
    void storeUpload(const httplib::Request& req, httplib::Response& res);
    void checkGluecksspirale(const httplib::Request& req, httplib::Response& res);
    void answerBrokerLink(const httplib::Request& req, httplib::Response& res);
    void serveScript(const httplib::Request& req, httplib::Response& res);
    void evaluateTips(const httplib::Request& req, httplib::Response& res);
    void answerStatisticsPage(const httplib::Request& req, httplib::Response& res);

    ServiceOptions m_options;
    DrawStore m_store;
};

// The statistics page of draw number nr (1 = the first draw day of records);
// a page without "Ausspielung" past the last one.
QString statisticsPageHtml(const std::vector<draws::DrawRecord>& records, int nr);

} // namespace tw::service
