#pragma once

#include "core/settings_store.h"
#include "core/settings_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tw::exchange {

// The machine-wide half of the registry: a second store file, shared by all
// users. $TIPPWERK_MACHINE_SETTINGS when set (tests), else the system's
// configuration folder.
QString machineSettingsPath();

// The executable's name on this platform, inside its install folder and in
// the folder beside the program.
QString klickwerkExecutableName();       // "Klickwerk" ("Klickwerk.exe" on Windows)
QString klickwerkFolderExecutableName(); // "Klickwerk/klickwerk" ("Klickwerk\klickwerk.exe")

struct KlickwerkLocation
{
    enum class Source { None, Machine, User, ProgramFolder };
    Source source = Source::None;
    QString path; // the candidate, empty for Source::None
    bool exists = false;
};

// Where the automation program is: the install folder stored for the local
// machine, else the one stored for the current user, else the folder beside
// the program (cut after the first "VORLANZ" and its separator when the
// program folder lies inside such a folder). The folder candidate counts only
// when the file exists; a stored install folder decides even when the file
// is gone, so a broken install leads to the install question.
KlickwerkLocation locateKlickwerk(const SettingsStore* machine, const SettingsStore& user,
                                  const QString& home);

// The values of the script choice under the current user's key.
struct ClickScriptValues
{
    QString script;  // template path
    QString number1; // parameter ZAHL1
    QString text1;   // parameter TEXT1
    QString number2; // parameter ZAHL2
    QString text2;   // parameter TEXT2
    bool operator==(const ClickScriptValues&) const = default;
};
// Missing values are empty; a missing template is Home/Script/Tippportal_lotto.vks.
ClickScriptValues loadClickScriptValues(const SettingsStore::Key& key, const QString& home);
void saveClickScriptValues(SettingsStore::Key& key, const ClickScriptValues& values);

// The automation program is started with "START", the filled script and the
// four parameters, each one argument of its own: no shell ever sees them, so
// no field can change what is run.
struct KlickwerkCommand
{
    QString program;
    QStringList arguments;
};
KlickwerkCommand klickwerkCommand(const QString& executable, const QString& scriptPath,
                                  const ClickScriptValues& values);

// Starts a program without waiting for it and without a shell.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool startDetachedProgram(const QString& program, const QStringList& arguments);

// The question when the automation program is missing.
inline const QString kInstallQuestion = QStringLiteral("Vorlanzs Abgabehelfer installieren?");
inline const QString kInstallTitle = QStringLiteral("Abgabehelfer jetzt installieren?");
// Set-up download on the maker's web host (the host of "lotto/" and "scripts/").
QString klickwerkDownloadUrl(const QString& lottoHost);

} // namespace tw::exchange
