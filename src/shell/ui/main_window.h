#pragma once

#include "shell/form_fields.h"
#include "shell/link_settings.h"
#include "shell/ui/control_inventory.h"
#include "shell/ui/operations.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QProgressBar;
class QLineEdit;
class QTabWidget;
class QTimer;
class QAction;
class QMenu;

namespace tw {
class SettingsStore;
}

namespace tw::shell::ui {

struct Windows;

// The main window. It is the model of the program: its controls hold the
// tips, every generator parameter and option (found by objectName), its
// fields `f` the draw on display and the working state. The features are
// wired in by installFeatures(); this class owns only the window-level
// behaviour: tip field rules, row locks, status bar, resizing, tab change,
// spinner couplings, links and the menu items that belong to no feature.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    FormFields f;
    LinkSettings links;
    // Handlers that features offer each other (filled by installFeatures()).
    Operations ops;

    // A named control; asserts in debug builds when it does not exist.
    template <class T> T* ctl(const QString& name) const
    {
        T* found = findChild<T*>(name);
        Q_ASSERT_X(found, "TForm1::ctl", qPrintable(name));
        return found;
    }

    // Line n of the message table (hidden memo Memo2) as it stands.
    QString message(int n) const;
    // Panel 0: progress of long operations; panel 1: hints and notices.
    void setStatusPanel(int panel, const QString& text);
    // The same with a tool tip of its own (the text stays readable whole
    // in the panel itself).
    void setStatusPanel(int panel, const QString& text, const QString& toolTip);
    // A message in panel 1 that tells the user what to do: shown whole,
    // on more lines where it needs them.
    void showStatusMessage(const QString& text, const QString& toolTip);
    // Puts `prefix` in front of panel 1's text and tool tip, a message
    // staying a message.
    void prefixStatusPanel(const QString& prefix);
    QString statusPanel(int panel) const;
    // Progress of long work in the status bar (total <= 0: busy without a
    // known end); hideProgress() when the work is over.
    void showProgress(long long done, long long total);
    void hideProgress();
    QProgressBar* progressBar() const { return m_progress; }

    // Tip grid, rows 1..14, columns 1..6; nullptr outside the grid.
    QLabel* rowLabel(int row) const;
    QLineEdit* tipField(int row, int column) const;
    QLabel* hitLabel(int row) const;
    QLabel* crossSumLabel(int row) const;
    QWidget* tipEditButton(int row) const;
    bool rowLocked(int row) const;
    void setRowLocked(int row, bool locked);

    void setWindows(Windows* windows) { m_windows = windows; }
    Windows* windows() const { return m_windows; }

    bool isNormalState() const;

    // Window-level handlers (also called by other features).
    // A row label (kRowLabel names them) locks its row against the generator, or frees it.
    void toggleRowLock(QLabel* rowLabel);
    // PageControl1 changed its tab: the frequency course stops.
    void afterPageChange();
    // Menu items Schlieen1 and Dokumentationanzeigen1.
    void closeProgram();
    void showDocumentation();
    // The product labels Label43, Label44 and the links Label52 .. Label54.
    void openProductHome();
    void openPartnerLink(QLabel* link);

Q_SIGNALS:
    // Once, after the event loop has shown the window for the first time:
    // the start-up sequence hangs on this.
    void firstShown();
    // Before the window closes: the shutdown sequence hangs on this.
    void closing();
    // A tip field was left while `f.checkEnabled` is on: the tip check runs.
    void tipCheckRequested();
    // Around a language switch: before it the texts of the old language are
    // still current (uiText, the message table); after it every feature
    // puts the texts it composed itself (charts, draw lines, status) anew.
    void languageAboutToSwitch();
    void languageSwitched();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Control factory: creates the inventory's control with its design
    // values (caption, hint, tag, range, default, visibility).
    QWidget* create(const QString& name);
    template <class T> T* make(const QString& name) { return static_cast<T*>(create(name)); }
    QWidget* makePage(const QString& name);

    void buildMenu();
    void buildStatusBar();
    QWidget* buildLottotipp();
    QWidget* buildDrawBar();
    QWidget* buildTipGrid();
    QWidget* buildTipActions();
    QWidget* buildProductPanel();
    QWidget* buildBerechnung();
    QWidget* buildStatistisch();
    QWidget* buildScheinOptimierung();
    QWidget* buildMathematisch();
    QWidget* buildSuperzahlSchein();
    QWidget* buildAllgemein();
    QWidget* buildDiagramm();
    QWidget* buildSuperSechs();
    QWidget* buildSpielSiebenundsiebzig();
    QWidget* buildDatenbank();
    QWidget* buildDrawGroup();
    QWidget* buildChartButtons();
    QWidget* buildHistoryGroup();
    QWidget* buildPayoutGroup();
    QWidget* buildInternetOptionen();

    void connectTipFields();
    void connectCouplings();
    void connectLinks();
    // Handler of every tip field of the grid.
    void normalizeTipField(QLineEdit* field);
    void retranslateOwnTexts();
    void scaleToHeight();
    void applyScale();

    Windows* m_windows = nullptr;
    QTabWidget* m_pages = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    bool m_statusMessage = false; // panel 1 holds a message of showStatusMessage
    void fitStatusMessage();
    void wrapStatusPanel(bool wrap);
    QProgressBar* m_progress = nullptr;
    bool m_shown = false;
    bool m_normalizing = false;
    double m_scale = 1.0;
    double m_baseFontSize = 0;
};

// Icons drawn for the window's glyph buttons (no icon theme is needed).
namespace glyphs {
QIcon chart();
QIcon mail();
QIcon pencil();
QIcon arrow(bool forward);
QIcon refresh();
} // namespace glyphs

} // namespace tw::shell::ui
