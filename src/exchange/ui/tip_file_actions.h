#pragma once

#include "core/tip_grid.h"
#include "shell/form_fields.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace tw::exchange::ui {

// The tip grid of the main window, read and written through its named
// controls: fields "Edit<n>", row labels whose red font marks a locked row,
// and the two result labels of every row.
TipGrid readTipGrid(const QWidget* form1);
// Writes the numbers of every row; rows listed in clearResults lose their
// result labels as well.
void writeTipGrid(QWidget* form1, const TipGrid& grid, const std::array<bool, TipGrid::kRows>& clearResults);

struct TipFileContext
{
    QWidget* form1 = nullptr;
    shell::FormFields* fields = nullptr;
    QStringList messages;
    DayCount today = 0;
    std::function<void()> checkAllTips;           // tip check after the grid changed
    std::function<void()> showPickedDrawAndCheck; // draw on or after DateTimePicker1, checked
};

// Reads a tip file into the grid. A file that cannot be read shows the
// error; the rows emptied before stay empty. Returns whether it was read.
bool loadTipFile(TipFileContext& ctx, const QString& path);
// "Speichern des Tipps" and "Tipp laden aus Datei".
void askAndSaveTipFile(TipFileContext& ctx);
void askAndLoadTipFile(TipFileContext& ctx);
// Writes the hand-over file for the online hand-over and the click scripts;
// silent on failure. Returns the file's full name.
QString writeHandOverTipFile(TipFileContext& ctx, int superzahl);

} // namespace tw::exchange::ui
