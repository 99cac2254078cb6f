#include "popularity/popularity_command.h"

#include "core/date.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "exchange/tip_file.h"
#include "popularity/payout_draws.h"
#include "popularity/popularity_evaluation.h"
#include "popularity/popularity_text.h"

#include <QCommandLineParser>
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

int runPopularityCommand(const QStringList& args, const QString& home, QTextStream& out, QTextStream& err)
{
    auto fail = [&err](const QString& message, int code) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return code;
    };
    QCommandLineParser parser;
    const QCommandLineOption evaluate(QStringLiteral("evaluate"));
    const QCommandLineOption tips(QStringLiteral("tips"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption numbers(QStringLiteral("numbers"));
    const QCommandLineOption fitUntil(QStringLiteral("fit-until"), QString(), QStringLiteral("DD.MM.YYYY"));
    const QCommandLineOption allClasses(QStringLiteral("all-classes"));
    const QCommandLineOption file(QStringLiteral("file"), QString(), QStringLiteral("DRAWS"));
    const QCommandLineOption store(QStringLiteral("store"), QString(), QStringLiteral("QUOTEN"));
    parser.addOptions({evaluate, tips, numbers, fitUntil, allClasses, file, store});
    if (!parser.parse(QStringList{QStringLiteral("popularity")} + args))
        return fail(QStringLiteral("popularity: %1 (see --help)").arg(parser.errorText()), 2);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("popularity: unknown argument %1 (see --help)")
                        .arg(parser.positionalArguments().first()),
                    2);
    const int modes = int(parser.isSet(evaluate)) + int(parser.isSet(tips)) + int(parser.isSet(numbers));
    if (modes != 1)
        return fail(QStringLiteral("popularity needs one of --evaluate, --tips FILE or --numbers"), 2);
    std::optional<DayCount> until;
    if (parser.isSet(fitUntil)) {
        until = parseShortDate(parser.value(fitUntil));
        if (!until)
            return fail(
                QStringLiteral("--fit-until: \"%1\" is not a date DD.MM.YYYY").arg(parser.value(fitUntil)),
                2);
    }
    if (parser.isSet(evaluate) && !until)
        return fail(QStringLiteral("popularity --evaluate needs --fit-until DD.MM.YYYY"), 2);
    if (parser.isSet(allClasses) && !parser.isSet(tips))
        return fail(QStringLiteral("--all-classes goes with --tips"), 2);

    const QString drawFile = parser.isSet(file) ? parser.value(file) : home + draws::kDrawFileName;
    const QString storePath =
        parser.isSet(store) ? parser.value(store) : QDir(home).filePath(draws::kPayoutStoreFileName);

    if (parser.isSet(evaluate)) {
        auto payoutDraws = readPayoutDraws(storePath, drawFile);
        if (!payoutDraws)
            return fail(payoutDraws.error().message, 1);
        auto evaluation = evaluatePopularity(*payoutDraws, *until);
        if (!evaluation)
            return fail(evaluation.error().message, 1);
        for (const QString& line : formatEvaluation(*evaluation))
            out << line << '\n';
        out.flush();
        return 0;
    }

    // Read the tips first: a wrong file name needs no fit to be told.
    exchange::LoadedTips loaded;
    if (parser.isSet(tips)) {
        auto lines = exchange::readTipFileLines(parser.value(tips));
        if (!lines)
            return fail(lines.error().message, 1);
        loaded = exchange::applyTipFile(TipGrid{}, *lines);
    }
    auto model = fitPopularity(storePath, drawFile, until);
    if (!model)
        return fail(model.error().message, 1);

    if (parser.isSet(numbers)) {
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
        QString line = tipLine(r + 1, tip);
        if (parser.isSet(allClasses)) {
            for (int k = 1; k <= kPrizeClasses; ++k)
                line += QStringLiteral(" Kl.%1 %2").arg(k).arg(formatFactor(model->factor(tip, k)));
        } else {
            line += QLatin1Char(' ') + formatFactor(model->factor(tip, kShownClass));
        }
        out << line << '\n';
    }
    out.flush();
    return 0;
}

} // namespace tw::popularity
