#include "service/number_service.h"

#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/service_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <httplib.h>

#include <algorithm>
#include <map>

namespace tw::service {

using draws::DrawRecord;

DrawStore::Records DrawStore::records()
{
    std::lock_guard lock(m_mutex);
    refreshLocked();
    return m_records;
}

void DrawStore::refreshLocked()
{
    QFileInfo info(m_path);
    if (!info.exists()) {
        m_records = std::make_shared<const std::vector<DrawRecord>>();
        m_size = -1;
        return;
    }
    if (info.lastModified() == m_modified && info.size() == m_size)
        return;
    auto snapshot = draws::readDrawFile(m_path);
    if (!snapshot)
        return; // keep answering from what was read last
    m_records = std::make_shared<const std::vector<DrawRecord>>(std::move(snapshot.value().records));
    m_modified = info.lastModified();
    m_size = info.size();
}

DrawStore::Answer DrawStore::add(const DrawRecord& sent, DayCount today)
{
    // Uploads take turns; requests that only read go on meanwhile, even
    // while an upload waits for another program's lock on the file.
    std::lock_guard uploading(m_uploadMutex);
    std::optional<draws::DrawField> fault;
    bool written = false;
    const Status st = draws::editDrawFile(m_path, [&](std::vector<DrawRecord>& records) -> Result<bool> {
        // Stored with the unknown marks, as it reads back where it stands: a
        // draw after another of its date is draw B. A draw stored already is
        // not stored twice.
        for (int i = 0; i < static_cast<int>(records.size()); ++i) {
            const DrawRecord& stored = records[static_cast<size_t>(i)];
            if (stored.day() == sent.day() &&
                stored == draws::withUnknownsMarked(sent, draws::isSecondDrawOfDate(records, i)))
                return false;
        }
        fault = draws::drawFault(sent, records, today);
        if (fault)
            return false;
        auto at = std::upper_bound(records.begin(), records.end(), sent.day(),
                                   [](DayCount day, const DrawRecord& r) { return day < r.day(); });
        const bool second = at != records.begin() && std::prev(at)->day() == sent.day();
        records.insert(at, draws::withUnknownsMarked(sent, second));
        written = true;
        return true;
    });
    if (!st)
        return {500, st.error().message};
    if (fault)
        return {400, uploadRule(*fault)};
    // A draw the file had already left it as it was: nothing to read anew
    // (sending the whole history again asks this of every draw).
    if (!written)
        return {};
    // Read again now, whatever the clock of the file says.
    std::lock_guard lock(m_mutex);
    m_size = -1;
    m_modified = {};
    refreshLocked();
    return {};
}

QString uploadRule(draws::DrawField field)
{
    using draws::DrawField;
    switch (field) {
    case DrawField::Numbers:
        return QStringLiteral("Zahl1 … Zahl6: sechs verschiedene Zahlen von 1 bis 49");
    case DrawField::Zusatzzahl:
        return QStringLiteral("Zusatz: eine Zahl von 1 bis 49 oder unbekannt (leer)");
    case DrawField::Superzahl:
        return QStringLiteral("Super: eine Ziffer von 0 bis 9 oder unbekannt (leer)");
    case DrawField::Spiel77:
        return QStringLiteral("Spiel77: sieben Ziffern von 0 bis 9 oder unbekannt (leer)");
    case DrawField::Super6:
        return QStringLiteral("Super6: sechs Ziffern von 0 bis 9 oder unbekannt (leer)");
    case DrawField::Date:
        return QStringLiteral("Datum: ein Tag vom 09.10.1955 bis eine Woche nach heute (yyyymmdd)");
    case DrawField::SameDay:
        return QStringLiteral("Datum: an diesem Tag ist schon eine Ziehung gespeichert (höchstens zwei an "
                              "einem Mittwoch von 1986 bis 2000, sonst eine)");
    }
    return {};
}

namespace {

const char* const kText = "text/plain; charset=utf-8";
const char* const kHtml = "text/html; charset=utf-8";

void reply(httplib::Response& res, int status, const QString& body, const char* type = kText)
{
    res.status = status;
    res.set_content(body.toStdString(), type);
}

QString param(const httplib::Request& req, const char* key)
{
    return req.has_param(key) ? QString::fromStdString(req.get_param_value(key)) : QString();
}

std::optional<int> intParam(const httplib::Request& req, const char* key, int lo, int hi)
{
    if (!req.has_param(key))
        return std::nullopt;
    const auto v = draws::parseWholeNumber(param(req, key));
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return static_cast<int>(*v);
}

// A byte-sized whole number, or the unknown mark for an empty value; nothing
// for a value that is neither.
std::optional<std::uint8_t> optionalByteParam(const httplib::Request& req, const char* key)
{
    if (!req.has_param(key))
        return std::nullopt;
    if (param(req, key).trimmed().isEmpty())
        return draws::kUnknownValue;
    const auto v = intParam(req, key, 0, 255);
    if (!v)
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<DayCount> compactDate(const QString& text)
{
    if (text.size() != 8)
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return std::nullopt;
    return dayCount(date);
}

template <size_t N>
std::optional<std::array<std::uint8_t, N>> digitParam(const httplib::Request& req, const char* key)
{
    const QString text = param(req, key);
    std::array<std::uint8_t, N> digits{};
    if (text.isEmpty()) {
        digits.fill(draws::kUnknownValue);
        return digits;
    }
    if (text.size() != static_cast<qsizetype>(N))
        return std::nullopt;
    for (size_t i = 0; i < N; ++i) {
        const QChar c = text[static_cast<qsizetype>(i)];
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        digits[i] = static_cast<std::uint8_t>(c.unicode() - '0');
    }
    return digits;
}

QString httpDate(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) +
           QStringLiteral(" GMT");
}

QString escapeHtml(const QString& s)
{
    return s.toHtmlEscaped();
}

// Draws grouped by day, in file order: the statistics pages number them.
std::vector<std::vector<DrawRecord>> drawDays(const std::vector<DrawRecord>& records)
{
    std::vector<std::vector<DrawRecord>> days;
    for (const auto& r : records) {
        if (days.empty() || days.back().front().day() != r.day())
            days.emplace_back();
        days.back().push_back(r);
    }
    return days;
}

// An unknown Zusatzzahl that the layout needs as a ball is ball 0, which no
// reader takes for a Zusatzzahl.
QString balls(const DrawRecord& r, bool withZusatz)
{
    QString html;
    for (auto n : r.numbers)
        html += QStringLiteral("<img src=\"/bilder/kugeln/%1.gif\" alt=\"%1\"> ").arg(n);
    if (withZusatz)
        html += QStringLiteral("&nbsp;Zusatzzahl <img src=\"/bilder/kugeln/%1.gif\" alt=\"%1\">")
                    .arg(draws::wireZusatzzahl(r));
    return html;
}

// A draw without a known Superzahl shows an empty bold text.
QString superText(const DrawRecord& r, bool secondDrawOfDate)
{
    const auto known = draws::knownSuperzahl(r, secondDrawOfDate);
    return known ? QString::number(*known) : QString();
}

} // namespace

QString statisticsPageHtml(const std::vector<DrawRecord>& records, int nr)
{
    const auto days = drawDays(records);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<title>Gewinnzahlen 6 aus 49</title></head><body>\n");
    if (nr < 1 || nr > static_cast<int>(days.size()))
        return html +
               QStringLiteral("<p>Zu dieser Nummer liegen keine Gewinnzahlen vor.</p>\n</body></html>\n");
    const auto& day = days[static_cast<size_t>(nr - 1)];
    const DrawRecord& a = day.front();
    const DayCount date = a.day();
    html += QStringLiteral("<h1>Gewinnzahlen Nr. %1</h1>\n").arg(nr);
    html += QStringLiteral("<p>Ausspielung vom <b>%1</b></p>\n").arg(formatShortDate(date));
    if (day.size() >= 2) {
        const DrawRecord& b = day[1];
        // A always carries a seventh ball so that B's first one is never
        // taken for A's Zusatzzahl.
        html += QStringLiteral("<p>Lottozahlen A: %1</p>\n").arg(balls(a, true));
        html += QStringLiteral("<p>Lottozahlen B: %1</p>\n").arg(balls(b, true));
        html += QStringLiteral("<p>Superzahl: <b>%1&nbsp;;&nbsp;%2</b></p>\n")
                    .arg(superText(a, false), superText(b, true));
    } else {
        html +=
            QStringLiteral("<p>Lottozahlen: %1</p>\n").arg(balls(a, draws::knownZusatzzahl(a).has_value()));
        html += QStringLiteral("<p>Superzahl: <b>%1</b></p>\n").arg(superText(a, false));
    }
    return html + QStringLiteral("</body></html>\n");
}

NumberService::NumberService(ServiceOptions options)
    : m_options(std::move(options)), m_store(m_options.drawFile)
{
}

void NumberService::install(httplib::Server& server)
{
    const auto route = [this](void (NumberService::*handler)(const httplib::Request&, httplib::Response&)) {
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            (this->*handler)(req, res);
        };
    };
    server.Get("/zahlen/lotto_neu.asp", route(&NumberService::answerDraws));
    server.Get("/zahlen/ZivazUZ_eintragen.asp", route(&NumberService::storeUpload));
    server.Get("/zahlen/checkgluecks.asp", route(&NumberService::checkGluecksspirale));
    server.Get("/lotto/lotto.asp", route(&NumberService::answerBrokerLink));
    server.Get(R"(/scripts/([^/]+)\.txt)", route(&NumberService::serveScript));
    server.Get("/auswerten.asp", route(&NumberService::evaluateTips));
    server.Get("/layer.php", route(&NumberService::answerStatisticsPage));
}

