// The update, the new database, the rebuild, the upload and the day files as
// the window runs them: real buttons, the real HTTP client and the stand-in
// number service on a free loopback port.
#include "gui/draw_window_support.h"

#include "app/ui/windows.h"
#include "core/background_job.h"
#include "draws/draw_rebuild.h"
#include "draws/draw_update.h"
#include "draws/service_process.h"
#include "draws/ui/draw_database_actions.h"
#include "draws/ui/service_host_edits.h"
#include "evaluation/draw_search.h"
#include "gui/program_fixture.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

using namespace tw;
using namespace tw::draws;
using namespace tw::test;
using tw::shell::ui::TForm1;
namespace dui = tw::draws::ui;

namespace {

const DayCount kSat0510 = dayCount(2019, 10, 5);
const DayCount kWed0910 = dayCount(2019, 10, 9);
const DayCount kSat1210 = dayCount(2019, 10, 12);
const DayCount kSun1310 = dayCount(2019, 10, 13);

class UpdateWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(bundledDraws().size(), 6000u) << "bundled history missing";
        windows = app::ui::createWindows();
        form = windows->form1;
        form->f.Home = home.path() + QLatin1Char('/');
        actions = form->findChild<dui::DrawDatabaseActions*>();
        ASSERT_NE(actions, nullptr);
        actions->setFetch(fetch.fetch());
        actions->setClock([] { return kSun1310; });
        form->ops.showPickedDrawAndCheck = [this] { searchedAt.push_back(picker()); };
        form->show();
    }
    void TearDown() override
    {
        windows.reset(); // waits for a job still running
        tw::ui::setDialogs(nullptr);
    }

    QString localFile() const { return home.file(kDrawFileName); }
    void writeLocal(const std::vector<DrawRecord>& records)
    {
        ASSERT_TRUE(writeDrawFile(localFile(), records));
    }

    // Starts the service on `records` and points the numbers and statistics hosts at it.
    void startService(const std::vector<DrawRecord>& records, const QStringList& extra = {})
    {
        const QString path = home.file(QStringLiteral("service.dat"));
        ASSERT_TRUE(writeDrawFile(path, records));
        service = std::make_unique<ServiceProcess>(QStringList{QStringLiteral("--draws"), path} + extra);
        ASSERT_TRUE(service->running()) << service->errors();
        setHosts(service->url());
    }
    void setHosts(const QString& url)
    {
        edit(dui::kNumbersHostEdit)->setText(url);
        edit(dui::kStatisticsHostEdit)->setText(url);
    }

    QLineEdit* edit(const QString& name) const { return form->ctl<QLineEdit>(name); }
    QAbstractButton* button(const char* name) const
    {
        return form->ctl<QAbstractButton>(QString::fromLatin1(name));
    }
    DayCount picker() const
    {
        return dayCount(form->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->date());
    }
    bool idle() const { return !actions->job().running(); }

    // Holds the request number `n` in flight until `released` is given.
    struct HeldRequest
    {
        std::atomic<bool> inFlight{false};
        std::binary_semaphore released{0};
    };
    void holdRequest(HeldRequest& held, int n)
    {
        fetch.beforeAnswer = [&held, n](int asked) {
            if (asked != n)
                return;
            held.inFlight = true;
            (void)held.released.try_acquire_for(std::chrono::seconds(10));
        };
    }

    // Runs a handler and waits for its job to end.
    void run(const std::function<void()>& trigger)
    {
        trigger();
        ASSERT_TRUE(waitUntil([this] { return idle(); })) << "the job did not end";
    }

    // The window after any job: buttons usable again, no stop button, no bar.
    void expectRestored() const
    {
        for (const char* name : {"BitBtn1", "SpeedButton10", "BitBtn8", "BitBtn6", "BitBtn2", "Button7"})
            EXPECT_TRUE(button(name)->isEnabled()) << name;
        EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Aktualisieren1"))->isEnabled());
        EXPECT_TRUE(button("SpeedButton8")->isHidden());
        EXPECT_FALSE(form->progressBar()->isVisible());
    }

    // The draw the search shows after the update: the newest stored one.
    DayCount shownAfterUpdate() const
    {
        if (searchedAt.empty())
            return 0;
        auto search = evaluation::searchDrawFile(localFile(), searchedAt.back());
        return search && search->shown() ? search->display.day : 0;
    }

    TempHome home;
    DialogsInstalled answering;
    RecordingFetch fetch;
    std::unique_ptr<ServiceProcess> service;
    std::vector<DayCount> searchedAt;
    std::unique_ptr<shell::ui::Windows> windows; // last: goes first, before the service
    TForm1* form = nullptr;
    dui::DrawDatabaseActions* actions = nullptr;
};

} // namespace

