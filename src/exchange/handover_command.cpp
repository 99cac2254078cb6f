#include "exchange/handover_command.h"

#include "core/legacy_text.h"
#include "core/random.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "draws/command_draws.h"
#include "exchange/basket_link.h"
#include "exchange/click_script.h"
#include "exchange/tip_file.h"
#include "print/glueck_service.h"

#include <QDateTime>
#include <QDir>

namespace tw::exchange {

namespace {

QList<QCommandLineOption> sharedOptions()
{
    return {
        options::tips(),
        options::days(),
        options::spiel77(),
        options::super6(),
        options::glueck(),
        options::slipNumber(QStringLiteral(
            "the slip number as the print dialog's seven digit fields hold it, handed on as given "
            "(default: the tip file's number by the window's rules: a number of another length than seven "
            "digits, or any when \"Schein Nr. automatisch erzeugen beim Abgeben\" is checked in the "
            "settings, "
            "is replaced by a new one)")),
        options::seed(QStringLiteral("seeds the random choice of a new slip number (default: the clock)")),
        options::drawFile(QStringLiteral("for a new slip number: the Superzahl statistics and the numbers "
                                         "already drawn")),
        options::settings(),
    };
}

Result<HandOverCommandInput> inputFrom(const CommandLine& line)
{
    HandOverCommandInput in;
    const auto tips = line.required(QStringLiteral("tips"));
    if (!tips)
        return tips.error();
    in.tips = *tips;
    const auto days = dayChoice(line);
    if (!days)
        return days.error();
    in.days = *days;
    const auto games = gameChoices(line);
    if (!games)
        return games.error();
    in.games = *games;
    if (line.isSet(QStringLiteral("losnr"))) {
        in.slipNumber = line.value(QStringLiteral("losnr"));
        if (!isSevenDigits(*in.slipNumber))
            return Error{QStringLiteral("--losnr: \"%1\" is not seven digits").arg(*in.slipNumber)};
    }
    return in;
}

// The stored settings the commands read, and what follows from them.
struct StoredSettings
{
    SettingsStore store;
    HandOverRules rules;
    ServiceSettings service;
    HandOverSettings handOver;
    QString proxyHost; // ProxyHostEdit, ProxyPortEdit
    QString proxyPort;
};

QString storedString(const SettingsStore::Key& key, const QString& name)
{
    return settings::valueOrFallback(key, settings::at(name)).toString();
}

Result<StoredSettings> loadSettings(const CommandLine& line, DayCount today)
{
    StoredSettings s;
    s.store = SettingsStore(line.isSet(QStringLiteral("settings")) ? line.value(QStringLiteral("settings"))
                                                                   : SettingsStore::defaultPath());
    if (const Status loaded = s.store.load(); !loaded)
        return loaded.error();
    const SettingsStore::Key& key = s.store.openKey(kLottoKey);
    s.rules = HandOverRules::load(key, today);
    s.service = ServiceSettings::load(key);
    s.handOver = HandOverSettings::load(key);
    s.proxyHost = storedString(key, kProxyHostValue);
    s.proxyPort = storedString(key, kProxyPortValue);
    return s;
}

// The random source and the Glücksspirale check of a new slip number, the
// draw file read on demand.
class Preparation
{
public:
    Preparation(const CommandLine& line, const CommandContext& context, const StoredSettings& settings)
        : m_glueck([host = settings.service.numbersHost] { return host; })
    {
        m_random.setSeed(line.isSet(QStringLiteral("seed"))
                             ? static_cast<std::int32_t>(line.value(QStringLiteral("seed")).toInt())
                             : static_cast<std::int32_t>(QDateTime::currentMSecsSinceEpoch()));
        m_env.rules = settings.rules;
        m_env.random = [this](std::uint32_t n) { return m_random.below(n); };
        m_env.glueck = &m_glueck;
        m_env.history = [&line, &context] { return draws::readCommandDraws(line, context); };
    }
    const HandOverEnvironment& environment() const { return m_env; }

private:
    RandomSource m_random;
    print::ServiceGlueckChecker m_glueck;
    HandOverEnvironment m_env;
};

// Parses a hand-over command and its shared options; the exit code when
// it is not to run.
std::optional<int> readInput(CommandLine& line, const QStringList& args, const CommandContext& context,
                             HandOverCommandInput& input)
{
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    if (const auto seed = line.optionalNumber(QStringLiteral("seed"), INT32_MIN, INT32_MAX); !seed)
        return context.fail(seed.error().message, 2);
    auto in = inputFrom(line);
    if (!in)
        return context.fail(in.error().message, 2);
    input = *in;
    return std::nullopt;
}

// The tip file's rows and slip number as the window hands them over.
Result<PreparedHandOver> prepareWithSettings(const CommandLine& line, const CommandContext& context,
                                             const StoredSettings& settings,
                                             const HandOverCommandInput& input)
{
    Preparation preparation(line, context, settings);
    return prepareHandOver(input, preparation.environment());
}

HandOverPlay handOverPlay(const HandOverCommandInput& input)
{
    HandOverPlay play;
    play.samstag = input.days.samstag;
    play.mittwoch = input.days.mittwoch;
    // The hand-over takes the grey state away: grey is not played.
    play.spiel77 = input.games.spiel77 == GameChoice::Yes;
    play.super6 = input.games.super6 == GameChoice::Yes;
    play.glueck = input.games.glueck == GameChoice::Yes;
    return play;
}

} // namespace

Result<PreparedHandOver> prepareHandOver(const HandOverCommandInput& input, const HandOverEnvironment& env)
{
    auto lines = readTipFileLines(input.tips);
    if (!lines)
        return lines.error();
    const LoadedTips tips = applyTipFile(TipGrid{}, *lines);
    PreparedHandOver out;
    // The window checks a loaded file at once, which sorts its complete rows.
    out.grid = withCompleteRowsSorted(tips.grid);
    if (input.slipNumber) {
        print::parseSlipDigits(*input.slipNumber, out.digits);
        return out;
    }
    const auto start =
        print::handOverSlipStart(tips.slipNumber.value_or(QString()), env.rules.renewSlipNumber);
    if (!start)
        return Error{QStringLiteral("%1: ").arg(input.tips) + start.error().message};
    if (!start->generate) {
        out.digits = start->digits;
        return out;
    }
    // The history is needed only for a new number.
    const auto history = env.history();
    if (!history)
        return history.error();
    out.digits = newHandOverSlipNumber(env.rules, input.games.glueck == GameChoice::Yes, *history, env.random,
                                       env.glueck);
    return out;
}

Result<QStringList> handOverLinks(const HandOverLinkCommand& command, const PreparedHandOver& prepared,
                                  const HandOverSettings& settings, const ProxySettings& proxy,
                                  const HttpFetch& fetch)
{
    QString base = command.base;
    if (base.isEmpty()) {
        const auto response = fetch(baseLinkRequest(command.host, command.portal, command.count, proxy));
        if (!response)
            return response.error();
        const BaseLinkAnswer answer = interpretBaseLinkAnswer(*response, settings.defaultBaseLink);
        if (answer.kind == BaseLinkAnswer::Kind::Notice)
            return Error{QStringLiteral("the number service sent a notice instead of a link:\n") +
                         decodeLegacyText(answer.notice)};
        base = answer.link;
    }
    BasketInput in;
    in.grid = prepared.grid;
    in.tipCount = command.count;
    in.play = handOverPlay(command.input);
    in.slipNumber = print::slipDigitsText(prepared.digits);
    in.portal = command.portal;
    in.partnerReference = settings.partnerReference;
    return basketLinks(base, in);
}

Result<FillScriptResult> fillScriptFromCommand(const FillScriptCommand& command,
                                               const PreparedHandOver& prepared, const QString& home,
                                               DayCount today)
{
    auto text = readClickScriptTemplate(command.templatePath);
    if (!text)
        return text.error();
    ClickScriptInput in;
    in.grid = prepared.grid;
    in.play = handOverPlay(command.input);
    for (int i = 0; i < 7; ++i)
        in.losDigits[static_cast<size_t>(i)] = QString::number(prepared.digits[static_cast<size_t>(i)]);
    const DayCount workingDate = command.date.value_or(today);
    const QString tipFile = QDir::toNativeSeparators(handOverFilePath(home, workingDate));
    const FilledScript filled = fillClickScript(*text, in, tipFile);
    FillScriptResult out;
    if (filled.tipFileNeeded) {
        if (auto st = writeHandOverFile(home, workingDate, in.grid, prepared.digits[6]); !st)
            return st.error();
        out.tipFile = tipFile;
    }
    out.scriptPath = command.out.isEmpty() ? filledScriptPath(home, today) : command.out;
    if (auto st = writeFilledScript(out.scriptPath, filled.text); !st)
        return st.error();
    return out;
}

int handOverLinkMain(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli handover-link --tips FILE [options]"),
                     QStringLiteral("Prints the basket link or links that the online hand-over opens for the "
                                    "tips of a tip file (two links for more than twelve tips)."));
    line.add(sharedOptions());
    line.add(
        {QCommandLineOption(QStringLiteral("portal"),
                            QStringLiteral("Lottoland or Lottohelden (default: the stored portal choice, "
                                           "Lottoland on a fresh install)"),
                            QStringLiteral("NAME")),
         QCommandLineOption(QStringLiteral("count"),
                            QStringLiteral("tips handed over, 1 to 14 (default: the stored number of tips, "
                                           "12 on a fresh install)"),
                            QStringLiteral("N")),
         QCommandLineOption(QStringLiteral("base"),
                            QStringLiteral("the base link (default: asked from the number service)"),
                            QStringLiteral("URL")),
         QCommandLineOption(QStringLiteral("host"),
                            QStringLiteral("the number service asked for the base link (default: the "
                                           "stored lotto host)"),
                            QStringLiteral("URL"))});
    HandOverLinkCommand command;
    if (const auto exit = readInput(line, args, context, command.input))
        return *exit;
    const auto count = line.optionalNumber(QStringLiteral("count"), 1, 14);
    if (!count)
        return context.fail(count.error().message, 2);
    if (line.isSet(QStringLiteral("portal"))) {
        command.portal = line.value(QStringLiteral("portal"));
        if (command.portal != kDefaultPortal && command.portal != kRedirectPortal)
            return context.fail(
                QStringLiteral("--portal: \"%1\" is not Lottoland or Lottohelden").arg(command.portal), 2);
    }
    command.base = line.value(QStringLiteral("base"));

