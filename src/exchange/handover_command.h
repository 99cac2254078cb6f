#pragma once

#include "core/date.h"
#include "core/http_client.h"
#include "core/result.h"
#include "exchange/basket_link.h"
#include "exchange/click_script.h"
#include "exchange/handover_settings.h"

#include <QStringList>

#include <optional>

namespace tw::exchange {

// Options shared by the hand-over commands: the tip file and what the print
// dialog would hold.
//   --tips FILE        a tip file of any layout (saved, older or hand-over)
//   --days LIST        sa, mi, "sa,mi" or none (default none)
//   --games LIST       any of spiel77, super6, glueck, comma-separated
//   --losnr DIGITS     the slip number (default: the one in the tip file)
struct HandOverCommandInput
{
    QString tips;
    bool samstag = false;
    bool mittwoch = false;
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
    std::optional<QString> losNr;
};

// tippwerk-cli handover-link --tips FILE [--days ...] [--games ...] [--losnr N]
//   [--portal Lottoland|Lottohelden] [--count N] [--base URL] [--host URL]
// Without --base the base link is asked from the number service at --host
// (default: the lotto host of the settings).
struct HandOverLinkCommand
{
    HandOverCommandInput input;
    QString portal = kDefaultPortal;
    int count = 12;
    QString base;
    QString host;
};
Result<HandOverLinkCommand> parseHandOverLinkCommand(const QStringList& args);

// The link or links as the program would open them. A notice of the number
// service is an error carrying the notice's text.
Result<QStringList> handOverLinks(const HandOverLinkCommand& command, const HandOverSettings& settings,
                                  const QString& lottoHost, const ProxySettings& proxy,
                                  const HttpFetch& fetch);

// tippwerk-cli fill-script --template FILE --tips FILE [--days ...] [--games ...]
//   [--losnr N] [--date DD.MM.YYYY] [--out FILE]
// --date is the working date naming the tip file (default today); --out
// defaults to Tipps/<today>.vks in the program folder.
struct FillScriptCommand
{
    HandOverCommandInput input;
    QString templatePath;
    std::optional<DayCount> date;
    QString out;
};
Result<FillScriptCommand> parseFillScriptCommand(const QStringList& args);

struct FillScriptResult
{
    QString scriptPath;
    QString tipFile; // set when the template asked for it
};
// Fills the template and writes the script (and the tip file into
// home/Tipps when the template asks for it).
Result<FillScriptResult> fillScriptFromCommand(const FillScriptCommand& command, const QString& home,
                                               DayCount today);

// Both commands with the program's settings, printing to stdout and stderr;
// the exit code.
int handOverLinkMain(const QStringList& args, const QString& home);
int fillScriptMain(const QStringList& args, const QString& home);

} // namespace tw::exchange
