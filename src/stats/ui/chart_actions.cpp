#include "stats/ui/chart_actions.h"

#include "core/messages.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "stats/digit_stats.h"
#include "stats/frequency_course.h"
#include "stats/number_stats.h"
#include "stats/property_stats.h"
#include "stats/run_stats.h"
#include "stats/ui/chart_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>
#include <utility>

namespace tw::stats::ui {

using shell::ui::TForm1;

namespace {

constexpr const char* kActionsName = "ChartActions";

// The hourglass for the length of one statistic.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

ChartView* placeView(TForm1& form, const char* container, ChartTarget target)
{
    auto* holder = form.ctl<QWidget>(QString::fromLatin1(container));
    auto* view = new ChartView(target, holder);
    if (holder->layout())
        holder->layout()->addWidget(view);
    return view;
}

DayCount pickerDay(const TForm1& form, const char* name)
{
    return dayCount(form.ctl<QDateEdit>(QString::fromLatin1(name))->date());
}

DigitMode digitMode(const TForm1& form, const char* radioGroup)
{
    const int index = form.ctl<tw::ui::RadioGroup>(QString::fromLatin1(radioGroup))->itemIndex();
    return index == 0 ? DigitMode::HowOften : DigitMode::Outstanding;
}

// The chart of one digit position of Super 6 or Spiel 77, counted as `mode` says.
auto digitChart(ChartData (*digits)(const draws::DrawSnapshot&, const StatsParams&), int position,
                DigitMode mode)
{
    return [digits, position, mode](const draws::DrawSnapshot& h, StatsParams p) {
        p.digitPosition = position;
        p.digitMode = mode;
        return digits(h, p);
    };
}

} // namespace

ChartActions::ChartActions(TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QString::fromLatin1(kActionsName));
    m_main = placeView(form, "Chart1", ChartTarget::Main);
    m_super6 = placeView(form, "Chart2", ChartTarget::Super6);
    m_spiel77 = placeView(form, "Chart3", ChartTarget::Spiel77);
}

StatsParams ChartActions::readParams() const
{
    StatsParams p;
    p.start = pickerDay(m_form, "DateTimePicker2");
    p.end = pickerDay(m_form, "DateTimePicker1");
    p.saturday = m_form.ctl<QCheckBox>(QStringLiteral("CheckBox16"))->isChecked();
    p.wednesday = m_form.ctl<QCheckBox>(QStringLiteral("CheckBox17"))->isChecked();
    p.pairNumber = tw::ui::UpDown::find(&m_form, QStringLiteral("UpDown22"))->position();
    for (int n = 0; n < kMessageCount; ++n)
        p.messages << m_form.message(n);
    return p;
}

void ChartActions::show(const ChartData& data)
{
    ChartView* view = data.target == ChartTarget::Super6    ? m_super6
                      : data.target == ChartTarget::Spiel77 ? m_spiel77
                                                            : m_main;
    view->render(data);
    if (data.statusText)
        m_form.setStatusPanel(0, *data.statusText);
    if (data.newWindowStart)
        m_form.ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(toQDate(*data.newWindowStart));
}

void ChartActions::showDiagramTab()
{
    auto* pages = m_form.ctl<QTabWidget>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(m_form.ctl<QWidget>(QStringLiteral("TabSheet5")));
}

bool ChartActions::run(const Compute& compute, UnreadableFile unreadable)
{
    const WaitCursor wait;
    StatsParams params = readParams();
    const QString path = m_form.f.drawFilePath();
    const auto history = draws::readDrawFile(path);
    if (!history && unreadable == UnreadableFile::Silent)
        return false; // the chart and the window's dates stay as they were
    m_form.f.workingDate = params.start;
    m_form.f.dfb = params.end;
    if (!history) {
        tw::ui::showError(&m_form, history.error().message);
        return false; // the chart stays as it was
    }
    const QString warning = draws::trailingBytesWarning(path, *history);
    if (!warning.isEmpty())
        m_form.setStatusPanel(1, warning);
    const ChartData data = compute(*history, params);
    m_shown[static_cast<size_t>(data.target)] = Shown{compute, params};
    m_lastTarget = data.target;
    show(data);
    return true;
}

