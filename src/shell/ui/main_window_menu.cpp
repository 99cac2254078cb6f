// Main menu, status bar and the glyphs of the icon buttons.
#include "shell/ui/main_window.h"

#include "shell/ui/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStatusBar>

#include <functional>

namespace tw::shell::ui {

namespace {

QAction* namedAction(QObject* owner, const char* name, const QString& text)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    auto* update = namedAction(this, "Aktualisieren1", QStringLiteral("&Aktualisieren"));
    update->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    auto* generate = namedAction(this, "Berechnen1", QStringLiteral("&Berechnen"));
    generate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    auto* handOver = namedAction(this, "Abgeben1", QStringLiteral("Ab&geben"));
    handOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    auto* archive = namedAction(this, "ArchivImportieren1", QStringLiteral("Archiv &importieren…"));
    archive->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    for (QAction* a : {update, generate, handOver, archive}) {
        a->setShortcutContext(Qt::WindowShortcut);
        bar->addAction(a);
    }

    QMenu* languages = bar->addMenu(QStringLiteral("Sprache/Language/Langue"));
    languages->setObjectName(QStringLiteral("SpracheLanguageLangue1"));
    languages->menuAction()->setObjectName(QStringLiteral("SpracheLanguageLangue1Item"));
    auto* group = new QActionGroup(this);
    group->setObjectName(QStringLiteral("Sprachen"));
    group->setExclusive(true);
    const std::pair<const char*, const char*> items[] = {
        {"Deutsch1", "Deutsch"},   {"Englisch1", "Englisch"},      {"Franzsisch1", "Französisch"},
        {"Spanisch1", "Spanisch"}, {"Trkisch1", "Türkisch"},       {"Russisch1", "Russisch"},
        {"Polnisch1", "Polnisch"}, {"schechisch1", "Tschechisch"}, {"Niederlndisch1", "Niederländisch"},
    };
    for (const auto& [name, text] : items) {
        QAction* a = namedAction(this, name, QString::fromUtf8(text));
        a->setCheckable(true);
        group->addAction(a);
        languages->addAction(a);
    }
    findChild<QAction*>(QStringLiteral("Deutsch1"))->setChecked(true);
    // The caption export for translators stays out of the users' way.
    QAction* separator = languages->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    separator->setVisible(false);
    QAction* exportItem = namedAction(this, "Export1", QStringLiteral("Export"));
    exportItem->setVisible(false);
    languages->addAction(exportItem);

    QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("Hilfe1"));
    help->menuAction()->setObjectName(QStringLiteral("Hilfe1Item"));
    QAction* documentation =
        namedAction(this, "Dokumentationanzeigen1", QStringLiteral("Dokumentation anzeigen"));
    help->addAction(documentation);
    connect(documentation, &QAction::triggered, this, [this] { showDocumentation(); });

    QAction* quit = namedAction(this, "Schlieen1", QStringLiteral("S&chließen"));
    bar->addAction(quit);
    connect(quit, &QAction::triggered, this, [this] { closeProgram(); });
}

namespace {

// Panel 1 of the status bar, telling when its width changed.
class StatusPanelLabel : public QLabel
{
public:
    std::function<void()> widthChanged;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (event->size().width() != event->oldSize().width() && widthChanged)
            widthChanged();
    }
};

} // namespace

void TForm1::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_panel0 = new QLabel;
    m_panel0->setObjectName(QStringLiteral("StatusPanel0"));
    // The panels show reason phrases and notices of the service: as text.
    m_panel0->setTextFormat(Qt::PlainText);
    m_panel0->setFixedWidth(150);
    m_panel0->setFrameShape(QFrame::StyledPanel);
    m_panel0->setFrameShadow(QFrame::Sunken);
    auto* panel1 = new StatusPanelLabel;
    // A message on more lines is fitted again to the panel's new width.
    panel1->widthChanged = [this] { fitStatusMessage(); };
    m_panel1 = panel1;
    m_panel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_panel1->setTextFormat(Qt::PlainText);
    m_panel1->setFrameShape(QFrame::StyledPanel);
    m_panel1->setFrameShadow(QFrame::Sunken);
    m_panel1->setMinimumWidth(1);
    bar->addWidget(m_panel0);
    bar->addWidget(m_panel1, 1);
    // Long work (update, generation, analyses, history search) shows its
    // progress here; hidden while nothing runs.
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("StatusProgress"));
    m_progress->setMaximumWidth(180);
    m_progress->setTextVisible(true);
    m_progress->hide();
    bar->addPermanentWidget(m_progress);
}

void TForm1::showProgress(long long done, long long total)
{
    if (total <= 0) {
        m_progress->setRange(0, 0);
    } else {
        // QProgressBar holds ints: scale large totals down.
        const long long scale = total > 1000000 ? total / 1000000 + 1 : 1;
        m_progress->setRange(0, static_cast<int>(total / scale));
        m_progress->setValue(static_cast<int>(std::min(done, total) / scale));
    }
    m_progress->show();
}

void TForm1::hideProgress()
{
    m_progress->hide();
    m_progress->reset();
}

namespace glyphs {

namespace {

QIcon painted(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        draw(p);
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor kInk(0x35, 0x4a, 0x5f);

} // namespace

QIcon chart()
{
    return painted([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        p.drawRect(QRectF(2, 9, 3, 5));
        p.setBrush(QColor(0xc0, 0x39, 0x2b));
        p.drawRect(QRectF(6.5, 4, 3, 10));
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        p.drawRect(QRectF(11, 7, 3, 7));
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
    });
}

QIcon mail()
{
    return painted([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xfd, 0xf6, 0xe3));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
    });
}

QIcon pencil()
{
    return painted([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xf3, 0x9c, 0x12));
        QPainterPath body;
        body.moveTo(3, 13);
        body.lineTo(4, 10);
        body.lineTo(11, 3);
        body.lineTo(13, 5);
        body.lineTo(6, 12);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QIcon arrow(bool forward)
{
    return painted([forward](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        QPolygonF triangle = forward ? QPolygonF({QPointF(5, 3), QPointF(12, 8), QPointF(5, 13)})
                                     : QPolygonF({QPointF(11, 3), QPointF(4, 8), QPointF(11, 13)});
        p.drawPolygon(triangle);
    });
}

QIcon refresh()
{
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        p.drawPolygon(QPolygonF({QPointF(10.5, 1.5), QPointF(14.5, 4.5), QPointF(10, 6.5)}));
    });
}

} // namespace glyphs

} // namespace tw::shell::ui
