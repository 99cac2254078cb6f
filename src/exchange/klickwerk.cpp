#include "exchange/klickwerk.h"

#include "core/service_settings.h"
#include "exchange/click_script.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace tw::exchange {

namespace {

// The stored install folder, when the key names one. A key without a path
// (the current user's key is created by every hand-over to keep the script
// choice) does not count, or the folder rule could never be used twice.
std::optional<QString> storedInstallFolder(const SettingsStore& store)
{
    if (!store.hasKey(kKlickmeisterKey) || !store.hasKey(kKlickmeisterSettingsKey))
        return std::nullopt;
    // openKey would create the key; the store is const, so read a copy.
    SettingsStore copy = store;
    const QString folder =
        settings::valueOrFallback(copy.openKey(kKlickmeisterSettingsKey),
                                  settings::at(kKlickwerkFolderValue, kKlickmeisterSettingsKey))
            .toString();
    if (folder.trimmed().isEmpty())
        return std::nullopt;
    return folder;
}

struct ScriptValue
{
    const QString& name;
    QString ClickScriptValues::*text;
};

const ScriptValue kScriptValues[] = {
    {kClickScriptValue, &ClickScriptValues::script}, {kScriptNumber1Value, &ClickScriptValues::number1},
    {kScriptText1Value, &ClickScriptValues::text1},  {kScriptNumber2Value, &ClickScriptValues::number2},
    {kScriptText2Value, &ClickScriptValues::text2},
};

} // namespace

QString machineSettingsPath()
{
    const QString overridden =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TIPPWERK_MACHINE_SETTINGS"));
    if (!overridden.isEmpty())
        return overridden;
    return QStringLiteral("/etc/xdg/Tippwerk/settings.reg");
}

QString klickwerkExecutableName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Klickwerk.exe");
#else
    return QStringLiteral("Klickwerk");
#endif
}

QString klickwerkFolderExecutableName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Klickwerk\\klickwerk.exe");
#else
    return QStringLiteral("Klickwerk/klickwerk");
#endif
}

KlickwerkLocation locateKlickwerk(const SettingsStore* machine, const SettingsStore& user,
                                  const QString& home)
{
    KlickwerkLocation out;
    auto stored = [&](const SettingsStore& store, KlickwerkLocation::Source source) {
        const auto folder = storedInstallFolder(store);
        if (!folder)
            return false;
        out.source = source;
        out.path = QDir::toNativeSeparators(QDir(*folder).filePath(klickwerkExecutableName()));
        out.exists = QFileInfo(out.path).isFile();
        return true;
    };
    if (machine && stored(*machine, KlickwerkLocation::Source::Machine))
        return out;
    if (stored(user, KlickwerkLocation::Source::User))
        return out;

    // Copies installed side by side share a maker's folder: ".../VORLANZ/Tippwerk"
    // beside ".../VORLANZ/Klickwerk". The search ignores case, but the cut keeps
    // the folder's own spelling, which matters on case-sensitive file systems.
    QString base = QDir::toNativeSeparators(home);
    const qsizetype hit = base.indexOf(QLatin1String("VORLANZ"), 0, Qt::CaseInsensitive);
    if (hit >= 0)
        base = base.left(hit + 8);
    else if (!base.isEmpty() && !base.endsWith(QDir::separator()))
        base += QDir::separator();
    const QString candidate = base + klickwerkFolderExecutableName();
    if (QFileInfo(candidate).isFile()) {
        out.source = KlickwerkLocation::Source::ProgramFolder;
        out.path = candidate;
        out.exists = true;
    }
    return out;
}

ClickScriptValues loadClickScriptValues(const SettingsStore::Key& key, const QString& home)
{
    ClickScriptValues v;
    // A value of another kind reads as empty; only a missing template is the default.
    for (const ScriptValue& s : kScriptValues)
        v.*s.text = settings::valueOrFallback(key, settings::at(s.name, kKlickmeisterKey)).toString();
    if (!key.exists(kClickScriptValue))
        v.script = defaultClickScriptPath(home);
    return v;
}

void saveClickScriptValues(SettingsStore::Key& key, const ClickScriptValues& values)
{
    for (const ScriptValue& s : kScriptValues)
        settings::write(key, settings::at(s.name, kKlickmeisterKey), values.*s.text);
}

KlickwerkCommand klickwerkCommand(const QString& executable, const QString& scriptPath,
                                  const ClickScriptValues& values)
{
    return {
        executable,
        {QStringLiteral("START"), scriptPath, values.number1, values.text1, values.number2, values.text2}};
}

bool startDetachedProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments, QString());
}

QString klickwerkDownloadUrl(const QString& lottoHost)
{
    return serviceUrl(lottoHost, QStringLiteral("dateien/klickwerkp.exe"));
}

} // namespace tw::exchange
