#include "cli/draw_commands.h"

#include "core/http_client.h"
#include "core/save_file.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "draws/command_draws.h"
#include "draws/draw_csv.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/draw_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <cstdio>

namespace tw::cli {

namespace {

const char kCsvLayout[] = "CSV layout (UTF-8, one header row, dates dd.mm.yyyy or yyyy-mm-dd):\n"
                          "  date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
                          "  05.10.2019,8,17,27,36,47,49,,5,1561266,590309\n"
                          "An empty field is a value that is not known (so is a Zusatzzahl 0); spiel77\n"
                          "has 7 digits, super6 6 digits. The export leaves every unknown value empty.\n";

} // namespace

int listDraws(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli draws [options]"),
                     QStringLiteral("Lists every draw, one a line: date, six numbers, Zusatzzahl, Superzahl, "
                                    "Spiel 77 digits, Super 6 digits (\"-\" for a value not known)."));
    line.add(options::drawFile());
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    QString file;
    const auto snapshot = draws::readCommandDraws(line, context, &file);
    if (!snapshot)
        return context.fail(snapshot.error().message);
    if (snapshot->trailingBytes)
        context.err << draws::trailingBytesWarning(file, *snapshot) << Qt::endl;
    context.out << draws::formatDrawListing(snapshot->records);
    context.out.flush();
    return 0;
}

int importCsv(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli import-csv CSV [options]"),
                     QStringLiteral("Replaces the draw file with the draws of the CSV file."));
    line.add({options::drawFile(),
              QCommandLineOption(
                  QStringLiteral("allow-empty"),
                  QStringLiteral("let a CSV without draws empty the draw file (default: refused)"))})
        .epilogue(QString::fromLatin1(kCsvLayout));
    if (const auto exit = parseCommand(line, args, context, 1))
        return *exit;
    if (line.positional().isEmpty())
        return context.fail(QStringLiteral("import-csv needs the CSV file (see --help)"), 2);
    const QString csvPath = line.positional().first();
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly))
        return context.fail(QStringLiteral("%1: %2").arg(csvPath, csv.errorString()));
    auto records = draws::parseDrawCsv(csv.readAll(), csvPath);
    if (!records)
        return context.fail(records.error().message);
    // A CSV with only its header would empty the draw file: that takes
    // saying so.
    if (records->empty() && !line.isSet(QStringLiteral("allow-empty")))
        return context.fail(QStringLiteral("%1 holds no draws; importing it would empty the draw file "
                                           "(give --allow-empty to do that)")
                                .arg(csvPath));
    // The file is replaced as a whole: a first use needs no bundled history first.
    const QString file = line.isSet(QStringLiteral("file")) ? line.value(QStringLiteral("file"))
                                                            : context.home + draws::kDrawFileName;
    if (auto st = draws::editDrawFile(file,
                                      [&](std::vector<draws::DrawRecord>& current) -> Result<bool> {
                                          current = *records;
                                          return true;
                                      });
        !st)
        return context.fail(st.error().message);
    context.out << records->size() << " draws written to " << QDir::toNativeSeparators(file) << Qt::endl;
    return 0;
}

int exportCsv(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli export-csv [CSV] [options]"),
                     QStringLiteral("Writes the draw file as CSV, into the file CSV or to standard output."));
    line.add(options::drawFile()).epilogue(QString::fromLatin1(kCsvLayout));
    if (const auto exit = parseCommand(line, args, context, 1))
        return *exit;
    const auto snapshot = draws::readCommandDraws(line, context);
    if (!snapshot)
        return context.fail(snapshot.error().message);
    const QByteArray csv = draws::formatDrawCsv(snapshot->records);
    if (line.positional().isEmpty()) {
        context.out.flush();
        std::fwrite(csv.constData(), 1, static_cast<size_t>(csv.size()), stdout);
        std::fflush(stdout);
        return 0;
    }
    const QString target = line.positional().first();
    QSaveFile out(target);
    const QString why = out.open(QIODevice::WriteOnly) ? writeAndCommit(out, csv) : out.errorString();
    if (!why.isEmpty())
        return context.fail(QStringLiteral("%1: %2").arg(target, why));
    return 0;
}

int updateDraws(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli update [options]"),
                     QStringLiteral("Fetches the draws after the last stored one from the number service, as "
                                    "\"Datenbank aktualisieren\" does, and prints the status lines."));
    line.add({QCommandLineOption(QStringLiteral("host"),
                                 QStringLiteral("the number service (default: the stored numbers host, "
                                                "http://127.0.0.1:8049/ on a fresh install)"),
                                 QStringLiteral("URL")),
              QCommandLineOption(QStringLiteral("today"),
                                 QStringLiteral("the last day asked for (default: today)"),
                                 QStringLiteral("DD.MM.YYYY")),
              options::drawFile(), options::settings()});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto today = line.date(QStringLiteral("today"));
    if (!today)
        return context.fail(today.error().message, 2);
    const auto file = commandDrawFile(line, context);
    if (!file)
        return context.fail(file.error().message);

    SettingsStore store(commandSettingsPath(line));
    if (const Status loaded = store.load(); !loaded)
        return context.fail(loaded.error().message);
    SettingsStore::Key& key = store.openKey(kLottoKey);
    const auto stored = [&key](const QString& name) {
        return settings::valueOrFallback(key, settings::at(name)).toString();
    };
    draws::UpdateParams params;
    params.drawFile = *file;
    params.numbersHost = line.isSet(QStringLiteral("host")) ? line.value(QStringLiteral("host"))
                                                            : ServiceSettings::load(key).numbersHost;
    params.proxyHost = stored(kProxyHostValue);
    // Without a proxy host the port edit reads "80" after a start.
    if (!params.proxyHost.isEmpty())
        params.proxyPortText = stored(kProxyPortValue);
    params.today = today->value_or(context.today);
    params.pickerDay = params.today;

    QTextStream& out = context.out;
    draws::UpdateHooks hooks;
    // One connection for the whole run of requests.
    hooks.fetch = HttpClient::sessionFetcher();
    hooks.status = [&out](int, const QString& text) { out << text << Qt::endl; };
    const auto outcome = draws::runUpdate(params, hooks);
    out << outcome.recordsAdded << " draws added";
    switch (outcome.end) {
    case draws::UpdateEnd::Completed:
        out << Qt::endl;
        return 0;
    case draws::UpdateEnd::Unparsable:
        out << "; the service says:" << Qt::endl << outcome.message << Qt::endl;
        return 1;
    default:
        out << Qt::endl;
        return context.fail(outcome.message);
    }
}

int printSlip(const QStringList& args, const CommandContext& context)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    context.out.flush();
    tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tippwerk-print")), args);
    if (!tool.waitForStarted())
        return context.fail(QStringLiteral("tippwerk-print was not found beside tippwerk-cli"));
    tool.waitForFinished(-1);
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : 1;
}

} // namespace tw::cli
