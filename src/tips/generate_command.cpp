#include "tips/generate_command.h"

#include "core/messages.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "draws/command_draws.h"
#include "draws/payout_store.h"
#include "popularity/payout_draws.h"
#include "tips/parameter_names.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"

#include <cstdint>
#include <optional>

namespace tw::tips {

Result<GeneratorParameters> storedGeneratorParameters(const QString& settingsPath, DayCount today)
{
    SettingsStore store(settingsPath);
    if (const Status loaded = store.load(); !loaded)
        return loaded.error();
    return parametersFromSettings(store.openKey(kLottoKey), today);
}

Result<std::pair<QString, int>> parseParameterOverride(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    bool ok = false;
    const int x = parts.size() == 2 ? parts[1].trimmed().toInt(&ok) : 0;
    if (!ok)
        return Error{QStringLiteral("--set: \"%1\" is not NAME=X with a whole number X").arg(text)};
    if (const Status valid = checkParameterValue(parts[0], x); !valid)
        return Error{QStringLiteral("--set: ") + valid.error().message};
    return std::pair{parts[0], x};
}

Result<QList<std::pair<QString, int>>> parameterOverrides(const CommandLine& line)
{
    QList<std::pair<QString, int>> out;
    for (const QString& text : line.values(QStringLiteral("set"))) {
        auto setting = parseParameterOverride(text);
        if (!setting)
            return setting.error();
        out << *setting;
    }
    return out;
}

Result<int> commandSeed(const CommandLine& line, const QString& command)
{
    const auto seed = line.optionalNumber(QStringLiteral("seed"), INT32_MIN, INT32_MAX);
    if (!seed)
        return seed.error();
    if (!*seed)
        return Error{QStringLiteral("%1 needs --seed N (see --help)").arg(command)};
    return **seed;
}

namespace {

// "beliebte Kombinationen vermeiden" rejects rows by the popularity fitted
// on every draw with payouts; a run asked for it needs them. The draws are
// those of the history the run has read.
Result<std::optional<popularity::PopularityModel>> runPopularity(const GeneratorParameters& p,
                                                                 const draws::DrawSnapshot& history,
                                                                 const CommandLine& line,
                                                                 const CommandContext& context)
{
    if (!p.avoidPopular)
        return std::optional<popularity::PopularityModel>{};
    const auto store = draws::commandPayoutStore(line, context);
    if (!store)
        return store.error();
    auto fitted = popularity::fitPopularity(*store, history.records);
    if (!fitted)
        return fitted.error();
    return std::optional<popularity::PopularityModel>(std::move(fitted).value());
}

// One line per row (the row number, then its numbers), the final message and
// the number of attempts.
void printRows(const PlainTipRows& rows, const GenerationResult& result, QTextStream& out)
{
    for (int r = 1; r <= kRowCount; ++r) {
        out << r;
        const Tip tip = rows.numbers(r);
        if (tip[0] != 0)
            for (auto v : tip)
                out << ' ' << v;
        out << '\n';
    }
    out << result.finalMessage << '\n' << "attempts: " << result.attempts << Qt::endl;
}

} // namespace

int runGenerateCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli generate --seed N [options]"),
        QStringLiteral("Computes tips as \"Tipps berechnen\" does, with the Glückszahl N, on the "
                       "stored settings, and prints one line per row (the row number, then its "
                       "numbers), the final message and the number of attempts. With "
                       "\"beliebte Kombinationen vermeiden\" (Chekcbox38) on, the popularity is "
                       "fitted on the payout store first."));
    line.add({options::seed(QStringLiteral("the Glückszahl that seeds the random generator (needed)")),
              options::date(QStringLiteral("end of the statistics window (default: the newest draw)")),
              options::setting(), options::drawFile(), options::settings(), options::payoutStore()});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto seed = commandSeed(line, QStringLiteral("generate"));
    if (!seed)
        return context.fail(seed.error().message, 2);
    const auto date = line.date(QStringLiteral("date"));
    if (!date)
        return context.fail(date.error().message, 2);
    const auto overrides = parameterOverrides(line);
    if (!overrides)
        return context.fail(overrides.error().message, 2);

    auto history = draws::readCommandDraws(line, context);
    if (!history)
        return context.fail(history.error().message);
    const auto stored = storedGeneratorParameters(commandSettingsPath(line), context.today);
    if (!stored)
        return context.fail(stored.error().message);
    GeneratorParameters p = *stored;
    // As in the window, the run ends at the draw the search shows for the date.
    p.statisticsEnd =
        *date ? shownDrawDay(*history, **date) : (history->empty() ? 0 : history->records.back().day());
    for (const auto& [name, x] : *overrides)
        assignParameter(p, name, x);

    const auto popular = runPopularity(p, *history, line, context);
    if (!popular)
        return context.fail(popular.error().message);

    const QStringList messages = defaultMessageTable();
    SnapshotStatistics statistics(*history, runStatisticsParams(p, messages));
    RandomSource random;
    random.setSeed(*seed);
    FixedParameterSource source(p);
    PlainTipRows rows;
    TipGenerationRequest request;
    request.history = &*history;
    request.statistics = &statistics;
    request.messages = messages;
    request.random = &random;
    request.popularity = *popular ? &**popular : nullptr;
    // Without a window the weight list is taken as shown (OK).
    const GenerationResult result = generateTips(request, source, rows);
    printRows(rows, result, context.out);
    return 0;
}

} // namespace tw::tips
