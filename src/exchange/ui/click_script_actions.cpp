#include "exchange/ui/click_script_actions.h"

#include "core/program_texts.h"
#include "exchange/script_update.h"
#include "exchange/ui/script_choice_dialog.h"
#include "shell/ui/dialogs.h"

#include <QApplication>
#include <QDir>

namespace tw::exchange::ui {

ClickScriptHandOverOutcome AutoWebScript(ClickScriptWindowContext& ctx,
                                         const ClickScriptHandOverParams& params)
{
    ClickScriptHandOverHooks hooks;
    hooks.choose = [&](const ClickScriptValues& stored) -> std::optional<ClickScriptValues> {
        TVKSForm& form = *ctx.form;
        form.setHome(params.home);
        form.setValues(stored);
        form.setScriptUpdater([&](const QString& path) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            updateClickScript(path, params.lottoHost, ctx.proxy, ctx.fetch);
            QApplication::restoreOverrideCursor();
        });
        const int result = ctx.runDialog ? ctx.runDialog(form) : form.exec();
        if (result != QDialog::Accepted)
            return std::nullopt;
        return form.values();
    };
    hooks.askInstall = [&] { return tw::ui::askYesNo(ctx.parent, kInstallQuestion, kInstallTitle); };
    hooks.open = [&](const QUrl& url) { return tw::ui::showWebAddress(ctx.parent, url); };
    hooks.start = ctx.start;

    SettingsStore none;
    const ClickScriptHandOverOutcome out =
        runClickScriptHandOver(params, ctx.machine, ctx.user ? *ctx.user : none, hooks);
    if (out.end == ClickScriptHandOverOutcome::End::Failed)
        tw::ui::showError(ctx.parent, out.error);
    // The filled script is written either way; the user can start it by hand.
    if (out.end == ClickScriptHandOverOutcome::End::Started && !out.started)
        tw::ui::showError(ctx.parent, uiText("handover.not_started")
                                          .arg(QDir::toNativeSeparators(out.command.program),
                                               QDir::toNativeSeparators(out.scriptPath)));
    return out;
}

} // namespace tw::exchange::ui