void ChartActions::retranslateCharts()
{
    QStringList messages;
    for (int n = 0; n < kMessageCount; ++n)
        messages << m_form.message(n);
    std::optional<draws::DrawSnapshot> history;
    for (auto& shown : m_shown) {
        if (!shown)
            continue;
        if (!history && shown->needsDraws) {
            // A file that became unreadable since leaves its charts as they are.
            auto read = draws::readDrawFile(m_form.f.drawFilePath());
            if (!read)
                continue;
            history = std::move(*read);
        }
        shown->params.messages = messages;
        ChartData data = shown->compute(shown->needsDraws ? *history : draws::DrawSnapshot{}, shown->params);
        // The window start a statistic moved is not moved again, and only
        // the chart drawn last speaks in the status bar.
        data.newWindowStart.reset();
        if (data.target != m_lastTarget)
            data.statusText.reset();
        show(data);
    }
}

void ChartActions::openDigitTab()
{
    auto* pages = m_form.ctl<QTabWidget>(QStringLiteral("PageControl1"));
    const QWidget* page = pages->currentWidget();
    const QString name = page ? page->objectName() : QString();
    const bool super6 = name == QLatin1String("TabSheet11") && !m_shown[size_t(ChartTarget::Super6)];
    const bool spiel77 = name == QLatin1String("TabSheet12") && !m_shown[size_t(ChartTarget::Spiel77)];
    // Opening a tab is no request: an unreadable draw file is reported when
    // a chart is asked for, not on every look at the tab.
    if (super6)
        runDigits(ChartTarget::Super6, UnreadableFile::Silent);
    else if (spiel77)
        runDigits(ChartTarget::Spiel77, UnreadableFile::Silent);
}

void ChartActions::showNumberDistribution()
{
    m_chartId = kNumberDistributionChart;
    run([](const auto& h, const auto& p) { return numberDistribution(h, p); });
}

void ChartActions::showOverdueNumbers()
{
    m_chartId = kOverdueNumbersChart;
    if (run([](const auto& h, const auto& p) { return overdueNumbers(h, p); }))
        showDiagramTab();
}

void ChartActions::showCrossSums()
{
    m_chartId = kCrossSumChart;
    run([](const auto& h, const auto& p) { return crossSumDistribution(h, p); });
}

void ChartActions::showCrossSumsOnDiagramTab()
{
    showDiagramTab();
    showCrossSums();
}

void ChartActions::showPairRuns()
{
    if (run([](const auto& h, const auto& p) { return pairRuns(h, p); }))
        showDiagramTab();
}

void ChartActions::showTripleRuns()
{
    if (run([](const auto& h, const auto& p) { return tripleRuns(h, p); }))
        showDiagramTab();
}

void ChartActions::showQuadrupleRuns()
{
    if (run([](const auto& h, const auto& p) { return quadrupleRuns(h, p); }))
        showDiagramTab();
}

void ChartActions::showPairsWith()
{
    run([](const auto& h, const auto& p) { return pairsWith(h, p); });
}

void ChartActions::showPairsWithNextNumber()
{
    tw::ui::UpDown* spinner = tw::ui::UpDown::find(&m_form, QStringLiteral("UpDown22"));
    spinner->setPosition(nextPairNumber(spinner->position(), spinner->min(), spinner->max()));
    showPairsWith();
}

void ChartActions::showSuperzahlFrequency()
{
    m_chartId = kSuperzahlFrequencyChart;
    runSuperzahlFrequency();
}

void ChartActions::runSuperzahlFrequency()
{
    run([](const auto& h, const auto& p) { return superzahlFrequency(h, p); });
}

void ChartActions::showSuperzahlOverdue()
{
    m_chartId = kSuperzahlOverdueChart;
    run([](const auto& h, const auto& p) { return superzahlOverdue(h, p); });
}

void ChartActions::showSuper6Digits(int position)
{
    m_super6Position = position;
    runDigits(ChartTarget::Super6, UnreadableFile::Told);
}

