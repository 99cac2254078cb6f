#pragma once

#include "core/result.h"

#include <QList>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace tw::shell::ui {

// The part a component plays in a language switch and in the export. The
// component kinds of the window model map onto Qt classes like this:
//   menu item     QAction, QMenu (its title)
//   label         QLabel, tw::ui::ClickLabel
//   panel         QGroupBox, a plain QFrame (no caption of its own)
//   button        QPushButton (bit button, button), QToolButton (speed button)
//   check box     QCheckBox;  radio button  QRadioButton
//   tab sheet     a page of a QTabWidget; its caption is the tab text
//   radio group   tw::ui::RadioGroup; its caption is the title
//   edit          QLineEdit, QSpinBox: hint and charset only, never the text
//   form          QDialog, QMainWindow: the window title
enum class CaptionRole {
    None,
    MenuItem,
    Label,
    Panel,
    Button,
    CheckBox,
    RadioButton,
    TabSheet,
    RadioGroup,
    Edit,
    Form,
};

CaptionRole captionRole(const QObject* component);

// The components a window owns, in creation order: the window itself first
// (its own owner), then its descendant objects with a non-empty objectName,
// depth-first in QObject child order (which is creation order), except that
// the pages of a stacked or tab widget follow their page order (Qt reorders a
// stack's children as it raises and lowers pages). Qt's own helper objects
// ("qt_..." names, such as a spin box's inner line edit) are no components.
// Code that calls raise() or lower() on a named widget changes this order.
std::vector<QObject*> ownedComponents(QWidget* window);

// Texts of a component as the switch and the export see them. A hint is the
// tool tip and status tip; a menu item's hint is its status tip because an
// action reports its caption as tool tip when it has none.
QString captionText(const QObject* component, CaptionRole role);
QString hintText(const QObject* component, CaptionRole role);

// Qt fonts carry no character set. The charset of the caption table is kept
// per component in the dynamic property "charset" (1, "default", when unset)
// so a switch and a later export agree; it changes nothing on screen.
int fontCharset(const QObject* component);
void setFontCharset(QObject* component, int charset);

// Switches the captions of every window to language `code` from the files
// beside baseTableFile ("land/bezeich.txt" under Home). windows are the
// program's top-level windows in creation order, the main window first; its
// RadioGroup1..4 and message table Memo2 take the radio and message files.
// Without the base table nothing changes. An error only when a language file
// exists but cannot be read; then nothing is applied.
Status loadLanguageFiles(const QList<QWidget*>& windows, const QString& baseTableFile, const QString& code);

// Writes the caption tables for translators: the base table to `fileName`
// (system code page) and the translation template to fileName + ".trans"
// (UTF-16 LE with byte-order mark).
Status exportCaptionTables(const QList<QWidget*>& windows, const QString& fileName);

// The export behind the hidden menu item "Export": asks for the file name
// with the save dialog (proposing `proposedFile`) and writes both tables.
// Cancelling writes nothing; a write failure is shown to the user.
void exportCaptionTablesAs(const QList<QWidget*>& windows, QWidget* dialogParent,
                           const QString& proposedFile);

} // namespace tw::shell::ui
