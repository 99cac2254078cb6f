#include "draws/archive_command.h"

#include "core/program_texts.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "draws/archive_import.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"

#include <QDir>

namespace tw::draws {

int runImportArchiveCommand(const QStringList& args, const CommandContext& context, const HttpFetch& fetch)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli import-archive FILE|URL [options]"),
        QStringLiteral("Merges the official archive export (a file, or an http(s) address fetched "
                       "through the stored proxy) into the draw file and its payouts into the "
                       "payout store; prints \"N neu, M ergänzt, K Abweichungen\" and each "
                       "disagreement. Stored values are never replaced."));
    line.add({options::drawFile(), options::payoutStore(), options::settings()});
    if (const auto exit = parseCommand(line, args, context, 1))
        return *exit;
    if (line.positional().isEmpty())
        return context.fail(QStringLiteral("import-archive needs the export file or its http(s) address"), 2);
    const QString source = line.positional().first();
    // Home's store gets the bundled payouts first, as a first start gives them.
    const auto store = commandPayoutStore(line, context);
    if (!store)
        return context.fail(store.error().message);
    const QString settingsPath = commandSettingsPath(line);
    const auto fail = [&context](const QString& message) { return context.fail(message); };

    Result<QByteArray> bytes = QByteArray();
    if (isWebAddress(source)) {
        SettingsStore settings(settingsPath);
        (void)settings.load(); // no settings file: no proxy
        auto proxy = storedProxy(settings.openKey(kLottoKey));
        if (!proxy)
            return fail(proxy.error().message);
        bytes = downloadArchive(source, *proxy, fetch);
    } else {
        bytes = readArchiveFile(source);
    }
    if (!bytes)
        return fail(bytes.error().message);

    const auto drawFile = commandDrawFile(line, context);
    if (!drawFile)
        return fail(drawFile.error().message);
    auto report = importArchive({*drawFile, *store, *bytes, source});
    if (!report)
        return fail(report.error().message);
    QTextStream& out = context.out;
    out << report->summary() << Qt::endl;
    for (const MergeDisagreement& d : report->disagreements)
        out << disagreementLine(d) << Qt::endl;
    if (!report->payoutError.isEmpty())
        return fail(report->payoutError);
    out << uiText("archive.payouts_stored").arg(report->payoutsAdded) << Qt::endl;
    return 0;
}

} // namespace tw::draws
