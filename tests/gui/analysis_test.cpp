// The historical analyses in the real main window over the bundled history:
// the reports the core computes, written into Home and opened, the weight
// list box put back, the questions, the cancel by a second click.
#include "core/background_job.h"
#include "core/messages.h"
#include "core/random.h"
#include "core/rich_text.h"
#include "draws/draw_file.h"
#include "evaluation/draw_similarity.h"
#include "program_fixture.h"
#include "shell/ui/window_job.h"
#include "tips/historical_analysis.h"
#include "tips/ui/analysis_actions.h"
#include "tips/ui/window_parameters.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <semaphore>

using namespace tw;
using tw::shell::ui::TForm1;

namespace {

class ScriptedDialogs : public tw::ui::Dialogs
{
public:
    struct Input
    {
        QString title, label, proposed;
    };
    std::vector<Input> inputs;
    std::function<std::optional<QString>(const Input&)> answerInput;
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    std::vector<QUrl> opened;

    std::optional<QString> inputText(QWidget*, const QString& title, const QString& label,
                                     const QString& proposed) override
    {
        inputs.push_back({title, label, proposed});
        return answerInput ? answerInput(inputs.back()) : std::optional<QString>(proposed);
    }
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return answer;
    }
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return openSucceeds;
    }
    bool openSucceeds = true; // false: no program on the desktop takes the file
};

class Analyses : public test::WindowsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QDir(test::assetDir()).filePath("Zahlen08.dat.bundled"),
                                home.file(draws::kDrawFileName)));
        auto h = draws::readDrawFile(home.file(draws::kDrawFileName));
        ASSERT_TRUE(h);
        ASSERT_GT(h->size(), 20);
        history = *h;
        createWindows(&dialogs);
        form().f.checkEnabled = true;
        picker()->setDate(toQDate(dayBeforeEnd(12)));
        form().ctl<QDateEdit>("DateTimePicker2")->setDate(toQDate(kFirstDrawDay));
        showMainWindow();
    }

    QDateEdit* picker() const { return form().ctl<QDateEdit>("DateTimePicker1"); }
    QPushButton* button(const char* name) const { return form().ctl<QPushButton>(QString::fromLatin1(name)); }
    QCheckBox* box(int n) const { return form().ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(n)); }
    DayCount dayBeforeEnd(int back) const { return history.records[history.records.size() - 1 - back].day(); }
    QString report(const QString& name) const
    {
        QFile f(home.file(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    bool reportExists(const QString& name) const { return QFile::exists(home.file(name)); }
    std::array<QString, 6> rowTexts(int row) const
    {
        std::array<QString, 6> t;
        for (int c = 1; c <= 6; ++c)
            t[c - 1] = form().tipField(row, c)->text();
        return t;
    }
    void setRow(int row, const std::array<int, 6>& numbers)
    {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(QString::number(numbers[c - 1]));
    }
    // Clicks an analysis's button and lets the window's events run until the
    // analysis has ended (it runs in the background).
    void runAnalysis(const char* name)
    {
        button(name)->click();
        waitForAnalyses();
    }
    void waitForAnalyses()
    {
        auto* running = analyses();
        ASSERT_NE(running, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([running] { return !running->running(); }, 60000));
    }
    // Clicks `target` from inside the run: the click is queued now and
    // handled the first time the window's events run.
    static void clickDuringRun(QPushButton* target)
    {
        QMetaObject::invokeMethod(target, &QPushButton::click, Qt::QueuedConnection);
    }

    tips::ui::AnalysisActions* analyses() const
    {
        return form().findChild<tips::ui::AnalysisActions*>(QStringLiteral("AnalysisActions"));
    }

    // The parameter analysis the core computes for the window as it stands.
    tips::ParameterAnalysisResult coreAnalysis(std::int32_t seed, RandomSource* random = nullptr) const
    {
        tips::ParameterAnalysisInput in;
        in.history = &history;
        in.parameters = tips::ui::WindowParameterSource(form()).read();
        in.parameters.statisticsEnd = dayCount(picker()->date());
        in.glueckszahl = seed;
        in.onlyAfterThree = box(31)->isChecked();
        in.today = dayCount(QDate::currentDate());
        for (int r = 1; r <= 14; ++r) {
            in.grid[r - 1].locked = form().rowLocked(r);
            in.grid[r - 1].fields = rowTexts(r);
        }
        in.messages = defaultMessageTable();
        // Home has no payout store: the report says no draw has payouts.
        static const draws::PayoutTable noPayouts;
        in.payouts = &noPayouts;
        in.slipNumber = form().f.LosNr;
        in.random = random;
        return tips::runParameterAnalysis(in);
    }

    ScriptedDialogs dialogs;
    draws::DrawSnapshot history;
};

TEST_F(Analyses, ParameterAnalysisWritesOpensAndShowsTheCoreReport)
{
    box(20)->setChecked(true);
    box(31)->setChecked(true);
    setRow(3, {2, 9, 14, 27, 33, 48});
    form().setRowLocked(3, true);
    const QString captions[] = {button("BitBtn9")->text(), button("BitBtn4")->text()};
    const tips::ParameterAnalysisResult expected = coreAnalysis(4711);
    ASSERT_EQ(expected.drawCount, 12);

    bool weightListDuringRun = true;
    dialogs.answerInput = [&](const ScriptedDialogs::Input&) {
        weightListDuringRun = box(20)->isChecked();
        return std::optional<QString>(QStringLiteral("4711"));
    };
    runAnalysis("BitBtn9");

    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].title, QStringLiteral("Ihre Glückszahl (1-99999999)?"));
    EXPECT_EQ(dialogs.inputs[0].label, form().message(31));
    EXPECT_FALSE(weightListDuringRun);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n');

    EXPECT_EQ(report("Test.txt"), expected.report);
    EXPECT_TRUE(report("Test.txt").contains(QStringLiteral("\r\n12 Ziehungen\r\n")));
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0], QUrl::fromLocalFile(home.file("Test.txt")));
    QStringList memoLines = expected.report.split(QStringLiteral("\r\n"));
    memoLines.removeLast();
    EXPECT_EQ(form().ctl<QPlainTextEdit>("Memo1")->toPlainText().split('\n'), memoLines);

    // The window after the analysis: the last pass's tips, the last draw,
    // the weight list box and the captions as before.
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(rowTexts(r), expected.grid.rows[r - 1].fields) << "row " << r;
    EXPECT_EQ(rowTexts(3), (std::array<QString, 6>{"2", "9", "14", "27", "33", "48"}));
    EXPECT_EQ(dayCount(picker()->date()), dayBeforeEnd(0));
    EXPECT_TRUE(box(20)->isChecked());
    EXPECT_EQ(button("BitBtn9")->text(), captions[0]);
    EXPECT_EQ(button("BitBtn4")->text(), captions[1]);
    EXPECT_FALSE(form().progressBar()->isVisible());
}

