#pragma once

#include <optional>

#include "core/settings_store.h"
#include "shell/form_fields.h"
#include "shell/ui/operations.h"
#include "shell/ui/print_settings_access.h"

#include <QColor>
#include <QFont>
#include <QStringList>

class QWidget;

namespace tw::app::ui {

using tw::shell::FormFields;
using tw::shell::ui::Operations;
using tw::shell::ui::PrintSettingsAccess;
using tw::shell::ui::StoredPrinterSettings;

struct StartupContext
{
    QWidget* form1 = nullptr; // main window (controls found by objectName)
    FormFields* fields = nullptr;
    QWidget* form5 = nullptr; // print settings window
    QWidget* form8 = nullptr; // slip positioning window
    PrintSettingsAccess* print = nullptr;
    SettingsStore* store = nullptr;
    Operations* ops = nullptr;
    DayCount today = 0;
    QString home;           // resolved program folder, trailing separator
    QString bundledHistory; // path of the bundled draw file, may be empty
    QString bundledPayouts; // path of the bundled archive export, may be empty
    QStringList arguments;  // command-line arguments without the program
    // Another copy of the program owns the Home: no update, no draw file
    // written at start, no settings written at close.
    bool readOnly = false;
    // Set by start-up when a command-line print asks the window to close.
    bool closeRequested = false;
    // Problems worth telling the user (a draw file that could not be migrated ...).
    QStringList notices;
};

// Loads every persisted setting into the controls and fields and runs the
// start-up sequence of the main window (first show). The values and their
// order come from the settings table, one reader per group.
void runStartup(StartupContext& ctx);
// Writes every setting of the table that the close writes (main window
// closing) and saves the store.
void saveSettingsAtClose(StartupContext& ctx, bool normalWindowState);

} // namespace tw::app::ui
