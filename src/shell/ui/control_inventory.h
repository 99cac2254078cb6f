#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tw::shell::ui {

// What kind of widget stands for a control of the window model.
enum class ControlKind {
    Edit,        // TEdit: QLineEdit, caption = initial text
    Spin,        // TEdit with TUpDown: QSpinBox named after the edit plus tw::ui::UpDown
    Check,       // TCheckBox: QCheckBox, value = checked (0/1)
    Label,       // TLabel: QLabel
    ClickLabel,  // TLabel with OnClick: tw::ui::ClickLabel
    SpeedButton, // TSpeedButton: QToolButton
    Button,      // TButton / TBitBtn: QPushButton
    Radio,       // TRadioGroup: tw::ui::RadioGroup, value = item index
    Date,        // TDateTimePicker: QDateEdit
    Combo,       // TComboBox: QComboBox, caption = current text
    Chart,       // TChart: QWidget container for the chart view
    Memo,        // TMemo: QPlainTextEdit
    Rich,        // TRichEdit: QTextEdit
};

// One named control of the main window with its design values.
struct ControlSpec
{
    ControlKind kind = ControlKind::Label;
    QString name;    // objectName
    QString page;    // objectName of the tab page it sits on
    QString caption; // caption, text of an edit, title of a radio group
    QString hint;
    bool visible = true;
    int tag = 0;
    QString upDown; // Spin: name of the up-down
    int min = 0;
    int max = 0;
    int value = 0;    // Spin: position; Check: 1 checked; Radio: item index
    int decimals = 0; // Spin: the position is shown as hundredths (2), ...
    QStringList items;
};

// Every named control of TForm1 except the tab pages and menu items, in the
// order the window creates them.
const std::vector<ControlSpec>& controlInventory();
// nullptr when the name is not in the inventory.
const ControlSpec* findControlSpec(const QString& name);

// The tab pages: objectName and caption, main pages first in tab order,
// then the pages of "Berechnung".
struct PageSpec
{
    QString name;
    QString caption;
    QString parentControl; // "PageControl1" or "PageControl2"
};
const std::vector<PageSpec>& pageInventory();

} // namespace tw::shell::ui