void ChartActions::showSpiel77Digits(int position)
{
    m_spiel77Position = position;
    runDigits(ChartTarget::Spiel77, UnreadableFile::Told);
}

void ChartActions::runDigits(ChartTarget target, UnreadableFile unreadable)
{
    if (target == ChartTarget::Super6)
        run(digitChart(&super6Digits, m_super6Position, digitMode(m_form, "RadioGroup3")), unreadable);
    else
        run(digitChart(&spiel77Digits, m_spiel77Position, digitMode(m_form, "RadioGroup4")), unreadable);
}

void ChartActions::showPrimesPerDraw()
{
    if (run([](const auto& h, const auto& p) { return propertyChart(NumberProperty::Prime, h, p); }))
        showDiagramTab();
}

void ChartActions::showOddPerDraw()
{
    if (run([](const auto& h, const auto& p) { return propertyChart(NumberProperty::Odd, h, p); }))
        showDiagramTab();
}

void ChartActions::showEvenPerDraw()
{
    if (run([](const auto& h, const auto& p) { return propertyChart(NumberProperty::Even, h, p); }))
        showDiagramTab();
}

void ChartActions::showComputed(std::function<ChartData()> compute)
{
    const Compute again = [compute](const auto&, const StatsParams&) { return compute(); };
    const ChartData data = compute();
    m_shown[static_cast<size_t>(data.target)] = Shown{again, readParams(), false};
    m_lastTarget = data.target;
    show(data);
}

void ChartActions::showTipDistribution()
{
    const WaitCursor wait;
    TipGridTexts grid;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 6; ++c)
            grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = m_form.tipField(r + 1, c + 1)->text();
    const Compute compute = [grid](const auto&, const StatsParams& p) {
        return tipDistribution(grid, p.messages);
    };
    const StatsParams params = readParams();
    const ChartData data = compute(draws::DrawSnapshot{}, params);
    m_shown[static_cast<size_t>(data.target)] = Shown{compute, params, false};
    m_lastTarget = data.target;
    show(data);
    showDiagramTab();
}

bool ChartActions::redrawChart(int chartId)
{
    switch (chartId) {
    case kNumberDistributionChart:
        showNumberDistribution();
        return true;
    case kCrossSumChart:
        showCrossSums();
        return true;
    case kOverdueNumbersChart:
        showOverdueNumbers();
        return true;
    case kSuperzahlFrequencyChart:
        showSuperzahlFrequency();
        return true;
    case kSuperzahlOverdueChart:
        showSuperzahlOverdue();
        return true;
    default:
        return false;
    }
}

namespace {

void onClick(TForm1& form, const char* name, std::function<void()> handler)
{
    QObject* control = form.ctl<QObject>(QString::fromLatin1(name));
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, &form, [handler] { handler(); });
    else if (auto* label = qobject_cast<tw::ui::ClickLabel*>(control))
        QObject::connect(label, &tw::ui::ClickLabel::clicked, &form, [handler] { handler(); });
}

} // namespace

