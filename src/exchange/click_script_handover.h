#pragma once

#include "core/date.h"
#include "core/http_client.h"
#include "core/settings_store.h"
#include "exchange/click_script.h"
#include "exchange/klickwerk.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace tw::exchange {

struct ClickScriptHandOverParams
{
    QString home;
    QString lottoHost;        // the maker's web host: set-up download
    DayCount workingDate = 0; // names the tip file
    DayCount today = 0;       // names the filled script
    ClickScriptInput input;
};

struct ClickScriptHandOverHooks
{
    // The script choice window, filled with the stored values; nullopt when
    // the user cancels. The window runs the script update on OK itself.
    std::function<std::optional<ClickScriptValues>(const ClickScriptValues&)> choose;
    // "Vorlanzs Abgabehelfer installieren?" (Yes/No).
    std::function<bool()> askInstall;
    std::function<bool(const QUrl&)> open; // the browser
    ProgramStarter start = startDetachedProgram;
};

struct ClickScriptHandOverOutcome
{
    enum class End {
        Started,      // the filled script went to the automation program
        Cancelled,    // the script choice was cancelled
        InstallAsked, // the program is missing; `installOpened` when the user said yes
        Failed,       // `error` is to be shown
    };
    End end = End::Failed;
    KlickwerkLocation location;
    bool installOpened = false;
    QString scriptPath; // the filled script
    QString tipFile;    // set when the template asked for it
    KlickwerkCommand command;
    bool started = false; // what the system reported; the window says so when it did not start
    QString error;
};

// AutoWebScript: locate the automation program, let the user choose the
// template and its parameters (stored back for the current user and saved at
// once), fill the template, write the tip file when it is asked for, save
// the filled script and start the program with it.
ClickScriptHandOverOutcome runClickScriptHandOver(const ClickScriptHandOverParams& params,
                                                  const SettingsStore* machine, SettingsStore& user,
                                                  const ClickScriptHandOverHooks& hooks);

} // namespace tw::exchange