// Every way of starting the update catches a truncated file up, one request
// per draw day, and ends with the newest draw shown.
TEST_F(UpdateWindow, EveryTriggerCatchesTheFileUp)
{
    startService(bundledDraws());
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"BitBtn1", [this] { button("BitBtn1")->click(); }},
        {"SpeedButton10", [this] { button("SpeedButton10")->click(); }},
        {"menu Aktualisieren",
         [this] { form->findChild<QAction*>(QStringLiteral("Aktualisieren1"))->trigger(); }},
        {"start-up entry", [this] { form->ops.updateDraws(); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        writeLocal(drawsUpTo(kSat0510));
        const auto askedBefore = fetch.asked().size();
        searchedAt.clear();
        run(trigger);
        EXPECT_EQ(fetch.asked().mid(askedBefore), (QStringList{"20191009", "20191012"}));
        EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat1210));
        EXPECT_EQ(form->statusPanel(0), "2 Ziehungen ergänzt") << "how many draws came, not bytes";
        EXPECT_EQ(form->statusPanel(1), kNoWarrantyText);
        EXPECT_EQ(form->f.workingDate, kSat1210);
        ASSERT_EQ(searchedAt.size(), 1u) << "the draw search runs once, at the end";
        EXPECT_EQ(shownAfterUpdate(), kSat1210);
        EXPECT_TRUE(answering.dialogs.shown.empty());
        expectRestored();
    }
}

// The window stays usable while the update runs: the stop button is shown and
// can be clicked; the update ends before its next request and keeps what it
// stored.
TEST_F(UpdateWindow, StopButtonEndsTheUpdateBeforeTheNextRequest)
{
    startService(bundledDraws());
    writeLocal(drawsUpTo(dayCount(2019, 6, 1)));
    HeldRequest second;
    holdRequest(second, 2);

    button("BitBtn1")->click();
    ASSERT_TRUE(waitUntil([&] { return second.inFlight.load(); }));
    EXPECT_FALSE(button("SpeedButton8")->isHidden()) << "the stop button is shown";
    EXPECT_FALSE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn8")->isEnabled()) << "entry would write the file under the update";
    EXPECT_FALSE(button("BitBtn6")->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return form->progressBar()->isVisible(); }));
    button("SpeedButton8")->click();
    EXPECT_TRUE(button("SpeedButton8")->isHidden());
    second.released.release();
    ASSERT_TRUE(waitUntil([this] { return idle(); }));

    EXPECT_EQ(fetch.asked(), (QStringList{"20190605", "20190608"}));
    EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(dayCount(2019, 6, 8)));
    EXPECT_EQ(shownAfterUpdate(), dayCount(2019, 6, 8));
    expectRestored();

    // The next update goes on behind the last stored draw.
    fetch.beforeAnswer = nullptr;
    run([this] { button("BitBtn1")->click(); });
    EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat1210));
}

// A refused request shows its status in panel 1 and ends the update; what was
// stored before stays.
TEST_F(UpdateWindow, ErrorStatusEndsTheUpdate)
{
    struct Case
    {
        int status;
        const char* panel1;
    };
    for (const Case& c : {Case{500, "500-Internal Server Error"}, Case{404, "404-Not Found"}}) {
        SCOPED_TRACE(c.status);
        startService(drawsUpTo(kWed0910), {QStringLiteral("--pending-status"), QString::number(c.status)});
        writeLocal(drawsUpTo(kSat0510));
        const auto askedBefore = fetch.asked().size();
        searchedAt.clear();
        run([this] { button("BitBtn1")->click(); });
        EXPECT_EQ(fetch.asked().mid(askedBefore), (QStringList{"20191009", "20191012"}));
        EXPECT_EQ(form->statusPanel(1), c.panel1);
        EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kWed0910));
        EXPECT_EQ(shownAfterUpdate(), kWed0910);
        EXPECT_EQ(picker(), kSat1210) << "the picker stays at the day that failed";
        expectRestored();
    }
}