TEST_F(Analyses, GlueckszahlThatIsNoNumberShowsMessage34AndPutsTheWeightListBack)
{
    box(20)->setChecked(true);
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("abc"); };
    runAnalysis("BitBtn9");
    EXPECT_EQ(dialogs.messages, QStringList{form().message(34)});
    EXPECT_TRUE(box(20)->isChecked());
    EXPECT_FALSE(reportExists("Test.txt"));
    EXPECT_TRUE(dialogs.opened.empty());
}

// Cancelling the Glückszahl question ends the analysis: no pass, no
// report, the grid and the weight list box as they were.
TEST_F(Analyses, CancelledGlueckszahlEndsTheAnalysisUntouched)
{
    box(20)->setChecked(true);
    setRow(1, {1, 2, 3, 4, 5, 6});
    const QDate picked = picker()->date();
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::nullopt; };
    runAnalysis("BitBtn9");
    EXPECT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n');
    EXPECT_FALSE(reportExists("Test.txt"));
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(rowTexts(1), (std::array<QString, 6>{"1", "2", "3", "4", "5", "6"}));
    for (int r = 2; r <= 14; ++r)
        EXPECT_TRUE(rowTexts(r)[0].isEmpty()) << "row " << r;
    EXPECT_EQ(picker()->date(), picked);
    EXPECT_TRUE(box(20)->isChecked());
}

// Started before 04.05.2013 with the Zusatzzahl box on, the analysis counts
// the passes from the rule change on with the box off, as the core does,
// and leaves the box off and hidden on the last draw.
TEST_F(Analyses, ZusatzBoxFollowsTheDrawsOfTheAnalysis)
{
    const DayCount from = dayCount(2013, 4, 20);
    picker()->setDate(toQDate(from));
    box(35)->setVisible(true);
    box(35)->setChecked(true);
    const tips::ParameterAnalysisResult expected = coreAnalysis(4711);
    ASSERT_TRUE(tips::ui::WindowParameterSource(form()).read().countZusatzzahl);
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("4711"); };
    runAnalysis("BitBtn9");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n');
    EXPECT_EQ(report("Test.txt"), expected.report);
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(rowTexts(r), expected.grid.rows[r - 1].fields) << "row " << r;
    EXPECT_FALSE(box(35)->isChecked());
    EXPECT_TRUE(box(35)->isHidden());
}

