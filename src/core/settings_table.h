#pragma once

#include "core/date.h"
#include "core/settings_store.h"

#include <QString>
#include <QVariant>

#include <climits>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// The automation program's own key, read for the local machine and for the
// current user; its "Settings" subkey names the install folder in "Path".
inline const QString kKlickmeisterKey = QStringLiteral("\\SOFTWARE\\Vorlanz\\Klickmeister");
inline const QString kKlickmeisterSettingsKey = QStringLiteral("\\SOFTWARE\\Vorlanz\\Klickmeister\\Settings");

// The stored value names that code outside the table names. The names are
// the settings format and never change: stored files and the command
// line's --set names depend on them.
inline const QString kSlipKindValue = QStringLiteral("NeuerSchein");
inline const QString kPlaysSpiel77Value = QStringLiteral("Spiel77Ja");
inline const QString kPlaysSuper6Value = QStringLiteral("Super6Ja");
inline const QString kPlaysGlueckValue = QStringLiteral("GlueckJa");
inline const QString kPortalChoiceValue = QStringLiteral("Lottoportal");
inline const QString kCountryValue = QStringLiteral("Land");
inline const QString kWindowHeightValue = QStringLiteral("height");
inline const QString kWindowWidthValue = QStringLiteral("width");
inline const QString kSlipTopValue = QStringLiteral("TippTop");
inline const QString kSlipLeftValue = QStringLiteral("TippLeft");
inline const QString kSuperzahlOptionValue = QStringLiteral("RadioGroup1");
inline const QString kSlipNumberOptionValue = QStringLiteral("RadioGroup2");
inline const QString kLanguageValue = QStringLiteral("Sprache");
inline const QString kSlipNumberValue = QStringLiteral("Losnummer");
inline const QString kPositioningLayoutValue = QStringLiteral("RadioF8");
inline const QString kPrinterValue = QStringLiteral("Drucker");
inline const QString kPaperValue = QStringLiteral("Drucker_Papier");
inline const QString kOrientationValue = QStringLiteral("Drucker_Richtung");
inline const QString kPrintFontStyleValue = QStringLiteral("DruckSchrift");
inline const QString kPrintFontColorValue = QStringLiteral("DruckFontColor");
inline const QString kPrintFontSizeValue = QStringLiteral("DruckFontSize");
inline const QString kPrintFontNameValue = QStringLiteral("DruckFontName");
// The names are crossed: "ZWEIPREIS" holds the fee of one draw.
inline const QString kOneDrawFeeValue = QStringLiteral("ZWEIPREIS");
inline const QString kBothDrawsFeeValue = QStringLiteral("EINPREIS");
inline const QString kLinkPageValue = QStringLiteral("Browser");
inline const QString kMakerAddressValue = QStringLiteral("URLEdit");
inline const QString kProxyHostValue = QStringLiteral("ProxyHostEdit");
inline const QString kProxyPortValue = QStringLiteral("ProxyPortEdit");
inline const QString kNumbersHostValue = QStringLiteral("ServiceHostZahlen");
inline const QString kLottoHostValue = QStringLiteral("ServiceHostLotto");
inline const QString kEvaluationHostValue = QStringLiteral("ServiceHostAuswertung");
inline const QString kStatisticsHostValue = QStringLiteral("ServiceHostStatistik");
inline const QString kArchiveAddressValue = QStringLiteral("ArchivAdresse");
inline const QString kStatisticsStartValue = QStringLiteral("DateTimePicker2");
inline const QString kBrokerName1Value = QStringLiteral("AbgabeMakler1");
inline const QString kBrokerName2Value = QStringLiteral("AbgabeMakler2");
inline const QString kPortalNameValue = QStringLiteral("AbgabePortal");
inline const QString kPartnerReferenceValue = QStringLiteral("AbgabePartner");
inline const QString kDefaultBaseLinkValue = QStringLiteral("AbgabeLink");
inline const QString kClickScriptValue = QStringLiteral("LottoScript");
inline const QString kScriptNumber1Value = QStringLiteral("LottoZahl1");
inline const QString kScriptText1Value = QStringLiteral("LottoText1");
inline const QString kScriptNumber2Value = QStringLiteral("LottoZahl2");
inline const QString kScriptText2Value = QStringLiteral("LottoText2");
inline const QString kKlickwerkFolderValue = QStringLiteral("Path");
// The families: "Chekcbox" N (spelled so), "UpDown" N, "Edit" N and the
// positioning window's "Edit" N "F8".
QString checkBoxValue(int number);
QString upDownValue(int number);
QString editValue(int number);
QString positioningEditValue(int number);

// Out of the box every address points at a stand-in number service on this
// computer (tippwerk-service listens there by default), so nothing leaves the
// machine until the user enters the hosts of a real service.
inline const QString kDefaultServiceHost = QStringLiteral("http://127.0.0.1:8049/");
// The maker's web address, the default of the hidden "URLEdit".
inline const QString kDefaultMakerAddress = QStringLiteral("https://tippwerk.example.org/");