// No service at all: the first request fails at once, nothing changes, the
// newest stored draw is shown.
TEST_F(UpdateWindow, NoServiceLeavesTheFileAsItWas)
{
    SilentSocket closed(false);
    setHosts(closed.url());
    writeLocal(drawsUpTo(kSat0510));
    run([this] { button("BitBtn1")->click(); });
    EXPECT_EQ(fetch.asked(), QStringList{"20191009"});
    EXPECT_FALSE(form->statusPanel(1).isEmpty());
    EXPECT_NE(form->statusPanel(1), kNoWarrantyText);
    EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat0510));
    EXPECT_EQ(shownAfterUpdate(), kSat0510);
    expectRestored();
}

// A notice instead of draws is shown verbatim and ends the update.
TEST_F(UpdateWindow, UnparsableAnswerIsShownVerbatim)
{
    const QString notice =
        QStringLiteral("Wegen Wartung bis Montag keine Zahlen.\nBitte später erneut versuchen.");
    startService(bundledDraws(), {QStringLiteral("--notice"), notice});
    writeLocal(drawsUpTo(kSat0510));
    run([this] { button("BitBtn1")->click(); });
    EXPECT_EQ(fetch.asked(), QStringList{"20191009"});
    ASSERT_EQ(answering.dialogs.shown.size(), 1u);
    EXPECT_EQ(answering.dialogs.shown[0].text, notice);
    EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat0510));
    EXPECT_EQ(searchedAt.size(), 1u);
    expectRestored();
}

// A proxy port that is not a whole number: reported in the status bar and
// nothing is requested.
TEST_F(UpdateWindow, ProxyPortThatIsNoNumberRequestsNothing)
{
    startService(bundledDraws());
    for (const char* port : {"80a", "", "3 128", "70000"}) {
        SCOPED_TRACE(port);
        writeLocal(drawsUpTo(kSat0510));
        edit(QStringLiteral("ProxyPortEdit"))->setText(QString::fromLatin1(port));
        form->setStatusPanel(1, QString());
        run([this] { button("BitBtn1")->click(); });
        EXPECT_TRUE(fetch.asked().isEmpty());
        EXPECT_TRUE(form->statusPanel(1).contains(QStringLiteral("Port"))) << form->statusPanel(1);
        EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat0510));
        expectRestored();
    }
}

// "Datenbank neu anlegen" asks first; only Yes empties the file and fetches
// from the draw day after the picked date.
TEST_F(UpdateWindow, NewDatabaseAsksAndRebuildsFromThePickedDate)
{
    startService(bundledDraws());
    const DayCount picked = dayCount(2019, 9, 28); // a Saturday: the Wednesday after it comes first
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        writeLocal(drawsUpTo(kSat0510));
        answering.dialogs.shown.clear();
        answering.dialogs.yes = yes;
        form->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(picked));
        run([this] { actions->recreateDatabase(); });
        ASSERT_EQ(answering.dialogs.shown.size(), 1u);
        EXPECT_EQ(answering.dialogs.shown[0].title, "Ziehungsdaten löschen?");
        EXPECT_EQ(answering.dialogs.shown[0].text, newDatabaseQuestion(picked));
        if (yes) {
            EXPECT_EQ(fetch.asked().first(), "20191002");
            EXPECT_EQ(drawsOnDisk(localFile()), drawsBetween(dayCount(2019, 10, 2), kSat1210));
        } else {
            EXPECT_TRUE(fetch.asked().isEmpty());
            EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat0510));
        }
        expectRestored();
    }
}