TEST_F(Analyses, SecondClickCancelsWithoutReportAndRestoresTheWindow)
{
    struct Case
    {
        const char* button;
    };
    for (const Case c : {Case{"BitBtn9"}, Case{"BitBtn19"}}) {
        box(20)->setChecked(true);
        setRow(1, {1, 2, 3, 4, 5, 6});
        setRow(2, {7, 8, 9, 10, 11, 12});
        const QDate picked = picker()->date();
        const QString caption = button(c.button)->text();
        QString captionDuringRun;
        dialogs.answerInput = [&](const ScriptedDialogs::Input& asked) {
            clickDuringRun(button(c.button));
            QMetaObject::invokeMethod(
                &form(), [&] { captionDuringRun = button(c.button)->text(); }, Qt::QueuedConnection);
            return std::optional<QString>(asked.proposed.isEmpty() ? QStringLiteral("6") : asked.proposed);
        };
        runAnalysis(c.button);

        EXPECT_EQ(captionDuringRun, form().message(16)) << c.button;
        EXPECT_FALSE(reportExists("Test.txt")) << c.button;
        EXPECT_FALSE(reportExists("Test.rtf")) << c.button;
        EXPECT_TRUE(dialogs.opened.empty()) << c.button;
        EXPECT_TRUE(box(20)->isChecked()) << c.button;
        EXPECT_EQ(rowTexts(1), (std::array<QString, 6>{"1", "2", "3", "4", "5", "6"})) << c.button;
        EXPECT_EQ(rowTexts(2), (std::array<QString, 6>{"7", "8", "9", "10", "11", "12"})) << c.button;
        EXPECT_EQ(picker()->date(), picked) << c.button;
        EXPECT_EQ(button(c.button)->text(), caption) << c.button;
        EXPECT_FALSE(form().progressBar()->isVisible()) << c.button;
    }
}

// "Stoppen" of the generator during the analysis ends that pass's
// generation only: the analysis goes on to its report, and no run of the
// generator of its own starts.
TEST_F(Analyses, GeneratorStopDuringTheAnalysisEndsOnlyThePass)
{
    const QString generatorCaption = button("BitBtn4")->text();
    const QString unstopped = coreAnalysis(99).report;
    QString captionWhenClicked;
    dialogs.answerInput = [&](const ScriptedDialogs::Input&) {
        QMetaObject::invokeMethod(
            &form(),
            [&] {
                captionWhenClicked = button("BitBtn4")->text();
                button("BitBtn4")->click();
            },
            Qt::QueuedConnection);
        return std::optional<QString>(QStringLiteral("99"));
    };
    runAnalysis("BitBtn9");
    EXPECT_EQ(captionWhenClicked, form().message(16));
    EXPECT_TRUE(reportExists("Test.txt"));
    EXPECT_TRUE(report("Test.txt").contains(QStringLiteral("\r\n12 Ziehungen\r\n")));
    EXPECT_NE(report("Test.txt"), unstopped) << "the first pass checked no generated row";
    EXPECT_EQ(button("BitBtn4")->text(), generatorCaption);
    EXPECT_FALSE(form().f.Berechnunglaeuft);
}

// The passes draw from a source of their own, seeded with the Glückszahl;
// when the analysis is over, the program's generator stands where the passes
// left it, as it did when they drew from it: a generator run after an
// analysis gives the tips it always gave.
TEST_F(Analyses, TheProgramsGeneratorGoesOnWhereThePassesLeftIt)
{
    RandomSource passes(99u);
    const tips::ParameterAnalysisResult expected = coreAnalysis(4711, &passes);
    ASSERT_GT(expected.generatorRuns, 0);
    randomSource().setSeed(std::uint32_t{12345});
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("4711"); };
    runAnalysis("BitBtn9");
    EXPECT_EQ(report("Test.txt"), expected.report);
    EXPECT_EQ(randomSource().seed(), passes.seed());

    // Started on today's date no pass runs: the generator keeps the seed the
    // question gave it.
    picker()->setDate(QDate::currentDate());
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("-17"); };
    runAnalysis("BitBtn9");
    EXPECT_EQ(randomSource().seed(), static_cast<std::uint32_t>(-17));
}

// Both analyses run off the window's thread: held before their first pass,
// the window handles its events, the button reads "Stoppen"; let go, the
// analysis ends with its report.
TEST_F(Analyses, TheWindowStaysResponsiveWhileAnAnalysisRuns)
{
    const struct
    {
        const char* button;
        const char* answer;
        const char* report;
    } cases[] = {{"BitBtn9", "4711", "Test.txt"}, {"BitBtn19", "7", "Test.rtf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const QString caption = button(c.button)->text();
        std::binary_semaphore release{0};
        BackgroundJob& job = analyses()->job().job();
        job.setBeforeWork([&release] { (void)release.try_acquire_for(std::chrono::seconds(30)); });
        dialogs.answerInput = [&c](const ScriptedDialogs::Input&) {
            return std::optional<QString>(c.answer);
        };

        button(c.button)->click();
        ASSERT_TRUE(analyses()->running());
        EXPECT_EQ(button(c.button)->text(), form().message(16));
        bool handledWhileRunning = false;
        QTimer::singleShot(0, &form(), [&] { handledWhileRunning = analyses()->running(); });
        auto* pages = form().ctl<QTabWidget>("PageControl1");
        const int otherPage = pages->currentIndex() == 0 ? 1 : 0;
        QMetaObject::invokeMethod(
            pages, [pages, otherPage] { pages->setCurrentIndex(otherPage); }, Qt::QueuedConnection);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return handledWhileRunning && pages->currentIndex() == otherPage; }));
        EXPECT_TRUE(analyses()->running());
        EXPECT_FALSE(reportExists(c.report));

        release.release();
        waitForAnalyses();
        job.setBeforeWork(nullptr);
        EXPECT_TRUE(reportExists(c.report));
        EXPECT_EQ(button(c.button)->text(), caption);
    }
}