void NumberService::answerDraws(const httplib::Request& req, httplib::Response& res)
{
    if (param(req, "Programm").isEmpty())
        return reply(res, 400, QStringLiteral("Programm fehlt"));
    const auto day = compactDate(param(req, "Datum"));
    if (!day)
        return reply(res, 400, QStringLiteral("Datum fehlt oder ist kein Datum (yyyymmdd)"));
    if (!m_options.notice.isEmpty())
        return reply(res, 200, m_options.notice);
    const auto snapshot = m_store.records();
    const auto& records = *snapshot;
    QString body;
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        if (records[static_cast<size_t>(i)].day() == *day)
            body += draws::formatAnswerLine(records[static_cast<size_t>(i)],
                                            draws::isSecondDrawOfDate(records, i)) +
                    QStringLiteral("\r\n");
    if (body.isEmpty() && m_options.pendingStatus != 200 && (records.empty() || *day > records.back().day()))
        return reply(res, m_options.pendingStatus,
                     QStringLiteral("Die Zahlen vom %1 liegen noch nicht vor.").arg(formatShortDate(*day)));
    reply(res, 200, body);
}

void NumberService::storeUpload(const httplib::Request& req, httplib::Response& res)
{
    if (!m_options.acceptUploads)
        return reply(res, 403, QStringLiteral("Eintragen ist bei diesem Dienst abgeschaltet"));
    const auto day = compactDate(param(req, "Datum"));
    if (!day)
        return reply(res, 400, QStringLiteral("Datum fehlt oder ist kein Datum (yyyymmdd)"));
    DrawRecord r;
    r.date = *day;
    for (int i = 0; i < 6; ++i) {
        const auto n = intParam(req, QStringLiteral("Zahl%1").arg(i + 1).toLatin1().constData(), 0, 255);
        if (!n)
            return reply(res, 400, uploadRule(draws::DrawField::Numbers));
        r.numbers[static_cast<size_t>(i)] = static_cast<std::uint8_t>(*n);
    }
    // An empty value is a value the sender does not know.
    const auto zusatz = optionalByteParam(req, "Zusatz");
    if (!zusatz)
        return reply(res, 400, uploadRule(draws::DrawField::Zusatzzahl));
    const auto super = optionalByteParam(req, "Super");
    if (!super)
        return reply(res, 400, uploadRule(draws::DrawField::Superzahl));
    const auto spiel77 = digitParam<7>(req, "Spiel77");
    if (!spiel77)
        return reply(res, 400, uploadRule(draws::DrawField::Spiel77));
    const auto super6 = digitParam<6>(req, "Super6");
    if (!super6)
        return reply(res, 400, uploadRule(draws::DrawField::Super6));
    r.zusatzzahl = *zusatz;
    r.superzahl = *super;
    r.spiel77 = *spiel77;
    r.super6 = *super6;
    const auto answer = m_store.add(r, dayCount(QDate::currentDate()));
    reply(res, answer.status, answer.text);
}

