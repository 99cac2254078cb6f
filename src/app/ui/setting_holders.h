#pragma once

#include "app/ui/startup.h"
#include "core/settings_table.h"

#include <QSize>
#include <QVariant>

namespace tw::app::ui {

// Where the stored values live while the program runs: the controls of the
// main window, the print settings and the slip positioning window, the
// working fields, the window's size and the printer, each found by the
// holder and control the settings table names. Start-up puts values in,
// shutdown takes them out, with the kinds of the table (bool, int, QString,
// double for a date), so that both sides stay symmetric.
class SettingHolders
{
public:
    SettingHolders(const StartupContext& ctx, bool normalWindowState = true);

    // Puts a stored value into its holder. The window's size waits for
    // resizeWindow(); holders outside these windows (the script choice, the
    // values the hand-over reads) are left alone.
    void apply(const settings::Setting& setting, const QVariant& value);
    // The value to store; invalid when there is nothing to write (no such
    // control, the size of a window that is not in its normal state, a
    // holder outside these windows).
    QVariant current(const settings::Setting& setting) const;

    // Resizes the main window to the size applied, at least 580 x 556.
    void resizeWindow();
    // Hands the printer, paper and orientation applied to the print
    // settings, which choose them when they are first needed.
    void restorePrinter();

private:
    QWidget* window(settings::Holder holder) const;
    void applyToControl(QWidget* root, const settings::Setting& setting, const QVariant& value);
    QVariant controlValue(QWidget* root, const settings::Setting& setting) const;
    void applyPrintFontPart(const settings::Setting& setting, const QVariant& value);
    QVariant printFontPart(const settings::Setting& setting) const;

    const StartupContext& m_ctx;
    bool m_normalWindowState;
    QSize m_size;
    StoredPrinterSettings m_printer;
};

// The print font as stored: style bits (0 bold, 1 italic, 2 underline,
// 3 strike-out), a Windows RGB colour value, the size in points and the face.
struct StoredPrintFont
{
    int style = 0;
    int color = 0;
    int size = 0;
    QString name;
};
// Sets the font and colour of the print settings' font button as start-up
// does: all four values together.
void applyPrintFont(QWidget* fontButton, const StoredPrintFont& font);
StoredPrintFont printFontOf(const QWidget* fontButton);

} // namespace tw::app::ui
