// tippwerk-service: a stand-in for the number service, answering its paths
// from a draw file. Tests start it on a free loopback port; users can run
// their own and point the program's service hosts at it.
#include "service/number_service.h"
#include "service/service_server.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>

using namespace tw::service;

static const char kUsage[] =
    "Usage: tippwerk-service [--draws FILE] [--port N] [--bind ADDRESS] [options]\n"
    "\n"
    "  --draws FILE, --file FILE  draw file to answer from (default Zahlen08.dat)\n"
    "  --port N                   port to listen on (default 8049; 0 = any free port)\n"
    "  --bind ADDRESS             address to listen on (default 127.0.0.1)\n"
    "  --scripts DIR              folder of click-script templates for scripts/<name>.txt\n"
    "  --gluecks FILE             seven-digit Gluecksspirale numbers, one a line\n"
    "  --base-link URL            answer of lotto/lotto.asp (default: a notice page)\n"
    "  --accept-uploads           store draws sent to zahlen/ZivazUZ_eintragen.asp\n"
    "  --notice TEXT              answer every draw request with TEXT\n"
    "  --pending-status N         status for days after the newest draw (default 200,\n"
    "                             an empty answer)\n"
    "\n"
    "Once listening it prints \"Listening on http://ADDRESS:PORT/\" on standard output.\n";

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    ServiceOptions options;
    auto fail = [](const QString& text) {
        std::cerr << "tippwerk-service: " << text.toStdString() << "\n";
        return 2;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == QLatin1String("--draws") || a == QLatin1String("--file")) {
            ok = value(options.drawFile);
        } else if (a == QLatin1String("--bind")) {
            ok = value(options.bind);
        } else if (a == QLatin1String("--scripts")) {
            ok = value(options.scriptsDir);
        } else if (a == QLatin1String("--gluecks")) {
            ok = value(options.gluecksFile);
        } else if (a == QLatin1String("--base-link")) {
            ok = value(options.baseLink);
        } else if (a == QLatin1String("--notice")) {
            ok = value(options.notice);
        } else if (a == QLatin1String("--accept-uploads")) {
            options.acceptUploads = true;
        } else if (a == QLatin1String("--port") || a == QLatin1String("--pending-status")) {
            ok = value(v);
            bool number = false;
            const int n = v.toInt(&number);
            if (!ok || !number || n < 0 || n > 65535)
                return fail(QStringLiteral("%1 needs a whole number").arg(a));
            (a == QLatin1String("--port") ? options.port : options.pendingStatus) = n;
        } else {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(a));
        }
        if (!ok)
            return fail(QStringLiteral("%1 needs a value").arg(a));
    }
    if (options.pendingStatus != 200 && (options.pendingStatus < 100 || options.pendingStatus > 599))
        return fail(QStringLiteral("--pending-status must be an HTTP status"));

    ServiceServer server;
    NumberService service(options);
    service.install(server);
    const auto port = server.bindAndListen(options.bind, options.port);
    if (!port)
        return fail(port.error().message);
    std::printf("Listening on http://%s:%d/\n", options.bind.toStdString().c_str(), *port);
    std::fflush(stdout);
    server.serve();
    return 0;
}
