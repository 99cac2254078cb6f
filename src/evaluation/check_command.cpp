#include "evaluation/check_command.h"

#include "core/messages.h"
#include "core/settings_store.h"
#include "core/settings_table.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "evaluation/draw_search.h"
#include "evaluation/full_check.h"
#include "evaluation/winnings.h"
#include "exchange/tip_file.h"
#include "print/slip_cost.h"

#include <QDir>

namespace tw::evaluation {

namespace {

QString rowLine(int row, const RowCheck& check)
{
    QString line = QString::asprintf("%2d: ", row);
    if (!check.complete)
        return line + QStringLiteral("unvollständig");
    QStringList numbers;
    QString marks;
    for (size_t j = 0; j < 6; ++j) {
        numbers << QString::asprintf("%2d", check.numbers[j]);
        marks += QString::number(check.hits.placeHits[j]);
    }
    line += numbers.join(u' ');
    line += QStringLiteral("  QS %1").arg(check.crossSumText, 3);
    line += QStringLiteral("  Treffer %1").arg(check.hitText, -9);
    line += QStringLiteral("  Gewinn %1").arg(check.wins ? QStringLiteral("ja  ") : QStringLiteral("nein"));
    line += QStringLiteral("  Felder ") + marks;
    return line;
}

// The fees as the window's edits show them after start-up: "Für eine
// Ziehung:" (Edit81) holds the stored "ZWEIPREIS", Edit82 "EINPREIS".
SlipPlay storedSlipPlay(const CheckCommand& command)
{
    SlipPlay play;
    play.spiel77 = command.playsSpiel77 == 1;
    play.super6 = command.playsSuper6 == 1;
    play.glueck = command.playsGlueck == 1;
    if (command.settingsPath.isEmpty())
        return play;
    SettingsStore store(command.settingsPath);
    (void)store.load(); // no settings file: the design's fees
    const SettingsStore::Key& key = store.openKey(kLottoKey);
    auto fee = [&key](const QString& name) {
        return settings::valueOrFallback(key, settings::at(name)).toString();
    };
    play.oneDrawFee = print::parseFee(fee(kOneDrawFeeValue), 0.5);
    play.bothDrawsFee = print::parseFee(fee(kBothDrawsFeeValue), 1.0);
    return play;
}

} // namespace

Result<QString> formatCheck(const CheckCommand& command)
{
    Result<QStringList> lines = exchange::readTipFileLines(command.tipsFile);
    if (!lines)
        return lines.error();
    const exchange::LoadedTips tips = exchange::applyTipFile(TipGrid{}, *lines);

    // Unlike the button, a missing draw file is an error here: a script
    // should not leave an empty draw file behind.
    Result<draws::DrawSnapshot> snapshot = draws::readDrawFile(command.drawFile);
    if (!snapshot)
        return snapshot.error();
    const DrawSearch search = searchDraw(*snapshot, command.date);
    if (!search.shown())
        return Error{QStringLiteral("%1: keine Ziehungen").arg(command.drawFile)};

    FullCheckInput input;
    for (size_t r = 0; r < kGridRows; ++r)
        for (size_t c = 0; c < 6; ++c)
            input.grid[r][c] = tips.grid.numbers[r][c]; // 0 is an empty field for both
    input.draw.numbers = search.display.numbers;
    input.draw.day = search.display.day;
    input.spiel77Number = search.display.spiel77Number;
    input.super6Number = search.display.super6Number;
    input.slipNumber = command.slipNumber ? *command.slipNumber : tips.slipNumber.value_or(QString());
    input.playsSpiel77 = command.playsSpiel77;
    input.playsSuper6 = command.playsSuper6;
    input.slipCaption = messageAt(defaultMessageTable(), 12);
    const FullCheckResult result = fullCheck(input);

    QString text;
    text += QStringLiteral("Ziehung: ") + search.display.numbersLine + u'\n';
    for (int r = 1; r <= kGridRows; ++r)
        text += rowLine(r, result.rows[static_cast<size_t>(r - 1)]) + u'\n';
    if (result.slip.update)
        text += QStringLiteral("Losnummer: %1%2\n")
                    .arg(result.slip.text,
                         result.slip.font == FontColour::Red ? QStringLiteral(" (Gewinn)") : QString());
    // What the winning rows won, by the stored payouts of the draw.
    const DayCount day = search.display.day;
    auto payouts = command.payoutStore.isEmpty() ? Result<draws::PayoutTable>(draws::PayoutTable{})
                                                 : draws::readPayoutStore(command.payoutStore);
    if (!payouts)
        text += payouts.error().message + u'\n';
    const draws::DrawPayouts* paid = payouts ? payouts->find(day) : nullptr;
    const SlipWinnings won = slipWinnings(input.grid, result, day, paid, storedSlipPlay(command));
    for (int r = 1; r <= kGridRows; ++r)
        if (const RowWinnings& row = won.rows[static_cast<size_t>(r - 1)]; row.prizeClass > 0)
            text += QString::asprintf("Quote %2d: ", r) + row.text + u'\n';
    if (!won.summary.isEmpty())
        text += QStringLiteral("Schein: ") + won.summary + u'\n';
    text += QStringLiteral("Statistik:");
    for (size_t k = 0; k < result.hitClasses.size(); ++k)
        text += QStringLiteral(" %1:%2/%3").arg(k).arg(result.hitClasses[k][0]).arg(result.hitClasses[k][1]);
    text += u'\n';
    return text;
}

int runCheckCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli check --tips FILE --date DD.MM.YYYY [options]"),
        QStringLiteral("Checks the 14 rows of a tip file against the draw that \"Tipps prüfen\" "
                       "shows for the date (the first on or after it): each row sorted with cross "
                       "sum, hits, win flag and field marks (0 none, 1 hit, 2 Zusatzzahl), then the "
                       "slip number against Spiel 77 / Super 6, each winning row's class and payout "
                       "(\"Quote  1: Kl. 9: 5,00 €\") from the payout store with the slip's winnings "
                       "against its cost (the fees of the settings), and the counters "
                       "k:without/with Zusatzzahl."));
    line.add({options::tips(), options::date(QStringLiteral("the date of the draw (needed)")),
              options::slipNumber(QStringLiteral("seven digits in place of the tip file's slip number")),
              options::spiel77(), options::super6(), options::glueck(), options::drawFile(),
              options::payoutStore(), options::settings()});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto tips = line.required(QStringLiteral("tips"));
    if (!tips)
        return context.fail(tips.error().message, 2);
    const auto date = line.requiredDate(QStringLiteral("date"));
    if (!date)
        return context.fail(date.error().message, 2);
    const auto games = gameChoices(line);
    if (!games)
        return context.fail(games.error().message, 2);
    CheckCommand command;
    command.tipsFile = *tips;
    command.date = *date;
    if (line.isSet(QStringLiteral("losnr"))) {
        command.slipNumber = line.value(QStringLiteral("losnr"));
        if (!isSevenDigits(*command.slipNumber))
            return context.fail(
                QStringLiteral("--losnr: \"%1\" is not seven digits").arg(*command.slipNumber), 2);
    }
    // Played is checked; unchecked and grey are not, as after the print dialog.
    command.playsSpiel77 = games->spiel77 == GameChoice::Yes ? 1 : 0;
    command.playsSuper6 = games->super6 == GameChoice::Yes ? 1 : 0;
    command.playsGlueck = games->glueck == GameChoice::Yes ? 1 : 0;
    const auto file = commandDrawFile(line, context);
    if (!file)
        return context.fail(file.error().message);
    command.drawFile = *file;
    const auto store = draws::commandPayoutStore(line, context);
    if (!store)
        return context.fail(store.error().message);
    command.payoutStore = *store;
    command.settingsPath = commandSettingsPath(line);
    Result<QString> text = formatCheck(command);
    if (!text)
        return context.fail(text.error().message);
    context.out << *text;
    context.out.flush();
    return 0;
}

} // namespace tw::evaluation
