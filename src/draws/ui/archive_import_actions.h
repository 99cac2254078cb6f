#pragma once

#include "core/result.h"
#include "draws/archive_import.h"

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::draws::ui {

class DrawDatabaseActions;

// The window side of the archive import: "Archiv importieren…" on the
// "Datenbank" tab and in the menu reads a file chosen in a dialog, "Archiv
// laden" downloads the export from the address on "Internet-Optionen". The
// import runs as a job of the draw database (the other writers of the draw
// file wait meanwhile); its summary goes to the status bar, disagreements
// and failures into a message box, and the draw on display and the payout
// chart are shown anew.
class ArchiveImportActions : public QObject
{
    Q_OBJECT
public:
    ArchiveImportActions(shell::ui::TForm1& form, DrawDatabaseActions& database);

    // Handler of ArchivImportieren and the menu item ArchivImportieren1: a file the user picks.
    void importArchiveFile();
    // Handler of ArchivLaden: the archive address of the "Internet-Optionen" page.
    void importArchiveFromWeb();

private:
    void start(const QString& source, bool web);
    void finish(const Result<ArchiveImportReport>& report);

    shell::ui::TForm1& m_form;
    DrawDatabaseActions& m_database;
};

void installArchiveImport(shell::ui::TForm1& form);

} // namespace tw::draws::ui
