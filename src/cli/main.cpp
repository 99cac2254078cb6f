// tippwerk-cli: the draw file and the core's operations for scripts.
#include "core/save_file.h"
#include "core/home.h"
#include "tips/analysis_command.h"
#include "tips/generate_command.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "draws/draw_csv.h"
#include "draws/draw_file.h"
#include "stats/stats_command.h"
#include "draws/draw_update.h"
#include "exchange/handover_command.h"
#include "evaluation/check_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

using namespace tw;

static const char kUsage[] =
    "Usage: tippwerk-cli COMMAND [--file PATH] [ARGS]\n"
    "\n"
    "Commands:\n"
    "  draws                    list every draw: date, six numbers, Zusatzzahl,\n"
    "                           Superzahl, Spiel 77 digits, Super 6 digits\n"
    "  import-csv CSV           replace the draw file with the draws of CSV\n"
    "  export-csv [CSV]         write the draw file as CSV (to stdout without CSV)\n"
    "  generate --seed N [--date DD.MM.YYYY] [--set NAME=X ...] [--settings FILE]\n"
    "                           compute tips as \"Tipps berechnen\" does with the\n"
    "                           Glückszahl N on the stored settings; NAME is a\n"
    "                           settings name (UpDown7, Chekcbox28); --date is the\n"
    "                           end date (default: the newest draw)\n"
    "  analyse --from DD.MM.YYYY --seed N [--set NAME=X ...] [--only-after-three]\n"
    "          [--settings FILE]\n"
    "                           replay the generator on the stored settings from\n"
    "                           the draw of DD.MM.YYYY to the newest, each pass with\n"
    "                           the Glückszahl N, and print the report \"Test.txt\";\n"
    "                           --only-after-three computes new tips only after a\n"
    "                           pass with a 3 or more\n"
    "  similarity --from DD.MM.YYYY [--threshold K] [--settings FILE]\n"
    "                           compare every draw from DD.MM.YYYY on with the draws\n"
    "                           before it and the three after it and print the\n"
    "                           report; matches of K or more hits (default 6) are\n"
    "                           listed on stderr\n"
    "  stats NAME [OPTIONS]     run a statistic over the draw file; NAME is one of\n"
    "                           frequency, overdue, cross-sums, pairs, triples,\n"
    "                           quadruples, pairs-with, superzahl, superzahl-overdue,\n"
    "                           super6, spiel77, primes, odd, even\n"
    "      --from, --to DATE    window start and end, dd.mm.yyyy (default: first\n"
    "                           and last draw)\n"
    "      --sat, --wed         Saturday / Wednesday draws only (default: both)\n"
    "      --number N           pairs-with: the chosen number 1..50\n"
    "      --position P         super6: 1..6, 7 = all; spiel77: 1..7, 8 = all\n"
    "      --mode MODE          super6, spiel77: often | outstanding\n"
    "      --csv                bottom title, then min;max;auto|fixed, then x;y;colour\n"
    "  check --tips FILE --date DD.MM.YYYY [--losnr N] [--spiel77] [--super6]\n"
    "                           check the 14 rows of a tip file against the draw\n"
    "                           shown for the date (the first on or after it): each\n"
    "                           row sorted with cross sum, hits, win flag and field\n"
    "                           marks (0 none, 1 hit, 2 Zusatzzahl), then the slip\n"
    "                           number against Spiel 77 / Super 6 and the counters\n"
    "                           k:without/with Zusatzzahl; --losnr replaces the\n"
    "                           file's slip number\n"
    "  print --tips FILE --kind K --pdf OUT [OPTIONS]\n"
    "                           print a tip file onto slip kind K (0..15) as a PDF,\n"
    "                           as \"Schein drucken\" does; run by tippwerk-print\n"
    "                           beside this program (see tippwerk-print --help)\n"
    "  update [--host URL] [--today DD.MM.YYYY]\n"
    "                           fetch the draws after the last stored one from the\n"
    "                           number service (default host and proxy from the\n"
    "                           settings) and print the status lines\n"
    "  handover-link --tips FILE [--days sa|mi|sa,mi|none] [--portal Lottoland|Lottohelden]\n"
    "                [--count N] [--base URL] [--host URL] [--games LIST] [--losnr N]\n"
    "                           print the basket link(s) as the online hand-over opens\n"
    "                           them; without --base the base link comes from the\n"
    "                           number service; --games takes spiel77,super6,glueck;\n"
    "                           --losnr defaults to the tip file's slip number\n"
    "  fill-script --template FILE --tips FILE [--days ...] [--games ...] [--losnr N]\n"
    "              [--date DD.MM.YYYY] [--out FILE]\n"
    "                           fill a click-script template and write it (default\n"
    "                           Tipps/<today>.vks in the program folder); a template\n"
    "                           with [TIPPDATEI] also gets the tip file Tipps/<date>.hlt\n"
    "\n"
    "Options:\n"
    "  --file PATH              draw file to use (default: Zahlen08.dat in the\n"
    "                           program folder; TIPPWERK_HOME overrides that folder)\n"
    "  --help                   show this text\n"
    "\n"
    "CSV layout (UTF-8, one header row, dates dd.mm.yyyy or yyyy-mm-dd):\n"
    "  date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
    "  05.10.2019,8,17,27,36,47,49,0,5,1561266,590309\n"
    "Zusatzzahl and Superzahl may be empty (0 = none); spiel77 has 7 digits, super6 6\n"
    "digits, or they are empty.\n";