    const auto settings = loadSettings(line, context.today);
    if (!settings)
        return context.fail(settings.error().message);
    command.count = count->value_or(settings->rules.tipCount);
    if (command.portal.isEmpty())
        command.portal = settings->rules.portal;
    command.host =
        line.isSet(QStringLiteral("host")) ? line.value(QStringLiteral("host")) : settings->service.lottoHost;
    ProxySettings proxy;
    if (!settings->proxyHost.isEmpty()) {
        auto p = proxyFromEdits(settings->proxyHost, settings->proxyPort);
        if (!p)
            return context.fail(p.error().message);
        proxy = *p;
    }

    const auto prepared = prepareWithSettings(line, context, *settings, command.input);
    if (!prepared)
        return context.fail(prepared.error().message);
    auto links = handOverLinks(command, *prepared, settings->handOver, proxy, HttpClient::fetcher());
    if (!links)
        return context.fail(links.error().message);
    for (const QString& link : *links)
        context.out << link << '\n';
    context.out.flush();
    return 0;
}

int fillScriptMain(const QStringList& args, const CommandContext& context)
{
    CommandLine line(QStringLiteral("tippwerk-cli fill-script --template FILE --tips FILE [options]"),
                     QStringLiteral("Fills a click-script template with the tips of a tip file as the "
                                    "\"Abgabehelfer\" hand-over does and writes it; a template with "
                                    "[TIPPDATEI] also gets the tip file Tipps/<date>.hlt in the program "
                                    "folder. Prints the names of the files written."));
    line.add(sharedOptions());
    line.add(
        {QCommandLineOption(QStringLiteral("template"), QStringLiteral("the click-script template (.vks)"),
                            QStringLiteral("FILE")),
         options::date(QStringLiteral("the working date that names the tip file (default: today)")),
         QCommandLineOption(QStringLiteral("out"),
                            QStringLiteral("the filled script (default: Tipps/<today>.vks in the program "
                                           "folder)"),
                            QStringLiteral("FILE"))});
    FillScriptCommand command;
    if (const auto exit = readInput(line, args, context, command.input))
        return *exit;
    const auto templatePath = line.required(QStringLiteral("template"));
    if (!templatePath)
        return context.fail(templatePath.error().message, 2);
    const auto date = line.date(QStringLiteral("date"));
    if (!date)
        return context.fail(date.error().message, 2);
    command.templatePath = *templatePath;
    command.date = *date;
    command.out = line.value(QStringLiteral("out"));

    const auto settings = loadSettings(line, context.today);
    if (!settings)
        return context.fail(settings.error().message);
    const auto prepared = prepareWithSettings(line, context, *settings, command.input);
    if (!prepared)
        return context.fail(prepared.error().message);
    auto result = fillScriptFromCommand(command, *prepared, context.home, context.today);
    if (!result)
        return context.fail(result.error().message);
    context.out << QDir::toNativeSeparators(result->scriptPath) << '\n';
    if (!result->tipFile.isEmpty())
        context.out << result->tipFile << '\n';
    context.out.flush();
    return 0;
}

} // namespace tw::exchange
