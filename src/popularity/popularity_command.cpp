#include "popularity/popularity_command.h"

#include "core/date.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "exchange/tip_file.h"
#include "popularity/payout_draws.h"
#include "popularity/popularity_evaluation.h"
#include "popularity/popularity_text.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

namespace tw::popularity {

namespace {

QString tipLine(int row, Combination tip)
{
    std::sort(tip.begin(), tip.end());
    QString line = QString::number(row) + QLatin1Char(':');
    for (auto n : tip)
        line += QLatin1Char(' ') + QString::number(n);
    return line;
}

} // namespace

int runPopularityCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli popularity --evaluate|--tips FILE|--numbers [options]"),
        QStringLiteral("The popularity model fitted on the winner counts of the payout store: how "
                       "often the other players choose a combination. --evaluate fits it on the "
                       "draws up to --fit-until and prints, for classes 4, 6 and 8 (5, 4 and 3 "
                       "right), the R\u00b2 of its predicted log ratio of actual to uniformly "
                       "expected winners on the later draws, beside that of a linear fit on six "
                       "features of the numbers. --tips prints one line per complete row of a tip "
                       "file: row, the six numbers sorted and the factor for class 6 (\u00d71,20: "
                       "its wins are shared with 20 % more winners than an average row's); "
                       "--numbers the fitted popularity of each number 1..49."));
    const QCommandLineOption evaluate(QStringLiteral("evaluate"),
                                      QStringLiteral("score the model on the draws after --fit-until"));
    const QCommandLineOption numbers(QStringLiteral("numbers"),
                                     QStringLiteral("the popularity of each number"));
    const QCommandLineOption fitUntil(
        QStringLiteral("fit-until"),
        QStringLiteral("fit on the draws up to this day (needed by --evaluate; default: every draw)"),
        QStringLiteral("DD.MM.YYYY"));
    const QCommandLineOption allClasses(QStringLiteral("all-classes"),
                                        QStringLiteral("with --tips: the factor of each class 1..9"));
    line.add({evaluate, options::tips(), numbers, fitUntil, allClasses, options::drawFile(),
              options::payoutStore()});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const bool evaluating = line.isSet(QStringLiteral("evaluate"));
    const bool listingTips = line.isSet(QStringLiteral("tips"));
    const bool listingNumbers = line.isSet(QStringLiteral("numbers"));
    if (int(evaluating) + int(listingTips) + int(listingNumbers) != 1)
        return context.fail(QStringLiteral("popularity needs one of --evaluate, --tips FILE or --numbers"),
                            2);
    const auto until = line.date(QStringLiteral("fit-until"));
    if (!until)
        return context.fail(until.error().message, 2);
    if (evaluating && !*until)
        return context.fail(QStringLiteral("--evaluate needs --fit-until DD.MM.YYYY"), 2);
    if (line.isSet(QStringLiteral("all-classes")) && !listingTips)
        return context.fail(QStringLiteral("--all-classes goes with --tips"), 2);
    const auto file = commandDrawFile(line, context);
    if (!file)
        return context.fail(file.error().message);
    const QString drawFile = *file;
    const auto store = draws::commandPayoutStore(line, context);
    if (!store)
        return context.fail(store.error().message);
    const QString storePath = *store;
    QTextStream& out = context.out;

    if (evaluating) {
        auto payoutDraws = readPayoutDraws(storePath, drawFile);
        if (!payoutDraws)
            return context.fail(payoutDraws.error().message);
        auto evaluation = evaluatePopularity(*payoutDraws, **until);
        if (!evaluation)
            return context.fail(evaluation.error().message);
        for (const QString& row : formatEvaluation(*evaluation))
            out << row << '\n';
        out.flush();
        return 0;
    }

    // Read the tips first: a wrong file name needs no fit to be told.
    exchange::LoadedTips loaded;
    if (listingTips) {
        auto lines = exchange::readTipFileLines(line.value(QStringLiteral("tips")));
        if (!lines)
            return context.fail(lines.error().message);
        loaded = exchange::applyTipFile(TipGrid{}, *lines);
    }
    auto model = fitPopularity(storePath, drawFile, *until);
    if (!model)
        return context.fail(model.error().message);

    if (listingNumbers) {
        const auto popularity = model->numberPopularity();
        for (int n = 1; n <= 49; ++n)
            out << n << ' ' << formatFactor(popularity[n - 1]) << '\n';
        out.flush();
        return 0;
    }
    for (int r = 0; r < TipGrid::kRows; ++r) {
        Combination tip{};
        for (int c = 0; c < TipGrid::kColumns; ++c)
            tip[c] = static_cast<std::uint8_t>(std::clamp(loaded.grid.numbers[r][c], 0, 255));
        if (!isValidCombination(tip))
            continue;
        QString text = tipLine(r + 1, tip);
        if (line.isSet(QStringLiteral("all-classes"))) {
            for (int k = 1; k <= kPrizeClasses; ++k)
                text += QStringLiteral(" Kl.%1 %2").arg(k).arg(formatFactor(model->factor(tip, k)));
        } else {
            text += QLatin1Char(' ') + formatFactor(model->factor(tip, kShownClass));
        }
        out << text << '\n';
    }
    out.flush();
    return 0;
}

} // namespace tw::popularity