// The rebuild from the statistics pages: Yes empties the file and reads page
// after page until one without a draw; the labels show the last draw written.
TEST_F(UpdateWindow, RebuildFromTheStatisticsPages)
{
    const auto history = drawsBetween(dayCount(2012, 12, 1), dayCount(2012, 12, 15));
    ASSERT_GE(history.size(), 4u);
    startService(history);
    // No page carries Spiel 77 and Super 6: they come back unknown.
    std::vector<DrawRecord> expected = history;
    for (auto& r : expected) {
        markSpiel77Unknown(r);
        markSuper6Unknown(r);
    }

    answering.dialogs.yes = false;
    writeLocal(drawsUpTo(kSat0510));
    actions->rebuildDatabase();
    EXPECT_TRUE(idle());
    EXPECT_EQ(drawsOnDisk(localFile()), drawsUpTo(kSat0510));

    answering.dialogs.yes = true;
    answering.dialogs.shown.clear();
    run([this] { button("Button7")->click(); });
    ASSERT_EQ(answering.dialogs.shown.size(), 1u);
    EXPECT_EQ(answering.dialogs.shown[0].text, kRebuildQuestion);
    EXPECT_EQ(fetch.asked().size(), static_cast<qsizetype>(history.size() + 1));
    EXPECT_EQ(drawsOnDisk(localFile()), expected);
    EXPECT_EQ(form->ctl<QLabel>(QStringLiteral("Label29"))->text(), rebuildLabelText(expected.back()));
    EXPECT_EQ(form->ctl<QLabel>(QStringLiteral("Label35"))->text(), rebuildLabelText(expected.back()));
    EXPECT_EQ(form->ctl<QLabel>(QStringLiteral("Label13"))->text(),
              QStringLiteral("QS: %1").arg(expected.back().crossSum()));
    EXPECT_EQ(form->f.workingDate, expected.back().day());
    expectRestored();

    // A page that cannot be fetched ends it: reported, buttons back.
    SilentSocket closed(false);
    setHosts(closed.url());
    form->setStatusPanel(1, QString());
    run([this] { button("Button7")->click(); });
    EXPECT_FALSE(form->statusPanel(1).isEmpty());
    EXPECT_TRUE(drawsOnDisk(localFile()).empty());
    expectRestored();
}

// Sending all draws reaches the service, which stores them.
TEST_F(UpdateWindow, UploadSendsEveryDraw)
{
    startService({}, {QStringLiteral("--accept-uploads")});
    const auto draws = drawsBetween(dayCount(2019, 9, 1), kSat1210);
    writeLocal(draws);
    run([this] { button("BitBtn3")->click(); });
    EXPECT_EQ(fetch.asked().size(), static_cast<qsizetype>(draws.size()));
    EXPECT_EQ(drawsOnDisk(home.file(QStringLiteral("service.dat"))), draws);
    expectRestored();
}

// The rebuild and the upload stop like the update: while a request is in
// flight the window goes on handling its events, the stop button is shown,
// and a click ends the job before its next request.
TEST_F(UpdateWindow, StopButtonEndsTheRebuildAndTheUploadBeforeTheNextRequest)
{
    struct Case
    {
        const char* button;
        QStringList serviceOptions;
    };
    const auto draws = drawsBetween(dayCount(2012, 11, 1), dayCount(2012, 12, 15));
    ASSERT_GE(draws.size(), 6u);
    for (const Case& c : {Case{"Button7", {}}, Case{"BitBtn3", {QStringLiteral("--accept-uploads")}}}) {
        SCOPED_TRACE(c.button);
        startService(draws, c.serviceOptions);
        writeLocal(draws);
        answering.dialogs.yes = true;
        {
            QMutexLocker lock(&fetch.mutex);
            fetch.askedList.clear();
        }
        HeldRequest second;
        holdRequest(second, 2);

        button(c.button)->click();
        ASSERT_TRUE(waitUntil([&] { return second.inFlight.load(); }));
        bool handledWhileRunning = false;
        QTimer::singleShot(0, form, [&] { handledWhileRunning = !idle(); });
        ASSERT_TRUE(waitUntil([&] { return handledWhileRunning; }));
        EXPECT_FALSE(button("SpeedButton8")->isHidden());
        EXPECT_FALSE(button("BitBtn1")->isEnabled());
        button("SpeedButton8")->click();
        second.released.release();
        ASSERT_TRUE(waitUntil([this] { return idle(); }));

        EXPECT_EQ(fetch.asked().size(), 2) << fetch.asked().join(' ');
        expectRestored();
        fetch.beforeAnswer = nullptr;
    }
}

// One text file per draw day after the start date up to the draw date, in
// the program folder.
TEST_F(UpdateWindow, DayFilesBesideTheDrawFile)
{
    writeLocal(drawsBetween(dayCount(2019, 12, 1), dayCount(2020, 2, 29)));
    form->ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2020, 1, 1));
    form->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2020, 1, 31));
    button("SpeedButton14")->click();
    QStringList expected;
    for (const auto& r : drawsBetween(dayCount(2020, 1, 2), dayCount(2020, 1, 31)))
        expected << formatCompactDate(r.day()) + QStringLiteral(".txt");
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("2*.txt")}, QDir::Files, QDir::Name), expected);
    QFile first(home.file(expected.value(0)));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith(
        formatShortDate(drawsBetween(dayCount(2020, 1, 2), dayCount(2020, 1, 31))[0].day()).toUtf8() + ','));
    EXPECT_TRUE(answering.dialogs.shown.empty());
}

