#pragma once

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::draws::ui {

// Stepping through the draw file from the main window: the previous and the
// next draw of the selected kinds ("Samstag Ziehungen", "Mittwoch
// Ziehungen"), each followed by the tip check against the draw now shown.
class DrawStepping : public QObject
{
    Q_OBJECT
public:
    explicit DrawStepping(shell::ui::TForm1& form);

    // SpeedButton6, SpeedButton30 (Super 6 tab), SpeedButton19 (Spiel 77 tab).
    void showPreviousDraw();
    // SpeedButton7, SpeedButton18 (Super 6 tab), SpeedButton20 (Spiel 77 tab).
    void showNextDraw();

private:
    enum class Direction { Previous, Next };
    void step(Direction direction);

    shell::ui::TForm1& m_form;
};

// Creates the stepping on the form and connects its six buttons.
void installDrawStepping(shell::ui::TForm1& form);

} // namespace tw::draws::ui
