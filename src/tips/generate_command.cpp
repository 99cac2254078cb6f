#include "tips/generate_command.h"

#include "core/messages.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "tips/parameter_names.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"

namespace tw::tips {

Result<GeneratorParameters> storedGeneratorParameters(const QString& settingsPath)
{
    SettingsStore store(settingsPath);
    if (const Status loaded = store.load(); !loaded)
        return loaded.error();
    GeneratorParameters p = parametersFromSettings(store.openKey(kLottoKey));
    if (!store.hasKey(kLottoKey) || !store.openKey(kLottoKey).exists(QStringLiteral("DateTimePicker2")))
        p.DateTimePicker2 = kFirstDrawDay;
    return p;
}

std::optional<std::pair<QString, int>> parseParameterOverride(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int x = parts[1].toInt(&ok);
    GeneratorParameters probe;
    if (!ok || !assignParameter(probe, parts[0], x))
        return std::nullopt;
    return std::pair{parts[0], x};
}

int runGenerateCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                       QTextStream& err)
{
    auto fail = [&err](const QString& message) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return 1;
    };
    QString file = defaultDrawFile;
    QString settingsPath = SettingsStore::defaultPath();
    std::optional<std::int32_t> seed;
    std::optional<DayCount> date;
    QList<QPair<QString, int>> overrides;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1String("--seed")) {
            const auto v = value();
            bool ok = false;
            const int s = v ? v->toInt(&ok) : 0;
            if (!ok)
                return fail(QStringLiteral("--seed needs a 32-bit integer"));
            seed = s;
        } else if (a == QLatin1String("--date")) {
            const auto v = value();
            date = v ? parseShortDate(*v) : std::nullopt;
            if (!date)
                return fail(QStringLiteral("--date needs a date DD.MM.YYYY"));
        } else if (a == QLatin1String("--set")) {
            const auto v = value();
            const auto setting = v ? parseParameterOverride(*v) : std::nullopt;
            if (!setting)
                return fail(QStringLiteral("--set needs NAME=X with a generator setting, e.g. UpDown7=1"));
            overrides.append({setting->first, setting->second});
        } else if (a == QLatin1String("--file")) {
            const auto v = value();
            if (!v)
                return fail(QStringLiteral("--file needs a path"));
            file = *v;
        } else if (a == QLatin1String("--settings")) {
            const auto v = value();
            if (!v)
                return fail(QStringLiteral("--settings needs a path"));
            settingsPath = *v;
        } else {
            return fail(QStringLiteral("generate: unknown argument %1").arg(a));
        }
    }
    if (!seed)
        return fail(QStringLiteral("generate needs --seed N"));

    auto history = draws::readDrawFile(file);
    if (!history)
        return fail(history.error().message);
    const auto stored = storedGeneratorParameters(settingsPath);
    if (!stored)
        return fail(stored.error().message);
    GeneratorParameters p = *stored;
    // As in the window, the run ends at the draw the search shows for the date.
    p.DateTimePicker1 =
        date ? shownDrawDay(*history, *date) : (history->empty() ? 0 : history->records.back().day());
    for (const auto& [name, x] : overrides)
        assignParameter(p, name, x);

    const QStringList messages = defaultMessageTable();
    stats::StatsParams sp;
    sp.start = p.DateTimePicker2;
    sp.end = p.DateTimePicker1;
    sp.saturday = p.CheckBox16;
    sp.wednesday = p.CheckBox17;
    sp.messages = messages;
    SnapshotStatistics statistics(*history, sp);
    RandomSource random;
    random.setSeed(*seed);
    FixedParameterSource source(p);
    PlainTipRows rows;
    TipGenerationRequest request;
    request.history = &*history;
    request.statistics = &statistics;
    request.messages = messages;
    request.random = &random;
    // Without a window the weight list is taken as shown (OK).
    const GenerationResult result = generateTips(request, source, rows);
    for (int r = 1; r <= kRowCount; ++r) {
        out << r;
        const Tip tip = rows.numbers(r);
        if (tip[0] != 0)
            for (auto v : tip)
                out << ' ' << v;
        out << '\n';
    }
    out << result.finalMessage << '\n' << "attempts: " << result.attempts << Qt::endl;
    return 0;
}

} // namespace tw::tips
