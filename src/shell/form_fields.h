#pragma once

#include "core/date.h"

#include <QString>

#include <array>

namespace tw::shell {

// Defaults of one of the main window's file dialogs; operations change them
// for one use and put them back (a tip file uses "hlt", reports "txt").
struct FileDialogState
{
    QString defaultExt;
    QString filter;
    QString fileName; // the name chosen or proposed last
};

// The working fields of the main window that operations read and write
// besides its controls: program folder, draw on display, working dates,
// game flags and run state.
struct FormFields
{
    QString Home; // program folder, with trailing separator
    QString ZahlenFile = QStringLiteral("Zahlen08.dat");
    QString SoundName = QStringLiteral("yippee.wav");
    int LaufMax = 100000; // generator run budget
    DayCount dfb = 0;     // end date of the statistics
    int Groesse = 0;      // last height seen by the resize handler
    int Sprache = 0;      // UI language 0..8
    QString LosNr;        // slip number, empty when unknown
    int neuerSchein = 0;  // slip kind 0..15
    int TippTop = 39;
    int TippLeft = 47;
    int Land = 1;
    int SPiel77Ja = 0;
    int Super6Ja = 0;
    int GlueckJa = 0;
    bool checkEnabled = false;     // leaving a tip field runs the tip check
    bool Berechnunglaeuft = false; // tip generation is running

    // The draw on display.
    int Position = 0; // record index in the draw file
    DayCount Datum1 = 0;
    std::array<int, 9> Zahl{}; // 1..6 numbers, 7 Zusatzzahl, 8 Superzahl
    QString Spiel77Zahl;
    QString Super6Zahl;
    DayCount workingDate = 0; // working date of the current operation
    DayCount merkDatum = 0;   // end date kept while the frequency course runs
    // Hit classes of the last tip check: [k][0] complete rows with k hits
    // without the Zusatzzahl, [k][1] with it. The analyses read it after
    // every check.
    std::array<std::array<int, 2>, 7> hitClasses{};

    FileDialogState SaveDialog1{QStringLiteral("txt"), QStringLiteral("Textdatei|*.txt"), {}};
    FileDialogState OpenDialog1;

    QString drawFilePath() const { return Home + ZahlenFile; }
};

} // namespace tw::shell
