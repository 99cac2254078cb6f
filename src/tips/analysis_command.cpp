#include "tips/analysis_command.h"

#include "core/messages.h"
#include "core/settings_store.h"
#include "core/settings_table.h"
#include "draws/command_draws.h"
#include "draws/payout_store.h"
#include "evaluation/draw_similarity.h"
#include "tips/generate_command.h"
#include "tips/historical_analysis.h"
#include "tips/parameter_names.h"

#include <cstdint>
#include <optional>

namespace tw::tips {

namespace {

// What both analyses start from: the draw file, the stored settings and
// the date of the first analysed draw.
struct AnalysisStart
{
    draws::DrawSnapshot history;
    GeneratorParameters stored;
    DayCount from = 0;
};

QList<QCommandLineOption> sharedOptions()
{
    return {options::from(QStringLiteral("the draw the analysis starts with (needed)")), options::drawFile(),
            options::settings()};
}

// Reads what both analyses start from; the exit code when that fails (2
// for a missing or wrong --from).
std::optional<int> readAnalysisStart(const CommandLine& line, const CommandContext& context,
                                     AnalysisStart& start)
{
    const auto from = line.requiredDate(QStringLiteral("from"));
    if (!from)
        return context.fail(from.error().message, 2);
    start.from = *from;
    auto history = draws::readCommandDraws(line, context);
    if (!history)
        return context.fail(history.error().message);
    start.history = std::move(*history);
    auto stored = storedGeneratorParameters(commandSettingsPath(line), context.today);
    if (!stored)
        return context.fail(stored.error().message);
    start.stored = *stored;
    return std::nullopt;
}

} // namespace

int runAnalyseCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli analyse --from DD.MM.YYYY --seed N [options]"),
        QStringLiteral("Replays the generator on the stored settings for every draw from the one "
                       "of --from to the newest, each pass with the Glückszahl N, and prints the "
                       "report \"Test.txt\" with, for the draws whose payouts are stored, the stake "
                       "paid, the sum won and the return in percent."));
    line.add(sharedOptions());
    line.add({options::seed(QStringLiteral("the Glückszahl of every pass (needed)")), options::setting(),
              QCommandLineOption(QStringLiteral("only-after-three"),
                                 QStringLiteral("compute new tips only after a pass with a 3 or more "
                                                "(default: after every pass)")),
              options::slipNumber(QStringLiteral("seven digits whose last is the Superzahl the rows play "
                                                 "(default: the stored slip number)")),
              options::payoutStore()});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto seed = commandSeed(line, QStringLiteral("analyse"));
    if (!seed)
        return context.fail(seed.error().message, 2);
    const auto overrides = parameterOverrides(line);
    if (!overrides)
        return context.fail(overrides.error().message, 2);
    AnalysisStart start;
    if (const auto exit = readAnalysisStart(line, context, start))
        return *exit;

    ParameterAnalysisInput input;
    input.history = &start.history;
    input.parameters = start.stored;
    for (const auto& [name, x] : *overrides)
        assignParameter(input.parameters, name, x);
    input.parameters.statisticsEnd = start.from;
    input.glueckszahl = *seed;
    input.onlyAfterThree = line.isSet(QStringLiteral("only-after-three"));
    input.today = context.today;
    input.messages = defaultMessageTable();
    // The backtest in money: the payouts of the store, the Superzahl of the
    // slip number.
    const auto store = draws::commandPayoutStore(line, context);
    if (!store)
        return context.fail(store.error().message);
    const auto payouts = draws::readPayoutStore(*store);
    if (!payouts)
        context.err << context.program << ": " << payouts.error().message << Qt::endl;
    if (payouts)
        input.payouts = &*payouts;
    if (line.isSet(QStringLiteral("losnr"))) {
        input.slipNumber = line.value(QStringLiteral("losnr"));
        if (!isSevenDigits(input.slipNumber))
            return context.fail(QStringLiteral("--losnr: \"%1\" is not seven digits").arg(input.slipNumber),
                                2);
    } else {
        SettingsStore stored(commandSettingsPath(line));
        (void)stored.load(); // no settings file: no slip number
        input.slipNumber =
            settings::valueOrFallback(stored.openKey(kLottoKey), settings::at(kSlipNumberValue)).toString();
    }
    const ParameterAnalysisResult result = runParameterAnalysis(input);
    context.out << result.report;
    context.out.flush();
    return 0;
}

int runSimilarityCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli similarity --from DD.MM.YYYY [options]"),
        QStringLiteral("Compares every draw from the one of --from on with the draws before it and "
                       "the three after it and prints the report; matches of K or more hits are "
                       "listed on the error stream."));
    line.add(sharedOptions());
    line.add(QCommandLineOption(QStringLiteral("threshold"),
                                QStringLiteral("hits from which a match is listed (default: 6)"),
                                QStringLiteral("K"), QStringLiteral("6")));
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto threshold = evaluation::parseStopThreshold(line.value(QStringLiteral("threshold")));
    if (!threshold)
        return context.fail(QStringLiteral("--threshold: \"%1\" is not a whole number")
                                .arg(line.value(QStringLiteral("threshold"))),
                            2);
    AnalysisStart start;
    if (const auto exit = readAnalysisStart(line, context, start))
        return *exit;

    evaluation::SimilarityInput input;
    input.history = &start.history;
    input.picked = start.from;
    input.statisticsStart = start.stored.statisticsStart;
    input.filter = {start.stored.saturdayDraws, start.stored.wednesdayDraws};
    input.threshold = *threshold;
    QTextStream& err = context.err;
    const auto listMatch = [&err](const evaluation::SimilarityMatch& m) {
        err << formatShortDate(m.analysed) << ": " << m.hits << " hits with " << formatShortDate(m.earlier)
            << '\n';
        return true;
    };
    const evaluation::SimilarityResult result = evaluation::runSimilarityAnalysis(input, listMatch);
    err.flush();
    for (const QString& text : evaluation::similarityReport(result, defaultMessageTable()))
        context.out << text << '\n';
    context.out.flush();
    return 0;
}

} // namespace tw::tips
