#pragma once

#include "exchange/ui/tip_file_actions.h"

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::exchange::ui {

// The tip-file buttons of the main window ("Speichern des Tipps", "Tipp
// laden aus Datei") and the operations other features call: loadTipFile for
// the command-line print, writeHandOverTipFile for the hand-over.
class TipFileWiring : public QObject
{
    Q_OBJECT
public:
    explicit TipFileWiring(shell::ui::TForm1& form);

    // Handlers of SpeedButton15 and SpeedButton16.
    void askAndSaveTipFile();
    void askAndLoadTipFile();
    bool loadTipFile(const QString& path);
    QString writeHandOverTipFile();

private:
    // Built for every use: the message table changes with the language,
    // the tip check and draw search may be installed after this.
    TipFileContext context();

    shell::ui::TForm1& m_form;
};

void installTipFiles(shell::ui::TForm1& form);

} // namespace tw::exchange::ui
