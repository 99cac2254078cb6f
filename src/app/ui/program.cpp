#include "app/ui/program.h"

#include "app/ui/windows.h"

#include "shell/languages.h"

#include "core/background_job.h"
#include "core/home.h"
#include "core/program_texts.h"
#include "draws/ui/draw_database_actions.h"
#include "exchange/ui/online_handover_actions.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace tw::app::ui {

using namespace tw::shell;
using namespace tw::shell::ui;

Program::Options Program::defaultOptions(const QStringList& arguments)
{
    Options o;
    const QString exeDir = QCoreApplication::applicationDirPath();
    o.home = resolveHome(exeDir);
    o.settingsPath = SettingsStore::defaultPath();
    o.bundledHistory = firstStartHistory(exeDir, o.home);
    o.bundledPayouts = firstStartPayouts(exeDir, o.home);
    o.arguments = arguments;
    return o;
}

Program::Program(Options options) : m_options(std::move(options))
{
    if (m_options.home.isEmpty())
        m_options.home = resolveHome(QCoreApplication::applicationDirPath());
    m_options.home = withTrailingSeparator(m_options.home);
    if (m_options.settingsPath.isEmpty())
        m_options.settingsPath = SettingsStore::defaultPath();
    if (!m_options.today)
        m_options.today = [] { return dayCount(QDate::currentDate()); };

    // The program starts German, Qt's own dialogs with it; the stored
    // language switches both at start-up.
    useQtTranslations(QLocale(QString::fromLatin1(kLanguages[0].locale)));
    m_store = SettingsStore(m_options.settingsPath);
    const Status loaded = m_store.load();
    // A file that is no settings file is never overwritten unseen: it goes
    // aside before the defaults can be written over it.
    if (m_store.unreadable()) {
        const QString file = QDir::toNativeSeparators(m_options.settingsPath);
        const auto kept = m_store.keepUnreadableAside();
        m_settingsNotice = kept ? uiText("settings.kept_aside").arg(file, QDir::toNativeSeparators(*kept))
                                : uiText("settings.not_kept_aside").arg(file, kept.error().message);
    }

    m_windows = createWindows();
    TForm1& f = *m_windows->form1;
    f.f.Home = m_options.home;
    m_windows->store = &m_store;
    m_windows->today = m_options.today;
    // The update asks for every draw day up to this clock's today.
    if (auto* draws = f.findChild<tw::draws::ui::DrawDatabaseActions*>())
        draws->setClock(m_options.today);

    m_context.form1 = &f;
    m_context.fields = &f.f;
    m_context.form5 = m_windows->form5Widget();
    m_context.form8 = m_windows->form8;
    m_context.print = m_windows->form5;
    m_context.store = &m_store;
    m_context.ops = &f.ops;
    m_context.home = m_options.home;
    m_context.bundledHistory = m_options.bundledHistory;
    m_context.bundledPayouts = m_options.bundledPayouts;
    m_context.arguments = m_options.arguments;
    m_context.readOnly = m_options.readOnly;
    if (m_options.readOnly) {
        if (auto* draws = f.findChild<draws::ui::DrawDatabaseActions*>())
            draws->setReadOnly(true);
        f.setWindowTitle(f.windowTitle() + QStringLiteral(" ") + uiText("instance.read_only_title"));
    }
    if (!loaded)
        m_context.notices << loaded.error().message;

    if (m_options.fetch)
        if (auto* update = f.findChild<draws::ui::DrawDatabaseActions*>())
            update->setFetch(m_options.fetch);

    QObject::connect(&f, &TForm1::firstShown, &f, [this] { onFirstShown(); });
    QObject::connect(&f, &TForm1::closing, &f, [this] { onClosing(); });
    // The hand-over's days, cost and file names follow this clock's today.
    if (auto* handOver = f.findChild<tw::exchange::ui::OnlineHandOverActions*>())
        handOver->setClock(m_options.today);
}

Program::~Program() = default;

bool Program::waitForBackgroundWork(int timeoutMs)
{
    const auto anyRunning = [this] {
        const QList<BackgroundJob*> jobs = form().findChildren<BackgroundJob*>();
        return std::any_of(jobs.begin(), jobs.end(), [](const BackgroundJob* job) { return job->running(); });
    };
    QDeadlineTimer deadline(timeoutMs);
    while (anyRunning()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    return true;
}

TForm1& Program::form() const
{
    return *m_windows->form1;
}

void Program::onFirstShown()
{
    m_context.today = m_options.today();
    runStartup(m_context);
    if (!m_settingsNotice.isEmpty()) {
        form().setStatusPanel(1, m_settingsNotice);
        // The start-up update reports on the same panel when it ends; the
        // notice stays in front of its text rather than vanish unread.
        auto* update = form().findChild<draws::ui::DrawDatabaseActions*>();
        if (update && update->job().running())
            QObject::connect(
                &update->job(), &BackgroundJob::finished, &form(),
                [this] {
                    if (form().statusPanel(1) != m_settingsNotice)
                        form().prefixStatusPanel(m_settingsNotice);
                },
                Qt::SingleShotConnection);
    }
    for (const QString& notice : std::as_const(m_context.notices))
        tw::ui::showError(&form(), notice);
    m_context.notices.clear();
    if (m_context.closeRequested)
        QTimer::singleShot(0, &form(), [this] { form().close(); });
}

void Program::onClosing()
{
    saveSettingsAtClose(m_context, form().isNormalState());
}

} // namespace tw::app::ui
