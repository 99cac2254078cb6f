#pragma once

#include "exchange/ui/tip_file_actions.h"

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::exchange::ui {

// The tip-file buttons of the main window ("Speichern des Tipps", "Tipp
// laden aus Datei") and the operations other features call: Textladen for
// the command-line print, OnlineSpielClick for the hand-over.
class TipFileWiring : public QObject
{
    Q_OBJECT
public:
    explicit TipFileWiring(shell::ui::TForm1& form);

    void SpeedButton15Click();
    void SpeedButton16Click();
    bool Textladen(const QString& path);
    QString OnlineSpielClick();

private:
    // Built for every use: the message table changes with the language,
    // the tip check and draw search may be installed after this.
    TipFileContext context();

    shell::ui::TForm1& m_form;
};

void installTipFiles(shell::ui::TForm1& form);

} // namespace tw::exchange::ui