// A whole program on a Home holding `local`, with the stand-in service on
// the bundled history as the numbers host of its settings.
class UpdateAtStartup : public ::testing::Test
{
protected:
    app::ui::Program::Options options(const std::vector<DrawRecord>& local, DayCount today)
    {
        const QString serviceFile = home.file(QStringLiteral("service.dat"));
        EXPECT_TRUE(writeDrawFile(serviceFile, bundledDraws()));
        service = std::make_unique<ServiceProcess>(QStringList{QStringLiteral("--draws"), serviceFile});
        EXPECT_TRUE(service->running()) << service->errors();
        EXPECT_TRUE(writeDrawFile(home.file(kDrawFileName), local));
        SettingsStore store(settings());
        ServiceSettings hosts;
        hosts.numbersHost = service->url();
        hosts.save(store.openKey(kLottoKey));
        EXPECT_TRUE(store.save());
        app::ui::Program::Options o = programOptions(home, today, Bundled::Nothing);
        o.fetch = nullptr; // the real client, to the service
        return o;
    }
    QString settings() const { return programSettingsPath(home); }

    TempHome home;
    std::unique_ptr<ServiceProcess> service;
    DialogsInstalled answering;
};

// The update at start-up asks the host from the settings and catches up;
// the hosts the user changed are stored at close.
TEST_F(UpdateAtStartup, CatchesUpAndKeepsTheHosts)
{
    ASSERT_GT(bundledDraws().size(), 6000u);
    const app::ui::Program::Options o = options(drawsUpTo(kSat0510), kSun1310);
    {
        app::ui::Program program(o);
        TForm1& form = program.form();
        auto* actions = form.findChild<dui::DrawDatabaseActions*>();
        ASSERT_NE(actions, nullptr);
        form.show();
        ASSERT_TRUE(waitUntil([&] {
            return form.f.Home.size() > 0 && !actions->job().running() &&
                   form.statusPanel(1) == kNoWarrantyText;
        }));
        EXPECT_EQ(drawsOnDisk(home.file(kDrawFileName)), drawsUpTo(kSat1210));
        EXPECT_EQ(form.ctl<QLineEdit>(dui::kNumbersHostEdit)->text(), service->url());
        EXPECT_EQ(form.ctl<QLineEdit>(dui::kLottoHostEdit)->text(), kDefaultServiceHost);
        form.ctl<QLineEdit>(dui::kStatisticsHostEdit)->setText(QStringLiteral("statistik.example.org"));
        form.close();
    }
    SettingsStore store(settings());
    ASSERT_TRUE(store.load());
    const ServiceSettings saved = ServiceSettings::load(store.openKey(kLottoKey));
    EXPECT_EQ(saved.numbersHost, service->url());
    EXPECT_EQ(saved.statisticsHost, "statistik.example.org");
    EXPECT_EQ(saved.lottoHost, kDefaultServiceHost);
}

// The update at start runs beside the window; the newest draw and the
// number chart of the start are shown once it has finished, so a start on
// a file of 6000 draws that the update brings to 6567 shows them all.
TEST_F(UpdateAtStartup, ChartAndDrawShowTheUpdatedFile)
{
    const auto all = bundledDraws();
    ASSERT_EQ(all.size(), 6567u);
    app::ui::Program program(options({all.begin(), all.begin() + 6000}, dayCount(2026, 10, 8)));
    TForm1& form = program.form();
    ASSERT_TRUE(startUp(program, 120000));
    ASSERT_EQ(drawsOnDisk(home.file(kDrawFileName)).size(), 6567u)
        << form.statusPanel(0).toStdString() << " | " << form.statusPanel(1).toStdString();
    const QString title = stats::ui::mainChartData(form).bottomTitle.value_or(QString());
    EXPECT_TRUE(title.contains(QStringLiteral("Ziehungen: 6567"))) << title.toStdString();
    EXPECT_EQ(form.f.Datum1, all.back().day());
    EXPECT_TRUE(
        form.ctl<QLabel>(QStringLiteral("Label35"))->text().startsWith(QStringLiteral("Mi 07.10.26")));
    form.close();
}
