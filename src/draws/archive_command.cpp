#include "draws/archive_command.h"

#include "core/program_texts.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "draws/archive_import.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"

#include <QDir>

namespace tw::draws {

int runImportArchiveCommand(const QStringList& args, const QString& home, QTextStream& out, QTextStream& err,
                            const HttpFetch& fetch)
{
    auto fail = [&err](const QString& message, int code = 1) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return code;
    };
    QString source;
    QString drawFile = QDir(home).filePath(kDrawFileName);
    QString store = QDir(home).filePath(kPayoutStoreFileName);
    QString settingsPath = SettingsStore::defaultPath();
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool takesValue =
            a == QLatin1String("--file") || a == QLatin1String("--store") || a == QLatin1String("--settings");
        if (takesValue && i + 1 >= args.size())
            return fail(QStringLiteral("%1 needs a path").arg(a), 2);
        if (a == QLatin1String("--file"))
            drawFile = args[++i];
        else if (a == QLatin1String("--store"))
            store = args[++i];
        else if (a == QLatin1String("--settings"))
            settingsPath = args[++i];
        else if (a.startsWith(QLatin1String("--")) || !source.isEmpty())
            return fail(QStringLiteral("import-archive: unknown argument %1 (see --help)").arg(a), 2);
        else
            source = a;
    }
    if (source.isEmpty())
        return fail(QStringLiteral("import-archive needs the export file or its http(s) address"), 2);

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

    auto report = importArchive({drawFile, store, *bytes, source});
    if (!report)
        return fail(report.error().message);
    out << report->summary() << Qt::endl;
    for (const MergeDisagreement& d : report->disagreements)
        out << disagreementLine(d) << Qt::endl;
    if (!report->payoutError.isEmpty())
        return fail(report->payoutError);
    out << uiText("archive.payouts_stored").arg(report->payoutsAdded) << Qt::endl;
    return 0;
}

} // namespace tw::draws
