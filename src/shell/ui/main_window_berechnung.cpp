// The "Berechnung" page: the generator parameters on five sub-pages.
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"
#include "shell/ui/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace tw::shell::ui {

using namespace parts;

namespace {

// A caption with runs of blanks into which its fields are set, as in
// "Quersummen von [50] bis [250] im Tipp zulassen". The caption stays one
// text (it is translated as one); when a translation has fewer gaps the
// remaining fields follow the text.
class GapCaption : public QWidget
{
public:
    GapCaption(QLabel* label, QList<QWidget*> fields) : m_label(label), m_fields(std::move(fields))
    {
        m_label->setParent(this);
        for (QWidget* f : m_fields)
            f->setParent(this);
        m_label->installEventFilter(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        int height = m_label->sizeHint().height();
        int extra = 0;
        const int gaps = int(gapRanges().size());
        for (int i = 0; i < m_fields.size(); ++i) {
            height = std::max(height, m_fields[i]->sizeHint().height());
            if (i >= gaps)
                extra += m_fields[i]->width() + 6;
        }
        return {m_label->sizeHint().width() + extra, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label &&
            (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest)) {
            updateGeometry();
            placeFields();
        }
        return QWidget::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent*) override { placeFields(); }
    void showEvent(QShowEvent*) override { placeFields(); }

private:
    QList<std::pair<int, int>> gapRanges() const
    {
        QList<std::pair<int, int>> ranges;
        static const QRegularExpression blanks(QStringLiteral(" {3,}"));
        auto it = blanks.globalMatch(m_label->text());
        while (it.hasNext()) {
            const auto m = it.next();
            ranges.append({int(m.capturedStart()), int(m.capturedLength())});
        }
        return ranges;
    }

    void placeFields()
    {
        const int h = height();
        const QSize labelSize = m_label->sizeHint();
        m_label->setGeometry(0, (h - labelSize.height()) / 2, labelSize.width(), labelSize.height());
        const QFontMetrics fm = m_label->fontMetrics();
        const QString text = m_label->text();
        const auto gaps = gapRanges();
        int tail = labelSize.width() + 6;
        for (int i = 0; i < m_fields.size(); ++i) {
            QWidget* f = m_fields[i];
            const int fh = f->sizeHint().height();
            int x = tail;
            if (i < gaps.size()) {
                const int start =
                    m_label->contentsMargins().left() + fm.horizontalAdvance(text.left(gaps[i].first));
                const int gapWidth = fm.horizontalAdvance(text.mid(gaps[i].first, gaps[i].second));
                x = start + std::max(0, (gapWidth - f->width()) / 2);
            } else {
                tail += f->width() + 6;
            }
            f->setGeometry(x, (h - fh) / 2, f->width(), fh);
            f->raise();
        }
    }

    QLabel* m_label;
    QList<QWidget*> m_fields;
};

QToolButton* chartButton(QToolButton* button)
{
    button->setIcon(glyphs::chart());
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

// A check box with its value spinner(s) and captions on one line.
QHBoxLayout* paramRow(std::initializer_list<QWidget*> widgets)
{
    auto* layout = row(widgets);
    layout->setSpacing(6);
    return layout;
}

} // namespace

QWidget* TForm1::buildBerechnung()
{
    QWidget* page = makePage(QStringLiteral("TabSheet6"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* inner = new QTabWidget;
    inner->setObjectName(QStringLiteral("PageControl2"));
    const auto addPage = [inner](QWidget* p) {
        for (const PageSpec& spec : pageInventory())
            if (spec.name == p->objectName())
                inner->addTab(p, spec.caption);
    };
    addPage(buildStatistisch());
    addPage(buildScheinOptimierung());
    addPage(buildMathematisch());
    addPage(buildSuperzahlSchein());
    addPage(buildAllgemein());
    layout->addWidget(inner);
    return page;
}

QWidget* TForm1::buildStatistisch()
{
    QWidget* page = makePage(QStringLiteral("TabSheet7"));
    QVBoxLayout* layout = scrolledContent(page);
    layout->addWidget(heading(make<QLabel>(QStringLiteral("Label81"))));
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label82"))));
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label83"))));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    const auto spin = [this](const char* name) {
        auto* s = make<QSpinBox>(QString::fromLatin1(name));
        setCharWidth(s, 4);
        return s;
    };
    int r = 0;
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox2")), r, 0);
    grid->addWidget(spin("Edit85"), r, 1);
    grid->addWidget(chartButton(make<QToolButton>(QStringLiteral("SpeedButton26"))), r++, 2);
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox14")), r, 0);
    grid->addWidget(spin("Edit87"), r++, 1);
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox10")), r, 0);
    auto* overdue = make<QSpinBox>(QStringLiteral("Edit86"));
    setCharWidth(overdue, 4);
    grid->addWidget(overdue, r, 1);
    grid->addWidget(chartButton(make<QToolButton>(QStringLiteral("SpeedButton22"))), r++, 2);
    grid->addWidget(separator(), r++, 0, 1, 3);
    const std::tuple<const char*, const char*, const char*> runs[] = {
        {"CheckBox1", "CheckBox11", "SpeedButton23"},
        {"CheckBox6", "CheckBox12", "SpeedButton24"},
        {"CheckBox7", "CheckBox13", "SpeedButton25"},
    };
    for (const auto& [frequent, rare, chart] : runs) {
        grid->addWidget(make<QCheckBox>(QString::fromLatin1(frequent)), r, 0);
        grid->addWidget(make<QCheckBox>(QString::fromLatin1(rare)), r, 1);
        grid->addWidget(chartButton(make<QToolButton>(QString::fromLatin1(chart))), r++, 2);
    }
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox19")), r++, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    layout->addSpacing(6);
    layout->addWidget(heading(make<QLabel>(QStringLiteral("Label96"))));
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox29")));
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox30")));
    layout->addStretch(1);
    return page;
}

QWidget* TForm1::buildScheinOptimierung()
{
    QWidget* page = makePage(QStringLiteral("TabSheet8"));
    QVBoxLayout* layout = scrolledContent(page);
    // One width for every spinner of the page, so their column is straight.
    const auto spin = [this](const char* name, int chars = 4) {
        auto* s = make<QSpinBox>(QString::fromLatin1(name));
        setCharWidth(s, chars);
        return s;
    };

    // One grid for both groups: every spinner stands in one column.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int r = 0;
    grid->addWidget(heading(make<QLabel>(QStringLiteral("Label84"))), r++, 0, 1, 3);
    const auto single = [&](const char* check, const char* edit) {
        grid->addWidget(make<QCheckBox>(QString::fromLatin1(check)), r, 0);
        grid->addWidget(spin(edit), r++, 1);
    };
    single("CheckBox3", "Edit39");
    single("CheckBox24", "Edit88");
    single("CheckBox37", "Edit109");
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox27")), r++, 0, 1, 3);
    grid->setRowMinimumHeight(r++, 6);
    grid->addWidget(heading(make<QLabel>(QStringLiteral("Label85"))), r++, 0, 1, 3);
    const auto wrapped = [this](const char* name) {
        auto* l = make<QLabel>(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox9")), r, 0);
    grid->addWidget(spin("Edit42"), r, 1);
    grid->addWidget(wrapped("Label12"), r++, 2);
    // "Tipp ergibt keine [3] Richtigen in den letzten / [10] Ziehungen": the
    // count of draws goes under the hits, in the same column, so the row
    // fits the smallest window.
    const auto twice = [&](const char* check, const char* hits, const char* within, const char* draws,
                           const char* after) {
        grid->addWidget(make<QCheckBox>(QString::fromLatin1(check)), r, 0);
        grid->addWidget(spin(hits), r, 1);
        grid->addWidget(wrapped(within), r++, 2);
        grid->addWidget(spin(draws), r, 1);
        grid->addWidget(wrapped(after), r++, 2);
    };
    twice("CheckBox28", "Edit91", "Label9", "Edit92", "Label8");
    twice("CheckBox34", "Edit94", "Label6", "Edit95", "Label7");
    single("CheckBox4", "Edit40");
    single("CheckBox5", "Edit41");
    single("CheckBox23", "Edit84");
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox35")));
    // The other players' tips: the spinner, read as a factor ("×1,10"), in
    // the column of the others, the chart beside it.
    grid->addWidget(make<QCheckBox>(QStringLiteral("CheckBox38")), r, 0);
    QSpinBox* popular = spin("Edit110");
    popular->setSingleStep(5);
    popular->setPrefix(QStringLiteral("×"));
    grid->addWidget(popular, r, 1);
    grid->addWidget(chartButton(make<QToolButton>(QStringLiteral("SpeedButton40"))), r++, 2, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget* TForm1::buildMathematisch()
{
    QWidget* page = makePage(QStringLiteral("TabSheet9"));
    QVBoxLayout* layout = scrolledContent(page);
    const auto spin = [this](const char* name, int chars = 2) {
        auto* s = make<QSpinBox>(QString::fromLatin1(name));
        setCharWidth(s, chars);
        return s;
    };
    layout->addWidget(heading(make<QLabel>(QStringLiteral("Label86"))));
    auto* crossSums =
        new GapCaption(make<QLabel>(QStringLiteral("Label42")), {spin("Edit37", 3), spin("Edit38", 3)});
    crossSums->setObjectName(QStringLiteral("CrossSumRange"));
    layout->addWidget(crossSums);
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label87"))));
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label97"))));
    auto* sums = link(make<QLabel>(QStringLiteral("Label88")));
    sums->setWordWrap(true);
    auto* sumsRow = paramRow({sums, chartButton(make<QToolButton>(QStringLiteral("SpeedButton17")))});
    sumsRow->setStretch(0, 1);
    layout->addLayout(sumsRow);

    layout->addWidget(separator());
    auto* counts = new QGridLayout;
    counts->setHorizontalSpacing(10);
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"CheckBox22", "Edit83", "SpeedButton29"},
        {"CheckBox25", "Edit89", "SpeedButton31"},
        {"CheckBox26", "Edit90", "SpeedButton32"},
    };
    int r = 0;
    for (const auto& [box, edit, chart] : rows) {
        counts->addWidget(make<QCheckBox>(QString::fromLatin1(box)), r, 0);
        counts->addWidget(spin(edit), r, 1);
        counts->addWidget(chartButton(make<QToolButton>(QString::fromLatin1(chart))), r++, 2);
    }
    counts->setColumnStretch(3, 1);
    layout->addLayout(counts);

    layout->addWidget(separator());
    auto* pairs = link(make<QLabel>(QStringLiteral("Label89")));
    pairs->setWordWrap(true);
    auto* pairsRow = paramRow({pairs, chartButton(make<QToolButton>(QStringLiteral("SpeedButton21")))});
    pairsRow->setStretch(0, 1);
    layout->addLayout(pairsRow);
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox8")));
    auto* triples = link(make<QLabel>(QStringLiteral("Label91")));
    auto* quadruples = link(make<QLabel>(QStringLiteral("Label90")));
    quadruples->setWordWrap(true);
    auto* runRow =
        paramRow({triples, quadruples, chartButton(make<QToolButton>(QStringLiteral("SpeedButton27"))),
                  chartButton(make<QToolButton>(QStringLiteral("SpeedButton28")))});
    runRow->setStretch(1, 1);
    layout->addLayout(runRow);
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox18")));
    layout->addStretch(1);
    return page;
}

QWidget* TForm1::buildSuperzahlSchein()
{
    QWidget* page = makePage(QStringLiteral("TabSheet10"));
    QVBoxLayout* layout = scrolledContent(page);
    auto* top = new QHBoxLayout;
    top->addWidget(make<tw::ui::RadioGroup>(QStringLiteral("RadioGroup1")), 1);
    auto* charts = new QVBoxLayout;
    for (const char* name : {"Superselten", "SuperAus"}) {
        auto* b = make<QToolButton>(QString::fromLatin1(name));
        b->setIcon(glyphs::chart());
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        charts->addWidget(b);
    }
    charts->addStretch(1);
    top->addLayout(charts);
    layout->addLayout(top);
    auto* exclude = make<QSpinBox>(QStringLiteral("Edit93"));
    setCharWidth(exclude, 2);
    layout->addLayout(paramRow({make<QCheckBox>(QStringLiteral("CheckBox33")), exclude}));
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label5"))));
    layout->addSpacing(6);
    layout->addWidget(heading(make<QLabel>(QStringLiteral("Label92"))));
    layout->addWidget(make<tw::ui::RadioGroup>(QStringLiteral("RadioGroup2")));
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox36")));
    layout->addStretch(1);
    return page;
}

QWidget* TForm1::buildAllgemein()
{
    QWidget* page = makePage(QStringLiteral("TabSheet2"));
    QVBoxLayout* layout = scrolledContent(page);
    layout->addWidget(heading(make<QLabel>(QStringLiteral("Label80"))));
    auto* runs = make<QSpinBox>(QStringLiteral("Edit55"));
    setCharWidth(runs, 5);
    layout->addLayout(
        paramRow({make<QLabel>(QStringLiteral("Label76")), runs, make<QLabel>(QStringLiteral("Label75"))}));
    layout->addWidget(note(make<QLabel>(QStringLiteral("Label78"))));
    layout->addSpacing(6);
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox15")));
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox20")));
    layout->addStretch(1);
    return page;
}

} // namespace tw::shell::ui