TEST_F(Analyses, SimilarityWithThresholdSevenNeverAsksAndWritesTheRichText)
{
    const DayCount from = dayBeforeEnd(12);
    evaluation::SimilarityInput in;
    in.history = &history;
    in.picked = from;
    in.statisticsStart = kFirstDrawDay;
    in.threshold = 7;
    const auto expected = evaluation::runSimilarityAnalysis(in, {});
    const QStringList lines = evaluation::similarityReport(expected, defaultMessageTable());

    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("7"); };
    runAnalysis("BitBtn19");

    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].title, form().message(4));
    EXPECT_EQ(dialogs.inputs[0].label, form().message(39));
    EXPECT_EQ(dialogs.inputs[0].proposed, QStringLiteral("6"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n');
    QFile rtf(home.file("Test.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtf.readAll(), rtfDocument(lines));
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0], QUrl::fromLocalFile(home.file("Test.rtf")));
    EXPECT_EQ(form().ctl<QTextEdit>("RichEdit1")->toPlainText(), lines.join('\n'));

    auto* pages = form().ctl<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(dayCount(picker()->date()), dayBeforeEnd(0));
    // Row 1 holds the second-last draw (the tip check sorts it).
    auto second = history.records[history.records.size() - 2].numbers;
    std::sort(second.begin(), second.end());
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(form().tipField(1, c)->text(), QString::number(second[c - 1])) << "field " << c;
    EXPECT_TRUE(form().tipField(2, 1)->text().isEmpty());
}

// Threshold 0 asks at the first comparison of the second draw; "No" ends
// there without a report, the display on the draw compared.
TEST_F(Analyses, SimilarityNoAtAMatchEndsWithoutReport)
{
    dialogs.answerInput = [](const ScriptedDialogs::Input&) { return std::optional<QString>("0"); };
    dialogs.answer = QMessageBox::No;
    runAnalysis("BitBtn19");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(form().message(6))) << dialogs.messages[0];
    EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral("  ") + form().message(7)))
        << dialogs.messages[0];
    EXPECT_FALSE(reportExists("Test.rtf"));
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(dayCount(picker()->date()), dayBeforeEnd(11));
    auto compared = history.records[history.records.size() - 12].numbers;
    std::sort(compared.begin(), compared.end());
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(form().tipField(1, c)->text(), QString::number(compared[c - 1])) << "field " << c;
}

TEST_F(Analyses, SimilarityThresholdThatIsNoNumberEndsBeforeAnything)
{
    struct Case
    {
        std::optional<QString> answer;
        int messages;
    };
    for (const Case& c : {Case{QStringLiteral("abc"), 1}, Case{std::nullopt, 0}}) {
        dialogs.messages.clear();
        dialogs.answerInput = [&c](const ScriptedDialogs::Input&) { return c.answer; };
        setRow(1, {1, 2, 3, 4, 5, 6});
        runAnalysis("BitBtn19");
        EXPECT_EQ(dialogs.messages.size(), c.messages);
        EXPECT_FALSE(reportExists("Test.rtf"));
        EXPECT_EQ(rowTexts(1), (std::array<QString, 6>{"1", "2", "3", "4", "5", "6"}));
    }
}

// Fault caught: a report written but shown by nothing, with no word to
// the user, when the desktop has no program for it.
TEST_F(Analyses, AReportNoProgramOpensIsShownWithItsPath)
{
    dialogs.openSucceeds = false;
    const struct
    {
        const char* button;
        const char* answer;
        const char* report;
    } cases[] = {{"BitBtn19", "7", "Test.rtf"}, {"BitBtn9", "4711", "Test.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        dialogs.messages.clear();
        dialogs.answerInput = [&c](const ScriptedDialogs::Input&) {
            return std::optional<QString>(c.answer);
        };
        runAnalysis(c.button);
        EXPECT_TRUE(reportExists(c.report)) << "the report stays written";
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n');
        EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(home.file(c.report))))
            << dialogs.messages[0];
    }
}

} // namespace