ChartActions* installChartActions(TForm1& form)
{
    auto* a = new ChartActions(form);
    const auto bind = [&form](std::initializer_list<const char*> names, std::function<void()> handler) {
        for (const char* name : names)
            onClick(form, name, handler);
    };
    // A label shortcut switches to "Diagramm" first; its run chart switches there itself anyway.
    const auto viaDiagram = [a](void (ChartActions::*chart)()) {
        return [a, chart] {
            a->showDiagramTab();
            (a->*chart)();
        };
    };

    bind({"SpeedButton200", "SpeedButton26"}, [a] { a->showNumberDistribution(); });
    bind({"Button5", "SpeedButton9", "SpeedButton22"}, [a] { a->showOverdueNumbers(); });
    bind({"SpeedButton900"}, [a] { a->showCrossSums(); });
    bind({"SpeedButton17", "Label88"}, [a] { a->showCrossSumsOnDiagramTab(); });

    bind({"SpeedButton1", "Button2", "SpeedButton21"}, [a] { a->showPairRuns(); });
    bind({"Label89", "SpeedButton23"}, viaDiagram(&ChartActions::showPairRuns));
    bind({"SpeedButton3", "Button3", "SpeedButton27"}, [a] { a->showTripleRuns(); });
    bind({"Label91", "SpeedButton24"}, viaDiagram(&ChartActions::showTripleRuns));
    bind({"SpeedButton2", "Button4", "SpeedButton28"}, [a] { a->showQuadrupleRuns(); });
    bind({"Label90", "SpeedButton25"}, viaDiagram(&ChartActions::showQuadrupleRuns));
    bind({"SpeedButton37"}, [a] { a->showPairsWith(); });
    bind({"SpeedButton35"}, [a] { a->showPairsWithNextNumber(); });

    bind({"SpeedButton33", "Superselten"}, [a] { a->showSuperzahlFrequency(); });
    bind({"SpeedButton34", "Button8", "SuperAus"}, [a] { a->showSuperzahlOverdue(); });

    const char* super6[] = {"BitBtn33", "BitBtn34", "BitBtn32", "BitBtn31",
                            "BitBtn30", "BitBtn10", "BitBtn35"};
    for (int i = 0; i < 7; ++i)
        bind({super6[i]}, [a, i] { a->showSuper6Digits(i + 1); });
    const char* spiel77[] = {"BitBtn14", "BitBtn15", "BitBtn13", "BitBtn12",
                             "BitBtn11", "BitBtn17", "BitBtn18", "BitBtn16"};
    for (int i = 0; i < 8; ++i)
        bind({spiel77[i]}, [a, i] { a->showSpiel77Digits(i + 1); });

    bind({"Button9", "SpeedButton29"}, [a] { a->showPrimesPerDraw(); });
    bind({"Button10", "SpeedButton32"}, [a] { a->showOddPerDraw(); });
    bind({"Button11", "SpeedButton31"}, [a] { a->showEvenPerDraw(); });
    bind({"Button6"}, [a] { a->showTipDistribution(); });

    QObject::connect(&form, &TForm1::languageSwitched, a, [a] { a->retranslateCharts(); });
    QObject::connect(form.ctl<QTabWidget>(QStringLiteral("PageControl1")), &QTabWidget::currentChanged, a,
                     [a] { a->openDigitTab(); });
    form.ops.showNumberDistribution = [a] { a->showNumberDistribution(); };
    form.ops.showOverdueNumbers = [a] { a->showOverdueNumbers(); };
    form.ops.showPairRuns = [a] { a->showPairRuns(); };
    form.ops.showTripleRuns = [a] { a->showTripleRuns(); };
    form.ops.showQuadrupleRuns = [a] { a->showQuadrupleRuns(); };
    form.ops.runSuperzahlFrequency = [a] { a->runSuperzahlFrequency(); };
    form.ops.showSuperzahlOverdue = [a] { a->showSuperzahlOverdue(); };
    return a;
}

ChartActions* chartActions(const TForm1& form)
{
    return form.findChild<ChartActions*>(QString::fromLatin1(kActionsName), Qt::FindDirectChildrenOnly);
}

const ChartData& mainChartData(const TForm1& form)
{
    static const ChartData kNone;
    const ChartActions* actions = chartActions(form);
    return actions ? actions->mainView()->shown() : kNone;
}

std::array<double, 10> windowSuperzahlValues(TForm1& form, bool frequency, DayCount today)
{
    if (const auto& statistic = frequency ? form.ops.runSuperzahlFrequency : form.ops.showSuperzahlOverdue) {
        statistic();
        return superzahlValues(mainChartData(form));
    }
    const auto history = draws::readDrawFile(form.f.drawFilePath());
    if (!history)
        return {};
    StatsParams p;
    const auto* start = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"));
    const auto* end = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    p.start = start ? dayCount(start->date()) : today;
    p.end = end ? dayCount(end->date()) : today;
    const auto* saturday = form.findChild<QCheckBox*>(QStringLiteral("CheckBox16"));
    const auto* wednesday = form.findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
    p.saturday = saturday && saturday->isChecked();
    p.wednesday = wednesday && wednesday->isChecked();
    return superzahlValues(*history, p, frequency);
}

} // namespace tw::stats::ui
