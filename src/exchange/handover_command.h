#pragma once

#include "core/command_line.h"
#include "core/date.h"
#include "core/http_client.h"
#include "core/result.h"
#include "exchange/handover_preparation.h"
#include "exchange/handover_settings.h"

#include <QStringList>

#include <optional>

namespace tw::exchange {

// What both hand-over commands hand on, prepared by the window's rules:
// the tip file's rows with every complete row sorted, and the slip number
// (given digits, or the tip file's number as print::handOverSlipStart
// takes it, a new one from newHandOverSlipNumber).
struct HandOverCommandInput
{
    QString tips;
    DayChoice days;
    GameChoices games;
    std::optional<QString> slipNumber; // --losnr: seven digits as the dialog's fields hold them
};

struct PreparedHandOver
{
    TipGrid grid;
    print::SlipDigits digits{};
};

// Everything the preparation may need besides the command's input; the
// draw file is read only when a new slip number is to be made.
struct HandOverEnvironment
{
    HandOverRules rules;
    std::function<Result<draws::DrawSnapshot>()> history;
    print::RandomSource random;
    print::GlueckChecker* glueck = nullptr;
};
Result<PreparedHandOver> prepareHandOver(const HandOverCommandInput& input, const HandOverEnvironment& env);

// tippwerk-cli handover-link: the basket link or links the online hand-over
// opens. Without --base the base link is asked from the number service at
// --host (default: the lotto host of the settings).
struct HandOverLinkCommand
{
    HandOverCommandInput input;
    QString portal;
    int count = 12;
    QString base;
    QString host;
};

// The link or links as the program would open them. A notice of the number
// service is an error carrying the notice's text.
Result<QStringList> handOverLinks(const HandOverLinkCommand& command, const PreparedHandOver& prepared,
                                  const HandOverSettings& settings, const ProxySettings& proxy,
                                  const HttpFetch& fetch);

// tippwerk-cli fill-script: a filled click script (and the tip file when
// the template asks for it).
struct FillScriptCommand
{
    HandOverCommandInput input;
    QString templatePath;
    std::optional<DayCount> date; // the working date naming the tip file (default today)
    QString out;                  // default Tipps/<today>.vks in the program folder
};

struct FillScriptResult
{
    QString scriptPath;
    QString tipFile; // set when the template asked for it
};
Result<FillScriptResult> fillScriptFromCommand(const FillScriptCommand& command,
                                               const PreparedHandOver& prepared, const QString& home,
                                               DayCount today);

// Both commands with the stored settings, printing to the context's
// streams; the exit code.
int handOverLinkMain(const QStringList& args, const CommandContext& context);
int fillScriptMain(const QStringList& args, const CommandContext& context);

} // namespace tw::exchange