// A spinner of the main window ("UpDown" + number): its range and the
// position of a fresh installation. The window builds its spinners from
// this table, and every reader of stored values clamps with it, so both see
// the same values.
struct UpDownRange
{
    int number;
    int min;
    int max;
    int position;
};
std::span<const UpDownRange> upDownRanges();
std::optional<UpDownRange> upDownRange(int number);

namespace settings {

// How a value is kept in the store.
enum class Kind {
    Integer,   // DWORD, a signed 32-bit number
    Bool,      // DWORD 0 or 1; any non-zero DWORD reads as true
    String,    // registry string
    Date,      // 8-byte binary: the day count as an IEEE double
    StyleByte, // binary whose first byte holds the print font's style bits
};

// The step of the start-up that reads a value, in the order of the steps.
// A step reads its values in table order; what a value of another kind
// does is the step's rule (start-up says which steps are guarded groups).
enum class Group {
    SlipKind,          // read alone, before the others
    General,           // check boxes, games, portal, window size, slip offsets
    SuperzahlOption,   // read alone
    SlipNumberOption,  // read alone
    ParametersAndTips, // language, spinners, edits
    SlipNumber,        // read alone
    SlipGeometry,      // positioning window, printer, paper, orientation
    PrintFont,         // all four or none, only when the style is stored
    Fees,
    LinkPage,        // read alone; an old string form too
    Addresses,       // the maker's address, proxy
    ServiceHosts,    // each alone
    StatisticsStart, // read alone, with the rules of the start date
    HandOver,        // not read at start: the hand-over reads them when it runs
    ClickScript,     // not read at start: the script choice, under the automation program's key
    KlickwerkFolder, // the automation program's own entry, read by the hand-over
};

// Where a value lives while the program runs; `control` of the setting
// names the control (objectName) or field.
enum class Holder {
    MainWindow,      // a control of the main window
    SlipPositioning, // a control of the slip positioning window
    PrintSettings,   // a control of the print settings window
    Printer,         // the printer object: "printer" (index in the system list), "orientation"
    Program,         // a working field of the main window
    Window,          // the main window's own "height" and "width"
    ScriptChoice,    // a field of the click-script choice window
    StoreOnly,       // no control: read where it is used
};

// Who writes a value; several may.
enum Writer : unsigned {
    NotWritten = 0,     // read only (older files, values set by hand, other programs)
    AtClose = 1,        // the main window closes
    AtPrint = 2,        // the print settings are confirmed for a print
    AtHandOver = 4,     // the print settings are confirmed for a hand-over
    AtScriptChoice = 8, // the click-script choice is confirmed
};

// What an empty text means.
enum class Blank {
    IsAValue,          // kept as it is
    MeansFallback,     // an empty text gives the fallback
    TrimmedOrFallback, // the text is trimmed; an empty one gives the fallback, also when written
};

struct Setting
{
    QString keyPath; // kLottoKey, kKlickmeisterKey ...
    QString name;    // the stored value name
    Kind kind = Kind::String;
    QVariant fallback; // when absent; null: the holder's own design value stands
    Group group = Group::General;
    Holder holder = Holder::StoreOnly;
    QString control; // objectName of the control, or the field's name
    unsigned writers = NotWritten;
    // Integers: a stored value is brought into this range when it is read
    // (the spinners' ranges, the window's least size).
    int minimum = INT_MIN;
    int maximum = INT_MAX;
    Blank blank = Blank::IsAValue;

    bool writtenBy(Writer writer) const { return (writers & writer) != 0; }
};

// Every stored value, in the order the start-up reads them; the values that
// start-up does not read follow.
const std::vector<Setting>& table();
// nullptr for a name the table does not hold.
const Setting* find(const QString& name, const QString& keyPath = kLottoKey);
// A setting the table holds (a name from above); a name it does not hold is
// a programming error.
const Setting& at(const QString& name, const QString& keyPath = kLottoKey);
// The setting held by a control of the main window ("CheckBox28" gives
// "Chekcbox28"); nullptr when the control holds none.
const Setting* findByControl(const QString& control);
// The settings of one group, in table order.
std::vector<const Setting*> group(Group g);

// The stored value with the setting's kind: an int (Integer, StyleByte), a
// bool, a QString or a double (Date). nullopt when absent (or blank, where
// a blank means the fallback); SettingsStore::KindError when it has another
// kind or size. Integers come back inside the setting's range.
std::optional<QVariant> read(const SettingsStore::Key& key, const Setting& setting);
// The stored value, or the fallback when it is absent or has another kind.
QVariant valueOrFallback(const SettingsStore::Key& key, const Setting& setting);
// Writes a value with the setting's kind.
void write(SettingsStore::Key& key, const Setting& setting, const QVariant& value);
inline void write(SettingsStore::Key& key, const QString& name, const QVariant& value)
{
    write(key, at(name), value);
}

// What the print settings dialog keeps when it is confirmed, for a print
// and for a hand-over alike: the slip number and the extra games played.
struct ConfirmedSlip
{
    QString slipNumber;
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
};
void writeConfirmedSlip(SettingsStore::Key& key, const ConfirmedSlip& slip);

} // namespace settings

} // namespace tw
