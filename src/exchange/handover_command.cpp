#include "exchange/handover_command.h"

#include "core/legacy_text.h"
#include "core/service_settings.h"
#include "core/settings_store.h"
#include "exchange/tip_file.h"

#include <QDate>
#include <QDir>
#include <QTextStream>
#include <algorithm>

namespace tw::exchange {

namespace {

struct Loaded
{
    TipGrid grid;
    QString losNr;
};

Result<Loaded> loadTips(const HandOverCommandInput& input)
{
    auto lines = readTipFileLines(input.tips);
    if (!lines)
        return lines.error();
    const LoadedTips tips = applyTipFile(TipGrid{}, *lines);
    return Loaded{tips.grid, input.losNr.value_or(tips.losNr.value_or(QString()))};
}

// Takes a shared option at args[i] (and its value); false when args[i] is
// not one of them.
Result<bool> sharedOption(const QStringList& args, int& i, HandOverCommandInput& in)
{
    const QString& a = args[i];
    const bool known = a == QLatin1String("--tips") || a == QLatin1String("--days") ||
                       a == QLatin1String("--games") || a == QLatin1String("--losnr");
    if (!known)
        return false;
    if (i + 1 >= args.size())
        return Error{QStringLiteral("%1 needs a value").arg(a)};
    const QString value = args[++i];
    if (a == QLatin1String("--tips")) {
        in.tips = value;
    } else if (a == QLatin1String("--losnr")) {
        in.losNr = value;
    } else if (a == QLatin1String("--days")) {
        in.samstag = in.mittwoch = false;
        if (value != QLatin1String("none")) {
            for (const QString& d : value.split(QLatin1Char(','))) {
                if (d == QLatin1String("sa"))
                    in.samstag = true;
                else if (d == QLatin1String("mi"))
                    in.mittwoch = true;
                else
                    return Error{QStringLiteral("--days: \"%1\" is not sa, mi or none").arg(d)};
            }
        }
    } else {
        for (const QString& g : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (g == QLatin1String("spiel77"))
                in.spiel77 = true;
            else if (g == QLatin1String("super6"))
                in.super6 = true;
            else if (g == QLatin1String("glueck"))
                in.glueck = true;
            else
                return Error{QStringLiteral("--games: \"%1\" is not spiel77, super6 or glueck").arg(g)};
        }
    }
    return true;
}

QString stringValue(const SettingsStore::Key& key, const QString& name)
{
    const auto v = key.value(name);
    return v && v->kind == SettingsStore::Kind::String ? v->string : QString();
}

} // namespace

Result<HandOverLinkCommand> parseHandOverLinkCommand(const QStringList& args)
{
    HandOverLinkCommand c;
    for (int i = 0; i < args.size(); ++i) {
        auto shared = sharedOption(args, i, c.input);
        if (!shared)
            return shared.error();
        if (*shared)
            continue;
        const QString& a = args[i];
        if (a != QLatin1String("--portal") && a != QLatin1String("--count") && a != QLatin1String("--base") &&
            a != QLatin1String("--host"))
            return Error{QStringLiteral("unknown option %1 (see --help)").arg(a)};
        if (i + 1 >= args.size())
            return Error{QStringLiteral("%1 needs a value").arg(a)};
        const QString value = args[++i];
        if (a == QLatin1String("--portal")) {
            if (value != kDefaultPortal && value != kRedirectPortal)
                return Error{QStringLiteral("--portal: \"%1\" is not Lottoland or Lottohelden").arg(value)};
            c.portal = value;
        } else if (a == QLatin1String("--count")) {
            bool ok = false;
            c.count = value.toInt(&ok);
            if (!ok || c.count < 1 || c.count > 14)
                return Error{QStringLiteral("--count needs a whole number 1..14")};
        } else if (a == QLatin1String("--base")) {
            c.base = value;
        } else {
            c.host = value;
        }
    }
    if (c.input.tips.isEmpty())
        return Error{QStringLiteral("handover-link needs --tips FILE")};
    return c;
}

Result<QStringList> handOverLinks(const HandOverLinkCommand& command, const HandOverSettings& settings,
                                  const QString& lottoHost, const ProxySettings& proxy,
                                  const HttpFetch& fetch)
{
    auto tips = loadTips(command.input);
    if (!tips)
        return tips.error();
    QString base = command.base;
    if (base.isEmpty()) {
        const auto response = fetch(baseLinkRequest(command.host.isEmpty() ? lottoHost : command.host,
                                                    command.portal, command.count, proxy));
        if (!response)
            return response.error();
        const BaseLinkAnswer answer = interpretBaseLinkAnswer(*response, settings.defaultBaseLink);
        if (answer.kind == BaseLinkAnswer::Kind::Notice)
            return Error{QStringLiteral("the number service sent a notice instead of a link:\n") +
                         decodeLegacyText(answer.notice)};
        base = answer.link;
    }
    BasketInput in;
    in.grid = tips->grid;
    in.tipCount = command.count;
    in.samstag = command.input.samstag;
    in.mittwoch = command.input.mittwoch;
    in.spiel77 = command.input.spiel77;
    in.super6 = command.input.super6;
    in.glueck = command.input.glueck;
    in.losNr = tips->losNr;
    in.portal = command.portal;
    in.partnerReference = settings.partnerReference;
    return basketLinks(base, in);
}

Result<FillScriptCommand> parseFillScriptCommand(const QStringList& args)
{
    FillScriptCommand c;
    for (int i = 0; i < args.size(); ++i) {
        auto shared = sharedOption(args, i, c.input);
        if (!shared)
            return shared.error();
        if (*shared)
            continue;
        const QString& a = args[i];
        if (a != QLatin1String("--template") && a != QLatin1String("--date") && a != QLatin1String("--out"))
            return Error{QStringLiteral("unknown option %1 (see --help)").arg(a)};
        if (i + 1 >= args.size())
            return Error{QStringLiteral("%1 needs a value").arg(a)};
        const QString value = args[++i];
        if (a == QLatin1String("--template")) {
            c.templatePath = value;
        } else if (a == QLatin1String("--out")) {
            c.out = value;
        } else {
            c.date = parseShortDate(value);
            if (!c.date)
                return Error{QStringLiteral("--date: \"%1\" is not a date DD.MM.YYYY").arg(value)};
        }
    }
    if (c.templatePath.isEmpty() || c.input.tips.isEmpty())
        return Error{QStringLiteral("fill-script needs --template FILE and --tips FILE")};
    if (c.input.losNr && !c.input.losNr->isEmpty()) {
        const QString& n = *c.input.losNr;
        if (n.size() != 7 || std::any_of(n.begin(), n.end(), [](QChar ch) { return !ch.isDigit(); }))
            return Error{QStringLiteral("--losnr needs seven digits")};
    }
    return c;
}

Result<FillScriptResult> fillScriptFromCommand(const FillScriptCommand& command, const QString& home,
                                               DayCount today)
{
    auto tips = loadTips(command.input);
    if (!tips)
        return tips.error();
    auto text = readClickScriptTemplate(command.templatePath);
    if (!text)
        return text.error();
    ClickScriptInput in;
    in.grid = tips->grid;
    in.samstag = command.input.samstag;
    in.mittwoch = command.input.mittwoch;
    in.spiel77 = command.input.spiel77;
    in.super6 = command.input.super6;
    in.glueck = command.input.glueck;
    // The dialog's digit fields hold one digit each; a slip number of another
    // length (from an old tip file) leaves them as it can.
    for (int i = 0; i < 7 && i < tips->losNr.size(); ++i)
        in.losDigits[static_cast<size_t>(i)] = tips->losNr.mid(i, 1);
    const DayCount aktDatum = command.date.value_or(today);
    const QString tipFile = QDir::toNativeSeparators(handOverFilePath(home, aktDatum));
    const FilledScript filled = fillClickScript(*text, in, tipFile);
    FillScriptResult out;
    if (filled.tipFileNeeded) {
        if (auto st = writeHandOverFile(home, aktDatum, in.grid, in.losDigits[6].toInt()); !st)
            return st.error();
        out.tipFile = tipFile;
    }
    out.scriptPath = command.out.isEmpty() ? filledScriptPath(home, today) : command.out;
    if (auto st = writeFilledScript(out.scriptPath, filled.text); !st)
        return st.error();
    return out;
}

int handOverLinkMain(const QStringList& args, const QString&)
{
    QTextStream err(stderr);
    auto command = parseHandOverLinkCommand(args);
    if (!command) {
        err << "tippwerk-cli: " << command.error().message << Qt::endl;
        return 1;
    }
    SettingsStore store(SettingsStore::defaultPath());
    (void)store.load(); // no settings file: defaults
    const SettingsStore::Key& key = store.openKey(kLottoKey);
    ProxySettings proxy;
    if (const QString host = stringValue(key, QStringLiteral("ProxyHostEdit")); !host.isEmpty()) {
        auto p = proxyFromEdits(host, stringValue(key, QStringLiteral("ProxyPortEdit")));
        if (!p) {
            err << "tippwerk-cli: " << p.error().message << Qt::endl;
            return 1;
        }
        proxy = *p;
    }
    auto links = handOverLinks(*command, HandOverSettings::load(key), ServiceSettings::load(key).lottoHost,
                               proxy, HttpClient::fetcher());
    if (!links) {
        err << "tippwerk-cli: " << links.error().message << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& link : *links)
        out << link << '\n';
    return 0;
}

int fillScriptMain(const QStringList& args, const QString& home)
{
    QTextStream err(stderr);
    auto command = parseFillScriptCommand(args);
    if (!command) {
        err << "tippwerk-cli: " << command.error().message << Qt::endl;
        return 1;
    }
    auto result = fillScriptFromCommand(*command, home, dayCount(QDate::currentDate()));
    if (!result) {
        err << "tippwerk-cli: " << result.error().message << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << QDir::toNativeSeparators(result->scriptPath) << '\n';
    if (!result->tipFile.isEmpty())
        out << result->tipFile << '\n';
    return 0;
}

} // namespace tw::exchange