static int fail(const QString& message)
{
    QTextStream(stderr) << "tippwerk-cli: " << message << Qt::endl;
    return 1;
}

// The update of the main window, with the status bar printed line by line.
static int runUpdateCommand(const QString& file, const QString& host, const QString& todayText)
{
    SettingsStore store(SettingsStore::defaultPath());
    (void)store.load(); // no settings file: defaults
    SettingsStore::Key& key = store.openKey(kLottoKey);
    draws::UpdateParams params;
    params.drawFile = file;
    params.numbersHost = host.isEmpty() ? ServiceSettings::load(key).numbersHost : host;
    if (key.exists(QStringLiteral("ProxyHostEdit")) &&
        key.value(QStringLiteral("ProxyHostEdit"))->kind == SettingsStore::Kind::String)
        params.proxyHost = key.value(QStringLiteral("ProxyHostEdit"))->string;
    if (!params.proxyHost.isEmpty() && key.exists(QStringLiteral("ProxyPortEdit")) &&
        key.value(QStringLiteral("ProxyPortEdit"))->kind == SettingsStore::Kind::String)
        params.proxyPortText = key.value(QStringLiteral("ProxyPortEdit"))->string;
    params.today = dayCount(QDate::currentDate());
    if (!todayText.isEmpty()) {
        const auto today = parseShortDate(todayText);
        if (!today)
            return fail(QStringLiteral("--today: \"%1\" is not a date DD.MM.YYYY").arg(todayText));
        params.today = *today;
    }
    params.pickerDay = params.today;
    QTextStream out(stdout);
    draws::UpdateHooks hooks;
    hooks.fetch = HttpClient::fetcher();
    hooks.status = [&out](int, const QString& text) { out << text << Qt::endl; };
    const auto outcome = draws::runUpdate(params, hooks);
    switch (outcome.end) {
    case draws::UpdateEnd::Completed:
        out << outcome.recordsAdded << " draws added" << Qt::endl;
        return 0;
    case draws::UpdateEnd::Unparsable:
        out << outcome.recordsAdded << " draws added; the service says:" << Qt::endl
            << outcome.message << Qt::endl;
        return 1;
    default:
        out << outcome.recordsAdded << " draws added" << Qt::endl;
        return fail(outcome.message);
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    QString file;
    QString host;
    QString todayText;
    QStringList positional;
    if (args.value(0) == QLatin1String("print")) {
        // The page is painted with QtGui, which this program does not link;
        // the print tool beside it draws the same page.
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tippwerk-print")),
                   args.mid(1));
        if (!tool.waitForStarted())
            return fail(QStringLiteral("tippwerk-print was not found beside tippwerk-cli"));
        tool.waitForFinished(-1);
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : 1;
    }
    if (args.value(0) == QLatin1String("handover-link"))
        return exchange::handOverLinkMain(args.mid(1), resolveHome(QCoreApplication::applicationDirPath()));
    if (args.value(0) == QLatin1String("fill-script"))
        return exchange::fillScriptMain(args.mid(1), resolveHome(QCoreApplication::applicationDirPath()));
    if (args.value(0) == QLatin1String("generate")) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return tips::runGenerateCommand(args.mid(1),
                                        resolveHome(QCoreApplication::applicationDirPath()) + draws::kDrawFileName,
                                        out, err);
    }
    if (args.value(0) == QLatin1String("analyse") || args.value(0) == QLatin1String("similarity")) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QString file = resolveHome(QCoreApplication::applicationDirPath()) + draws::kDrawFileName;
        return args.value(0) == QLatin1String("analyse") ? tips::runAnalyseCommand(args.mid(1), file, out, err)
                                                          : tips::runSimilarityCommand(args.mid(1), file, out, err);
    }
    if (args.value(0) == QLatin1String("check")) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return evaluation::runCheckCommand(
            args.mid(1), resolveHome(QCoreApplication::applicationDirPath()) + draws::kDrawFileName, out, err);
    }
    if (args.value(0) == QLatin1String("stats")) {
        // The statistic has options of its own; only --file is shared.
        QStringList own;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--file") && i + 1 < args.size())
                file = args[++i];
            else if (args[i].startsWith(QLatin1String("--file=")))
                file = args[i].mid(7);
            else
                own << args[i];
        }
        auto command = stats::parseStatsCommand(own);
        if (!command)
            return fail(command.error().message);
        if (file.isEmpty())
            file = resolveHome(QCoreApplication::applicationDirPath()) + draws::kDrawFileName;
        auto snapshot = draws::readDrawFile(file);
        if (!snapshot)
            return fail(snapshot.error().message);
        auto chart = stats::runStatistic(command->name, *snapshot, stats::paramsFor(*command, *snapshot));
        if (!chart)
            return fail(chart.error().message);
        QTextStream(stdout) << (command->csv ? stats::toCsv(*chart) : stats::formatTable(*chart));
        return 0;
    }
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--host") || args[i] == QLatin1String("--today")) {
            if (i + 1 >= args.size())
                return fail(QStringLiteral("%1 needs a value").arg(args[i]));
            (args[i] == QLatin1String("--host") ? host : todayText) = args[i + 1];
            ++i;
        } else if (args[i] == QLatin1String("--file")) {
            if (i + 1 >= args.size())
                return fail(QStringLiteral("--file needs a path"));
            file = args[++i];
        } else if (args[i].startsWith(QLatin1String("--file="))) {
            file = args[i].mid(7);
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(args[i]));
        } else {
            positional << args[i];
        }
    }
    if (file.isEmpty())
        file = resolveHome(QCoreApplication::applicationDirPath()) + draws::kDrawFileName;
    const QString command = positional.value(0);
    positional.removeFirst();
    QTextStream out(stdout);

    if (command == QLatin1String("draws")) {
        auto snapshot = draws::readDrawFile(file);
        if (!snapshot)
            return fail(snapshot.error().message);
        if (snapshot->trailingBytes)
            QTextStream(stderr) << draws::trailingBytesWarning(file, *snapshot) << Qt::endl;
        out << draws::formatDrawListing(snapshot->records);
        return 0;
    }
    if (command == QLatin1String("export-csv")) {
        auto snapshot = draws::readDrawFile(file);
        if (!snapshot)
            return fail(snapshot.error().message);
        const QByteArray csv = draws::formatDrawCsv(snapshot->records);
        if (positional.isEmpty()) {
            out.flush();
            std::fwrite(csv.constData(), 1, static_cast<size_t>(csv.size()), stdout);
            return 0;
        }
        QSaveFile target(positional[0]);
        const QString why = target.open(QIODevice::WriteOnly) ? writeAndCommit(target, csv) : target.errorString();
        if (!why.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(positional[0], why));
        return 0;
    }
    if (command == QLatin1String("import-csv")) {
        if (positional.isEmpty())
            return fail(QStringLiteral("import-csv needs the CSV file"));
        QFile csv(positional[0]);
        if (!csv.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(positional[0], csv.errorString()));
        auto records = draws::parseDrawCsv(csv.readAll(), positional[0]);
        if (!records)
            return fail(records.error().message);
        if (auto st = draws::writeDrawFile(file, *records); !st)
            return fail(st.error().message);
        out << records->size() << " draws written to " << QDir::toNativeSeparators(file) << Qt::endl;
        return 0;
    }
    if (command == QLatin1String("update"))
        return runUpdateCommand(file, host, todayText);
    return fail(QStringLiteral("unknown command \"%1\" (see --help)").arg(command));
}
