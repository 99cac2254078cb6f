// tippwerk-service: a stand-in for the number service, answering its paths
// from a draw file. Tests start it on a free loopback port; users can run
// their own and point the program's service hosts at it.
#include "core/command_line.h"
#include "service/number_service.h"
#include "service/service_server.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace tw::service;

namespace {

tw::CommandLine serviceCommandLine()
{
    using Option = QCommandLineOption;
    tw::CommandLine line(
        QStringLiteral("tippwerk-service [options]"),
        QStringLiteral("A stand-in for the number service, answering its paths from a draw file. Once "
                       "listening it prints \"Listening on http://ADDRESS:PORT/\" on standard output."));
    line.add(
        {Option({QStringLiteral("draws"), QStringLiteral("file")},
                QStringLiteral("draw file to answer from (default: Zahlen08.dat)"), QStringLiteral("FILE"),
                QStringLiteral("Zahlen08.dat")),
         Option(QStringLiteral("port"),
                QStringLiteral("port to listen on, 0 to 65535; 0 picks a free port (default: 8049)"),
                QStringLiteral("N"), QStringLiteral("8049")),
         Option(QStringLiteral("bind"), QStringLiteral("address to listen on (default: 127.0.0.1)"),
                QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")),
         Option(QStringLiteral("scripts"),
                QStringLiteral("folder of click-script templates for scripts/<name>.txt (default: none)"),
                QStringLiteral("DIR")),
         Option(QStringLiteral("gluecks"),
                QStringLiteral("seven-digit Glücksspirale numbers, one a line (default: none)"),
                QStringLiteral("FILE")),
         Option(QStringLiteral("base-link"),
                QStringLiteral("answer of lotto/lotto.asp (default: a notice page)"), QStringLiteral("URL")),
         Option(QStringLiteral("accept-uploads"),
                QStringLiteral("store draws sent to zahlen/ZivazUZ_eintragen.asp (default: refused)")),
         Option(QStringLiteral("notice"),
                QStringLiteral("answer every draw request with TEXT (default: the draws)"),
                QStringLiteral("TEXT")),
         Option(QStringLiteral("pending-status"),
                QStringLiteral("HTTP status for days after the newest draw, 100 to 599 (default: 200, "
                               "an empty answer)"),
                QStringLiteral("N"), QStringLiteral("200"))});
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const tw::CommandContext context{out, err, QString(), {}, 0, QStringLiteral("tippwerk-service")};
    tw::CommandLine line = serviceCommandLine();
    if (const auto exit = tw::parseCommand(line, app.arguments().mid(1), context))
        return *exit;
    ServiceOptions options;
    options.drawFile = line.value(QStringLiteral("draws"));
    options.bind = line.value(QStringLiteral("bind"));
    options.scriptsDir = line.value(QStringLiteral("scripts"));
    options.gluecksFile = line.value(QStringLiteral("gluecks"));
    options.baseLink = line.value(QStringLiteral("base-link"));
    options.notice = line.value(QStringLiteral("notice"));
    options.acceptUploads = line.isSet(QStringLiteral("accept-uploads"));
    const auto portOption = line.number(QStringLiteral("port"), 0, 65535);
    if (!portOption)
        return context.fail(portOption.error().message, 2);
    options.port = *portOption;
    const auto pending = line.number(QStringLiteral("pending-status"), 100, 599);
    if (!pending)
        return context.fail(pending.error().message, 2);
    options.pendingStatus = *pending;

    ServiceServer server;
    NumberService service(options);
    service.install(server);
    const auto port = server.bindAndListen(options.bind, options.port);
    if (!port)
        return context.fail(port.error().message, 1); // a failure, not a usage error
    std::printf("Listening on http://%s:%d/\n", options.bind.toStdString().c_str(), *port);
    std::fflush(stdout);
    server.serve();
    return 0;
}
