// tippwerk-cli: the draw file and the core's operations for scripts.
#include "cli/draw_commands.h"
#include "core/command_line.h"
#include "core/home.h"
#include "draws/archive_command.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "evaluation/check_command.h"
#include "exchange/handover_command.h"
#include "popularity/popularity_command.h"
#include "stats/payout_series.h"
#include "stats/stats_command.h"
#include "tips/analysis_command.h"
#include "tips/generate_command.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>

using namespace tw;

namespace {

// One command: its name, one line for the overview and what runs it with
// the arguments after the name. A new command is one more line here.
struct Command
{
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args, const CommandContext& context);
};

const Command kCommands[] = {
    {"draws", "list every draw", cli::listDraws},
    {"import-csv", "replace the draw file with the draws of a CSV file", cli::importCsv},
    {"export-csv", "write the draw file as CSV", cli::exportCsv},
    {"update", "fetch new draws from the number service", cli::updateDraws},
    {"import-archive", "merge the official archive export (draws and payouts)",
     [](const QStringList& args, const CommandContext& context) {
         return draws::runImportArchiveCommand(args, context);
     }},
    {"popularity", "how often others play a combination, fitted on the payouts",
     popularity::runPopularityCommand},
    {"generate", "compute tips as \"Tipps berechnen\" does", tips::runGenerateCommand},
    {"analyse", "the historical parameter analysis (\"Test.txt\")", tips::runAnalyseCommand},
    {"similarity", "the historical similarity analysis", tips::runSimilarityCommand},
    {"stats", "one statistic as its chart shows it", stats::runStatsCommand},
    {"payouts", "the payouts of a prize class over time, as the payout chart", stats::runPayoutsCommand},
    {"check", "check a tip file against the draw of a date", evaluation::runCheckCommand},
    {"print", "print a tip file onto a slip as a PDF (tippwerk-print)", cli::printSlip},
    {"handover-link", "the basket link(s) of the online hand-over", exchange::handOverLinkMain},
    {"fill-script", "fill a click-script template with a tip file", exchange::fillScriptMain},
};

QString overview()
{
    QString text =
        QStringLiteral("Usage: tippwerk-cli COMMAND [options]\n"
                       "\n"
                       "The draw file and the program's operations for scripts. Every command reads\n"
                       "the draw file given with --file PATH or, by default, Zahlen08.dat in the\n"
                       "program folder (TIPPWERK_HOME overrides that folder), which a first use\n"
                       "fills with the bundled history as the program's first start does.\n"
                       "\n"
                       "Commands:\n");
    for (const Command& c : kCommands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(c.name), -15)
                    .arg(QString::fromUtf8(c.summary));
    text += QStringLiteral("\n"
                           "Options of every command:\n"
                           "  --file PATH    the draw file (ignored by print, which reads none)\n"
                           "  --help         the command's options and their defaults\n"
                           "\n"
                           "Options with the same name take the same values in every command:\n"
                           "  --days sa|mi|sami|none (sa,mi is sami; default sa), --spiel77, --super6,\n"
                           "  --glueck yes|no|grey (default no), --losnr DIGITS (seven digits), dates as\n"
                           "  DD.MM.YYYY, --settings FILE (default ~/.config/Tippwerk/settings.reg).\n"
                           "\n"
                           "tippwerk-cli COMMAND --help shows a command's options and their defaults;\n"
                           "tippwerk-cli --version the program's version.\n");
    return text;
}

CommandContext::HomeDrawFile homeDrawFile(const QString& home)
{
    return [home]() -> Result<QString> {
        return draws::prepareHomeDrawFile(home,
                                          firstStartHistory(QCoreApplication::applicationDirPath(), home));
    };
}

CommandContext::HomeDrawFile homePayoutStore(const QString& home)
{
    return [home]() -> Result<QString> {
        return draws::prepareHomePayoutStore(home,
                                             firstStartPayouts(QCoreApplication::applicationDirPath(), home));
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tippwerk-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIPPWERK_VERSION));
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString first = args.value(0);
    if (first.isEmpty() || first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        (first.isEmpty() ? err : out) << overview();
        return first.isEmpty() ? 2 : 0;
    }
    if (first == QLatin1String("--version")) {
        out << "tippwerk-cli " << TIPPWERK_VERSION << Qt::endl;
        return 0;
    }
    for (const Command& c : kCommands) {
        if (first != QLatin1String(c.name))
            continue;
        // Home is resolved (and seeded) only for a command that runs.
        const QString home = resolveHome(QCoreApplication::applicationDirPath());
        CommandContext context{out, err, home, homeDrawFile(home), dayCount(QDate::currentDate())};
        context.homePayoutStore = homePayoutStore(home);
        return c.run(args.mid(1), context);
    }
    err << "tippwerk-cli: unknown command \"" << first << "\" (see tippwerk-cli --help)" << Qt::endl;
    return 2;
}
