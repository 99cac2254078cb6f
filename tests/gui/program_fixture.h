#pragma once

// The whole program as the GUI tests start it: one run on a temporary Home,
// with a pinned clock and no network, shown and through its start-up
// sequence before a test looks.
#include "app/ui/program.h"
#include "app/ui/windows.h"
#include "core/date.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace tw::test {

// What a first start finds to install beside the draw file it lacks.
enum class Bundled {
    Nothing,           // a test writes its own draw file, or wants none
    History,           // the real draw history of the assets
    HistoryAndPayouts, // and the official payouts
};

// Where a test program keeps its settings: under its Home.
inline QString programSettingsPath(const TempHome& home)
{
    return home.file(QStringLiteral("config/settings.reg"));
}

// The options of a test program on `home`: its settings under Home, today
// pinned, and no network (every request fails at once, so the update at
// start-up ends before the test looks; a test that runs a service hands in
// a fetch of its own or clears it for the real client).
inline app::ui::Program::Options programOptions(const TempHome& home, DayCount today,
                                                Bundled bundled = Bundled::History)
{
    app::ui::Program::Options o;
    o.home = home.path();
    o.settingsPath = programSettingsPath(home);
    if (bundled != Bundled::Nothing)
        o.bundledHistory = QDir(assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled"));
    if (bundled == Bundled::HistoryAndPayouts)
        o.bundledPayouts = QDir(assetDir()).filePath(QStringLiteral("Quoten.csv.bundled"));
    o.today = [today] { return today; };
    o.fetch = [](const HttpRequest&) -> Result<HttpResponse> { return Error{QStringLiteral("offline")}; };
    return o;
}

// Shows the main window and lets the start-up sequence run from the event
// loop: the first show handled, and the work it set going in the background
// (the update from the number service) ended.
inline ::testing::AssertionResult startUp(app::ui::Program& program, int timeoutMs = 10000)
{
    QSignalSpy shown(&program.form(), &shell::ui::TForm1::firstShown);
    program.form().show();
    if (shown.isEmpty() && !shown.wait(timeoutMs))
        return ::testing::AssertionFailure() << "the main window's first show was never handled";
    if (!program.waitForBackgroundWork(timeoutMs))
        return ::testing::AssertionFailure() << "the start-up's background work did not end";
    return ::testing::AssertionSuccess();
}

// A fixture holding one program on a temporary Home. The program ends
// before the test's dialogs are uninstalled, so its windows never reach a
// dialog seam that is gone.
class ProgramTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        program.reset();
        tw::ui::setDialogs(nullptr);
    }

    // Installs `dialogs` (the program's message boxes and file dialogs),
    // makes the program from `options` and starts it up.
    void startProgram(tw::ui::Dialogs* dialogs, app::ui::Program::Options options)
    {
        tw::ui::setDialogs(dialogs);
        program = std::make_unique<app::ui::Program>(std::move(options));
        ASSERT_TRUE(startUp(*program));
    }

    shell::ui::TForm1& form() const { return program->form(); }
    shell::ui::Windows& windows() const { return program->windows(); }
    QString settingsPath() const { return programSettingsPath(home); }

    TempHome home;
    std::unique_ptr<app::ui::Program> program;
};

// A fixture holding the program's windows without a run of the program: no
// settings store, no start-up sequence; Home is a temporary folder. The
// windows go before the test's dialogs are uninstalled.
class WindowsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        windows.reset();
        tw::ui::setDialogs(nullptr);
    }

    // Installs `dialogs` (none: the real ones are never reached) and creates
    // the windows in program order with Home on the temporary folder.
    void createWindows(tw::ui::Dialogs* dialogs)
    {
        tw::ui::setDialogs(dialogs);
        windows = app::ui::createWindows();
        form().f.Home = home.path() + QLatin1Char('/');
    }
    // Shows the main window as a start does, without the start-up sequence.
    void showMainWindow()
    {
        form().show();
        QCoreApplication::processEvents();
    }

    shell::ui::TForm1& form() const { return *windows->form1; }

    TempHome home;
    std::unique_ptr<shell::ui::Windows> windows;
};

} // namespace tw::test
