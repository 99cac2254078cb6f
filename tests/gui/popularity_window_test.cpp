#include "draw_program_fixture.h"

#include "core/home.h"
#include "draws/payout_store.h"
#include "popularity/popularity_text.h"
#include "popularity/ui/popularity_check_dialog.h"
#include "popularity/ui/popularity_feature.h"
#include "shell/ui/widgets.h"
#include "stats/ui/chart_actions.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>

namespace tw::test {
namespace {

class PopularityWindow : public DrawProgram
{
protected:
    // The bundled history and payouts, and the fit after start-up awaited.
    void startWithPayouts()
    {
        tw::seedHome(home.path(), assetDir()); // the language files, for a switch
        start(true);
        feature = popularity::ui::popularityFeature(form());
        ASSERT_TRUE(feature);
        ASSERT_TRUE(feature->waitForFit(20000));
        ASSERT_TRUE(feature->readyModel()) << feature->lastError().toStdString();
    }
    void setRow(int row, const QStringList& texts) const
    {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(texts.value(c - 1));
    }
    QString rowTip(int row, int column = 1) const { return form().tipField(row, column)->toolTip(); }

    popularity::ui::PopularityFeature* feature = nullptr;
};

// Each complete row says in its tool tip how popular it is; an incomplete
// row says nothing, a row that changes gets its own factor at once, and a
// language switch says it in the new language.
TEST_F(PopularityWindow, RowsShowTheirFactorInTheToolTip)
{
    startWithPayouts();
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    setRow(2, {"32", "35", "38", "41", "44", ""});
    EXPECT_TRUE(rowTip(1).startsWith(QStringLiteral("Beliebtheit ×1,"))) << rowTip(1).toStdString();
    EXPECT_TRUE(rowTip(1).contains(QStringLiteral("4 Richtigen")));
    EXPECT_EQ(rowTip(1, 6), rowTip(1));
    EXPECT_EQ(form().crossSumLabel(1)->toolTip(), rowTip(1));
    EXPECT_TRUE(rowTip(2).isEmpty()) << rowTip(2).toStdString();
    form().findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    EXPECT_TRUE(rowTip(1).startsWith(QStringLiteral("Popularity ×1."))) << rowTip(1).toStdString();
    EXPECT_EQ(form().ctl<QSpinBox>("Edit110")->text(), QStringLiteral("×1.10"))
        << "the language's decimal sign";
    form().findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    const QString before = rowTip(1);
    EXPECT_TRUE(before.startsWith(QStringLiteral("Beliebtheit ×1,")));
    form().tipField(1, 6)->setText(QStringLiteral("47"));
    EXPECT_NE(rowTip(1), before);
    EXPECT_TRUE(rowTip(1).startsWith(QStringLiteral("Beliebtheit ×")));
}

// Without payouts the rows say nothing, the chart button says why, and the
// generator refuses a run that asks to avoid popular combinations.
TEST_F(PopularityWindow, WithoutPayoutsNothingPretends)
{
    writeDraws(smallHistory());
    start();
    feature = popularity::ui::popularityFeature(form());
    ASSERT_TRUE(feature->waitForFit(20000));
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    EXPECT_TRUE(rowTip(1).isEmpty());
    click("SpeedButton41");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("fehlen Quoten")))
        << dialogs.messages[0].text;
    dialogs.messages.clear();

    form().ctl<QCheckBox>("CheckBox38")->setChecked(true);
    setRow(1, {});
    click("BitBtn4");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("beliebte Kombinationen vermeiden")))
        << dialogs.messages[0].text;
    for (int c = 1; c <= 6; ++c)
        EXPECT_TRUE(form().tipField(1, c)->text().isEmpty()) << "no row computed";
}

// Payouts that arrive later (an import) are fitted at the next check of the
// grid, in the background, and the rows' tool tips follow.
TEST_F(PopularityWindow, PayoutsImportedLaterAreFittedAtTheNextCheck)
{
    ASSERT_TRUE(QFile::copy(QDir(assetDir()).filePath("Zahlen08.dat.bundled"), drawFile()));
    start();
    feature = popularity::ui::popularityFeature(form());
    ASSERT_TRUE(feature->waitForFit(20000));
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    ASSERT_FALSE(feature->readyModel());
    ASSERT_TRUE(rowTip(1).isEmpty());
    const auto installed =
        draws::installBundledPayouts(home.path(), QDir(assetDir()).filePath("Quoten.csv.bundled"));
    ASSERT_TRUE(installed.ok() && *installed);
    form().ops.checkAllTips();
    ASSERT_TRUE(feature->waitForFit(20000));
    ASSERT_TRUE(feature->readyModel()) << feature->lastError().toStdString();
    EXPECT_EQ(feature->readyModel()->fittedDraws(), 861);
    EXPECT_TRUE(rowTip(1).startsWith(QStringLiteral("Beliebtheit ×"))) << rowTip(1).toStdString();
}

