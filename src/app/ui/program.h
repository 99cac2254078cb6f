#pragma once

#include "app/ui/startup.h"
#include "core/http_client.h"
#include "core/settings_store.h"
#include "shell/ui/windows.h"

#include <functional>
#include <memory>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::app::ui {

using tw::shell::ui::TForm1;
using tw::shell::ui::Windows;

// One run of the program: the windows, the settings store and the start-up
// and shutdown sequences hung on the main window's first show and close.
class Program
{
public:
    struct Options
    {
        QString home;           // program folder (resolveHome when empty)
        QString settingsPath;   // settings store file (SettingsStore::defaultPath when empty)
        QString bundledHistory; // draw file installed on a first start (none when empty)
        QString bundledPayouts; // archive export whose payouts a first start stores (none when empty)
        QStringList arguments;  // command line without the program name
        std::function<DayCount()> today; // the clock (the system date when empty)
        // How the number service is reached (the real HTTP client when empty);
        // tests hand in a fetch that answers without a network.
        HttpFetch fetch;
        // Another copy of the program works on this Home: look, but write
        // neither the draw file nor the settings.
        bool readOnly = false;
    };

    // True once every job of the main window running in the background (the
    // start-up's update from the number service, an analysis, a search) has
    // ended, waiting at most timeoutMs.
    bool waitForBackgroundWork(int timeoutMs);

    explicit Program(Options options);
    ~Program();

    TForm1& form() const;
    Windows& windows() const { return *m_windows; }
    SettingsStore& store() { return m_store; }
    const StartupContext& context() const { return m_context; }

    // The defaults of an ordinary start: Home beside the program or in the
    // data folder, the bundled history from the assets.
    static Options defaultOptions(const QStringList& arguments);

private:
    void onFirstShown();
    void onClosing();

    Options m_options;
    SettingsStore m_store;
    // Shown on the status bar once the window is up: the settings file could
    // not be read (and was kept aside, or could not be).
    QString m_settingsNotice;
    std::unique_ptr<Windows> m_windows;
    StartupContext m_context;
};

} // namespace tw::app::ui
