#pragma once

#include "core/date.h"
#include "core/http_client.h"
#include "core/service_settings.h"
#include "exchange/handover_settings.h"
#include "exchange/klickwerk.h"
#include "exchange/online_handover.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

namespace tw::shell::ui {
class TForm1;
}
namespace tw::print {
class ServiceGlueckChecker;
}
namespace tw::print::ui {
class TForm5;
}

namespace tw::exchange::ui {

class TVKSForm;

// The online hand-over in the main window: "Warenkorb", the hidden "Tipp
// &abgeben" and the menu item "Ab&geben" (Ctrl+G) switch the print settings
// window to its hand-over variant, prepare the slip number, run the print
// operation (which shows the window) and, when the window is left with the
// hand-over result, hand the tips to the chosen target.
class OnlineHandOverActions : public QObject
{
    Q_OBJECT
public:
    explicit OnlineHandOverActions(shell::ui::TForm1& form);
    ~OnlineHandOverActions() override;
    // Creates the actions as a child of the form and connects its controls.
    static OnlineHandOverActions* install(shell::ui::TForm1& form);

    // The program's clock: the cost, the days, "Extra" and the filled
    // script's name depend on today.
    void setClock(std::function<DayCount()> today) { m_today = std::move(today); }
    // Pause between the two links of more than twelve tips.
    void setSecondLinkDelay(int ms) { m_secondLinkDelayMs = ms; }
    // The modal show of the print settings window and of the script choice
    // (exec() when empty), and how the automation program is started.
    void setRunDialog(std::function<int(print::ui::TForm5&)> run) { m_runDialog = std::move(run); }
    void setRunScriptDialog(std::function<int(TVKSForm&)> run) { m_runScriptDialog = std::move(run); }
    void setProgramStarter(ProgramStarter start) { m_start = std::move(start); }

    // Handler of Warenkorb, OnlineTipp and the menu item Abgeben1.
    void startOnlineHandOver();
    // The print settings window left with its hand-over result: the tips
    // go to the target it names.
    void handOverTips();

    // What the last basket hand-over ended with.
    const BasketHandOverOutcome& lastBasket() const { return m_lastBasket; }

private:
    // Steps before the window opens; false when the typed slip number
    // cannot stand (the error is shown).
    bool prepareSlipNumber(print::ui::TForm5& d);
    // The Superzahl frequency (true) or outstanding counts over the
    // statistics window: the window's Superzahl chart when it is installed,
    // else counted here the same way.
    std::array<double, 10> superzahlChart(bool frequency) const;
    void writeTipFile(print::ui::TForm5& d);
    void handOverToBasket(print::ui::TForm5& d);
    void handOverToClickScript(print::ui::TForm5& d);
    void saveSlipValues(print::ui::TForm5& d);
    void waitResponsive(int ms);

    HandOverSettings handOverSettings() const;
    QString serviceHost(const char* edit, QString ServiceSettings::*stored) const;
    QString numbersHost() const;
    // The program's settings store (none while the windows are built alone).
    SettingsStore* store() const;
    QString lottoHost() const;
    bool proxy(ProxySettings& out);

    shell::ui::TForm1& m_form;
    std::function<DayCount()> m_today;
    int m_secondLinkDelayMs = kSecondLinkDelayMs;
    std::function<int(print::ui::TForm5&)> m_runDialog;
    std::function<int(TVKSForm&)> m_runScriptDialog;
    ProgramStarter m_start = startDetachedProgram;
    bool m_running = false;
    BasketHandOverOutcome m_lastBasket;
    std::unique_ptr<print::ServiceGlueckChecker> m_glueck;
};

} // namespace tw::exchange::ui