// The numbers' popularity on "Diagramm" (from either button), and the check
// of the model: three classes of the held-out draws beside the line of
// agreement, their points saved as CSV.
TEST_F(PopularityWindow, ChartAndCheck)
{
    startWithPayouts();
    auto* pages = form().ctl<QTabWidget>("PageControl1");
    pages->setCurrentIndex(0);
    click("SpeedButton40");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
    const stats::ChartData& chart = stats::ui::mainChartData(form());
    ASSERT_EQ(chart.size(), 49);
    ASSERT_FALSE(chart.titleLines.isEmpty());
    EXPECT_TRUE(chart.titleLines[0].startsWith(QStringLiteral("Beliebtheit der Zahlen")));
    EXPECT_TRUE(
        chart.titleLines.value(1).contains(QStringLiteral("861 Ziehungen vom 03.01.2018 bis 01.04.2026")))
        << chart.titleLines.value(1).toStdString();
    for (const auto& p : chart.points)
        EXPECT_EQ(p.colour, p.y > 1.0 ? stats::BarColour::Red : stats::BarColour::Green) << p.x;
    // A language switch draws the same chart in the new words.
    form().findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    ASSERT_EQ(stats::ui::mainChartData(form()).size(), 49);
    EXPECT_TRUE(
        stats::ui::mainChartData(form()).titleLines.value(0).startsWith(QStringLiteral("Popularity of")));
    form().findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();

    click("SpeedButton42");
    auto* check = form().findChild<popularity::ui::PopularityCheckDialog*>(QStringLiteral("PopularityCheck"));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->isVisible());
    int classes = 0;
    for (QAbstractSeries* series : check->chartView()->chart()->series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            ++classes;
            EXPECT_EQ(scatter->count(), 235) << scatter->name().toStdString();
            EXPECT_TRUE(scatter->name().contains(QStringLiteral("R² 0,"))) << scatter->name().toStdString();
        }
    EXPECT_EQ(classes, 3);
    ASSERT_TRUE(check->saveCsv(home.file("check.csv")));
    QFile csv(home.file("check.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 3 * 235);
    EXPECT_EQ(lines[0], QStringLiteral("Datum;Klasse;tatsächlich;vorhergesagt"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("03.01.2024;4;"))) << lines[1].toStdString();
    ASSERT_TRUE(check->savePng(home.file("check.png")));
    EXPECT_GT(QFileInfo(home.file("check.png")).size(), 0);
    check->close();
}

// The generator with the option on keeps every row within the maximum,
// and the listing ends each row with its factor.
TEST_F(PopularityWindow, GeneratorAndListingUseTheFactor)
{
    startWithPayouts();
    form().ctl<QCheckBox>("CheckBox38")->setChecked(true);
    tw::ui::UpDown::find(&form(), QStringLiteral("UpDown24"))->setPosition(100);
    click("BitBtn4");
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text;
    const popularity::PopularityModel* model = feature->readyModel();
    ASSERT_TRUE(model);
    int rows = 0;
    for (int r = 1; r <= 12; ++r) {
        popularity::Combination tip{};
        for (int c = 1; c <= 6; ++c)
            tip[c - 1] = static_cast<std::uint8_t>(form().tipField(r, c)->text().toInt());
        ASSERT_TRUE(popularity::isValidCombination(tip)) << "row " << r;
        EXPECT_LE(model->factor(tip, popularity::kShownClass), 1.0) << "row " << r;
        ++rows;
    }
    EXPECT_EQ(rows, 12);

    click("BitBtn7");
    QFile listing(home.file("Tipp.txt"));
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(listing.readAll()).split(QStringLiteral("\r\n"));
    int withFactor = 0;
    const QRegularExpression factor(QStringLiteral("^.\\d\\. Tipp:.*   Beliebtheit ×(0,\\d\\d|1,00)$"));
    for (const QString& line : lines)
        withFactor += factor.match(line).hasMatch();
    EXPECT_EQ(withFactor, 12);
}

// The maximum reads as a factor and takes what a person types.
TEST(DecimalSpinBox, ShowsAndReadsHundredths)
{
    tw::ui::DecimalSpinBox box(2);
    box.setRange(90, 200);
    box.setPrefix(QStringLiteral("×"));
    box.setValue(110);
    EXPECT_EQ(box.text(), QStringLiteral("×1,10"));
    struct Case
    {
        const char* typed;
        int value;
    };
    for (const Case& c : {Case{"1,25", 125}, Case{"1.3", 130}, Case{"×0,95", 95}, Case{"2", 200}}) {
        box.findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        box.interpretText();
        EXPECT_EQ(box.value(), c.value) << c.typed;
    }
    box.setValue(150);
    box.findChild<QLineEdit*>()->setText(QStringLiteral("viel"));
    box.interpretText();
    EXPECT_EQ(box.value(), 150) << "no number keeps the value";
}

} // namespace
} // namespace tw::test