void NumberService::checkGluecksspirale(const httplib::Request& req, httplib::Response& res)
{
    QString slip;
    for (int i = 1; i <= 7; ++i) {
        const auto d = intParam(req, QStringLiteral("Z%1").arg(i).toLatin1().constData(), 0, 9);
        if (!d)
            return reply(res, 400, QStringLiteral("Z%1 fehlt oder ist keine Ziffer").arg(i));
        slip += QString::number(*d);
    }
    const auto depth = intParam(req, "Test", 0, 4);
    if (!depth)
        return reply(res, 400, QStringLiteral("Test fehlt oder liegt nicht in 0..4"));
    // Depth 1 compares the whole number, 2..4 its last 6..4 digits; 0 checks nothing.
    const int digits = *depth == 0 ? 0 : (*depth == 1 ? 7 : 8 - *depth);
    QFile file(m_options.gluecksFile);
    if (digits == 0 || m_options.gluecksFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return reply(res, 200, QStringLiteral("OK"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString number = in.readLine().trimmed();
        if (number.size() == 7 && number.right(digits) == slip.right(digits))
            return reply(res, 200, QStringLiteral("Gezogen: %1").arg(number));
    }
    reply(res, 200, QStringLiteral("OK"));
}

void NumberService::answerBrokerLink(const httplib::Request& req, httplib::Response& res)
{
    if (param(req, "Spiel").isEmpty() || param(req, "Wo").isEmpty() || !intParam(req, "Tipps", 0, 99))
        return reply(res, 400, QStringLiteral("Spiel, Wo oder Tipps fehlt"));
    if (m_options.baseLink.isEmpty())
        return reply(
            res, 404,
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Mitteilung</title>"
                           "</head><body><h1>Mitteilung</h1><p>Für %1 ist bei diesem Dienst keine "
                           "Abgabe eingerichtet.</p></body></html>\n")
                .arg(escapeHtml(param(req, "Wo"))),
            kHtml);
    reply(res, 200, m_options.baseLink);
}

void NumberService::serveScript(const httplib::Request& req, httplib::Response& res)
{
    const QString name = QString::fromStdString(req.matches[1]);
    // The name is decoded from the path: "%00" or another control
    // character would cut or bend the file name it names.
    const bool control = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (m_options.scriptsDir.isEmpty() || name.startsWith(QLatin1Char('.')) ||
        name.contains(QLatin1Char('\\')) || control)
        return reply(res, 404, QStringLiteral("Kein solches Skript"));
    const QString path = QDir(m_options.scriptsDir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return reply(res, 404, QStringLiteral("Kein solches Skript"));
    res.set_header("Last-Modified", httpDate(QFileInfo(path).lastModified()).toStdString());
    res.status = 200;
    const QByteArray bytes = file.readAll();
    res.set_content(bytes.toStdString(), "text/plain");
}

void NumberService::evaluateTips(const httplib::Request& req, httplib::Response& res)
{
    const auto snapshot = m_store.records();
    const auto& records = *snapshot;
    std::map<int, std::array<int, 6>> rows;
    for (const auto& [key, value] : req.params) {
        const QString k = QString::fromStdString(key);
        const QStringList rc = k.mid(1).split(QLatin1Char('_'));
        if (!k.startsWith(QLatin1Char('Z')) || rc.size() != 2)
            continue;
        const auto row = draws::parseWholeNumber(rc[0]);
        const auto col = draws::parseWholeNumber(rc[1]);
        const auto n = draws::parseWholeNumber(QString::fromStdString(value));
        if (!row || !col || !n || *row < 1 || *row > 14 || *col < 1 || *col > 6 || *n < 1 || *n > 49)
            return reply(res, 400, QStringLiteral("%1 ist kein gültiges Tippfeld").arg(k));
        rows[static_cast<int>(*row)][static_cast<size_t>(*col - 1)] = static_cast<int>(*n);
    }
    if (rows.empty())
        return reply(res, 400, QStringLiteral("Keine Tipps (Z1_1 ... Z14_6) angegeben"));
    if (records.empty())
        return reply(res, 404, QStringLiteral("Keine Ziehung vorhanden"));
    const DrawRecord& draw = records.back();
    const auto zusatzzahl = draws::knownZusatzzahl(draw);
    const auto superzahl = draws::knownSuperzahlAt(records, static_cast<int>(records.size()) - 1);
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Auswertung</title>"
                       "</head><body>\n<h1>Auswertung zur Ziehung vom %1</h1>\n<p>Gewinnzahlen:")
            .arg(formatShortDate(draw.day()));
    for (auto n : draw.numbers)
        html += QStringLiteral(" %1").arg(n);
    if (zusatzzahl)
        html += QStringLiteral(" Zusatzzahl: %1").arg(*zusatzzahl);
    if (superzahl)
        html += QStringLiteral(" Superzahl: %1").arg(*superzahl);
    html += QStringLiteral("</p>\n<table>\n");
    for (const auto& [row, tip] : rows) {
        int hits = 0;
        bool zusatz = false;
        QString numbers;
        for (int n : tip) {
            if (n == 0)
                continue;
            numbers += QStringLiteral(" %1").arg(n);
            if (std::find(draw.numbers.begin(), draw.numbers.end(), n) != draw.numbers.end())
                ++hits;
            else if (zusatzzahl && n == *zusatzzahl)
                zusatz = true;
        }
        html += QStringLiteral("<tr><td>Tipp %1</td><td>%2</td><td>%3 Richtige%4</td></tr>\n")
                    .arg(row)
                    .arg(numbers.trimmed())
                    .arg(hits)
                    .arg(zusatz ? QStringLiteral(" mit Zusatzzahl") : QString());
    }
    reply(res, 200, html + QStringLiteral("</table>\n</body></html>\n"), kHtml);
}

void NumberService::answerStatisticsPage(const httplib::Request& req, httplib::Response& res)
{
    if (param(req, "content") != QLatin1String("statistik/gwz_lotto.php"))
        return reply(res, 404, QStringLiteral("Unbekannte Seite"));
    const auto nr = intParam(req, "nr", 1, 1000000);
    if (!nr)
        return reply(res, 400, QStringLiteral("nr fehlt oder ist keine Zahl ab 1"));
    reply(res, 200, statisticsPageHtml(*m_store.records(), *nr), kHtml);
}

} // namespace tw::service
