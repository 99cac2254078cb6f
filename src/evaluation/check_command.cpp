#include "evaluation/check_command.h"

#include "core/messages.h"
#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "evaluation/draw_search.h"
#include "evaluation/full_check.h"
#include "evaluation/winnings.h"
#include "exchange/tip_file.h"
#include "print/slip_cost.h"

#include <QDir>
#include <QFileInfo>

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
        marks += QString::number(check.hits.treffer[j]);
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
    play.spiel77 = command.spiel77Ja == 1;
    play.super6 = command.super6Ja == 1;
    if (command.settingsPath.isEmpty())
        return play;
    SettingsStore store(command.settingsPath);
    (void)store.load(); // no settings file: the design's fees
    const SettingsStore::Key& key = store.openKey(kLottoKey);
    auto fee = [&key](const char* name) {
        const auto value = key.value(QString::fromLatin1(name));
        return value && value->kind == SettingsStore::Kind::String ? value->string : QStringLiteral("0,20");
    };
    play.einPreis = print::parseFee(fee("ZWEIPREIS"), 0.5);
    play.zweiPreis = print::parseFee(fee("EINPREIS"), 1.0);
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
    input.draw.zahl = search.display.zahl;
    input.draw.datum1 = search.display.datum1;
    input.spiel77Zahl = search.display.spiel77Zahl;
    input.super6Zahl = search.display.super6Zahl;
    input.losNr = command.losNr ? *command.losNr : tips.losNr.value_or(QString());
    input.spiel77Ja = command.spiel77Ja;
    input.super6Ja = command.super6Ja;
    input.scheinNr = messageAt(defaultMessageTable(), 12);
    const FullCheckResult result = komplettcheck(input);

    QString text;
    text += QStringLiteral("Ziehung: ") + search.display.label29 + u'\n';
    for (int r = 1; r <= kGridRows; ++r)
        text += rowLine(r, result.rows[static_cast<size_t>(r - 1)]) + u'\n';
    if (result.slip.update)
        text += QStringLiteral("Losnummer: %1%2\n")
                    .arg(result.slip.text,
                         result.slip.font == FontColour::Red ? QStringLiteral(" (Gewinn)") : QString());
    // What the winning rows won, by the stored payouts of the draw.
    const DayCount day = search.display.datum1;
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
    for (size_t k = 0; k < result.statistik.size(); ++k)
        text += QStringLiteral(" %1:%2/%3").arg(k).arg(result.statistik[k][0]).arg(result.statistik[k][1]);
    text += u'\n';
    return text;
}

int runCheckCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                    QTextStream& err)
{
    auto fail = [&err](const QString& message) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return 1;
    };
    CheckCommand command;
    command.drawFile = defaultDrawFile;
    command.payoutStore = QFileInfo(defaultDrawFile).dir().filePath(draws::kPayoutStoreFileName);
    command.settingsPath = SettingsStore::defaultPath();
    bool haveDate = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool takesValue = a == QLatin1String("--tips") || a == QLatin1String("--date") ||
                                a == QLatin1String("--losnr") || a == QLatin1String("--file") ||
                                a == QLatin1String("--store") || a == QLatin1String("--settings");
        if (takesValue && i + 1 >= args.size())
            return fail(QStringLiteral("%1 needs a value").arg(a));
        if (a == QLatin1String("--tips")) {
            command.tipsFile = args[++i];
        } else if (a == QLatin1String("--date")) {
            const auto day = parseShortDate(args[++i]);
            if (!day)
                return fail(QStringLiteral("--date: \"%1\" is not a date DD.MM.YYYY").arg(args[i]));
            command.date = *day;
            haveDate = true;
        } else if (a == QLatin1String("--losnr")) {
            command.losNr = args[++i];
        } else if (a == QLatin1String("--file")) {
            command.drawFile = args[++i];
        } else if (a == QLatin1String("--store")) {
            command.payoutStore = args[++i];
        } else if (a == QLatin1String("--settings")) {
            command.settingsPath = args[++i];
        } else if (a == QLatin1String("--spiel77")) {
            command.spiel77Ja = 1;
        } else if (a == QLatin1String("--super6")) {
            command.super6Ja = 1;
        } else {
            return fail(QStringLiteral("check: unknown argument %1 (see --help)").arg(a));
        }
    }
    if (command.tipsFile.isEmpty() || !haveDate)
        return fail(QStringLiteral("check needs --tips FILE and --date DD.MM.YYYY"));
    Result<QString> text = formatCheck(command);
    if (!text)
        return fail(text.error().message);
    out << *text;
    out.flush();
    return 0;
}

} // namespace tw::evaluation
