#pragma once

#include "core/http_client.h"
#include "core/settings_store.h"
#include "exchange/click_script_handover.h"

#include <functional>

class QWidget;

namespace tw::exchange::ui {

class TVKSForm;

// What the click-script hand-over takes from the program besides the tips.
struct ClickScriptWindowContext
{
    QWidget* parent = nullptr;
    TVKSForm* form = nullptr;
    SettingsStore* user = nullptr;          // the current user's settings
    const SettingsStore* machine = nullptr; // the machine-wide ones, when readable
    ProxySettings proxy;
    HttpFetch fetch = HttpClient::fetcher(); // the script update
    std::function<int(TVKSForm&)> runDialog; // modal show; exec() when empty
    ProgramStarter start = startDetachedProgram;
};

// AutoWebScript: the hand-over of target 2 with the script choice window,
// the install question and the error of a template that cannot be read.
ClickScriptHandOverOutcome AutoWebScript(ClickScriptWindowContext& ctx,
                                         const ClickScriptHandOverParams& params);

} // namespace tw::exchange::ui
