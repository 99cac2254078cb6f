#include "exchange/click_script_handover.h"

#include "exchange/tip_file.h"

#include <QDir>

namespace tw::exchange {

ClickScriptHandOverOutcome runClickScriptHandOver(const ClickScriptHandOverParams& params,
                                                  const SettingsStore* machine, SettingsStore& user,
                                                  const ClickScriptHandOverHooks& hooks)
{
    ClickScriptHandOverOutcome out;
    out.location = locateKlickwerk(machine, user, params.home);
    if (!out.location.exists) {
        out.end = ClickScriptHandOverOutcome::End::InstallAsked;
        if (hooks.askInstall && hooks.askInstall()) {
            out.installOpened = hooks.open && hooks.open(QUrl(klickwerkDownloadUrl(params.lottoHost)));
        }
        return out;
    }

    SettingsStore::Key& key = user.openKey(kKlickmeisterKey);
    const auto chosen = hooks.choose(loadClickScriptValues(key, params.home));
    if (!chosen) {
        out.end = ClickScriptHandOverOutcome::End::Cancelled;
        return out;
    }
    saveClickScriptValues(key, *chosen);
    if (!user.path().isEmpty())
        (void)user.save(); // like a registry write: a failure stops nothing

    const auto templateText = readClickScriptTemplate(chosen->script);
    if (!templateText) {
        out.error = templateText.error().message;
        return out;
    }
    const QString tipFile = QDir::toNativeSeparators(handOverFilePath(params.home, params.workingDate));
    const FilledScript filled = fillClickScript(*templateText, params.input, tipFile);
    if (filled.tipFileNeeded) {
        // The tip file is written silently, as every hand-over file is.
        const int superzahl = params.input.losDigits[6].toInt();
        (void)writeHandOverFile(params.home, params.workingDate, params.input.grid, superzahl);
        out.tipFile = tipFile;
    }
    out.scriptPath = filledScriptPath(params.home, params.today);
    if (auto st = writeFilledScript(out.scriptPath, filled.text); !st) {
        out.error = st.error().message;
        return out;
    }
    out.command = klickwerkCommand(out.location.path, out.scriptPath, *chosen);
    out.started = hooks.start && hooks.start(out.command.program, out.command.arguments);
    out.end = ClickScriptHandOverOutcome::End::Started;
    return out;
}

} // namespace tw::exchange
