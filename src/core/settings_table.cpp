#include "core/settings_table.h"

#include <algorithm>

namespace tw {

namespace {

// Range and fresh position of every spinner of the main window.
constexpr UpDownRange kUpDowns[] = {
    {1, 21, 279, 50},  {2, 21, 279, 250}, {3, 0, 5, 3},     {4, 0, 5, 1},       {5, 0, 5, 1},
    {6, 4, 6, 5},      {7, 1, 30000, 50}, {8, 1, 14, 12},   {9, 0, 5, 0},       {10, 0, 6, 2},
    {11, 0, 5, 2},     {12, 5, 75, 30},   {13, 5, 75, 30},  {14, 5, 75, 20},    {15, 0, 6, 2},
    {16, 0, 6, 2},     {17, 2, 6, 3},     {18, 4, 500, 10}, {19, 1, 8, 1},      {20, 2, 6, 4},
    {21, 4, 500, 100}, {22, 1, 50, 1},    {23, 0, 14, 10},  {24, 90, 200, 110},
};

// The check boxes stored as "Chekcbox" N and their state in a fresh
// installation. Check box 21 is stored as "Browser".
struct CheckBoxRow
{
    int number;
    bool checked;
};
constexpr CheckBoxRow kCheckBoxes[] = {
    {1, false},  {2, false},  {3, true},   {4, true},   {5, true},   {6, false},  {7, false},  {8, false},
    {9, true},   {10, true},  {11, false}, {12, false}, {13, false}, {14, true},  {15, false}, {16, true},
    {17, true},  {18, true},  {19, false}, {20, false}, {22, false}, {23, true},  {24, true},  {25, false},
    {26, false}, {27, true},  {28, true},  {29, false}, {30, false}, {31, false}, {32, false}, {33, false},
    {34, true},  {35, false}, {36, true},  {37, true},  {38, false},
};

// The edits of the tip grid, the only "Edit" N written at close; the other
// numbers up to 107 are read at start where the main window has such an
// edit (older files hold them).
constexpr std::pair<int, int> kTipFieldRanges[] = {{1, 36}, {43, 54}, {56, 79}, {96, 107}};
constexpr int kLastStartupEdit = 107;
// The edits of the slip positioning window, "Edit1F8" ... "Edit23F8".
constexpr int kPositioningEdits = 23;

bool isTipField(int number)
{
    return std::any_of(std::begin(kTipFieldRanges), std::end(kTipFieldRanges),
                       [number](const auto& r) { return number >= r.first && number <= r.second; });
}

using settings::Blank;
using settings::Group;
using settings::Holder;
using settings::Kind;
using settings::Setting;
using settings::Writer;

// Builds the table row by row; the order of the rows is the start-up's
// order of reading.
class TableBuilder
{
public:
    Setting& add(const QString& name, Kind kind, QVariant fallback, Group group, Holder holder,
                 const QString& control, unsigned writers)
    {
        Setting s;
        s.keyPath = m_keyPath;
        s.name = name;
        s.kind = kind;
        s.fallback = std::move(fallback);
        s.group = group;
        s.holder = holder;
        s.control = control;
        s.writers = writers;
        m_rows.push_back(std::move(s));
        return m_rows.back();
    }
    void underKey(const QString& keyPath) { m_keyPath = keyPath; }
    std::vector<Setting> rows() && { return std::move(m_rows); }

private:
    QString m_keyPath = kLottoKey;
    std::vector<Setting> m_rows;
};

constexpr unsigned kSlipWriters = settings::AtClose | settings::AtPrint | settings::AtHandOver;

void addGeneral(TableBuilder& t)
{
    using namespace settings;
    t.add(kSlipKindValue, Kind::Integer, 0, Group::SlipKind, Holder::Program, QStringLiteral("neuerSchein"),
          AtClose);
    for (const CheckBoxRow& box : kCheckBoxes)
        t.add(checkBoxValue(box.number), Kind::Bool, box.checked, Group::General, Holder::MainWindow,
              QStringLiteral("CheckBox%1").arg(box.number), AtClose);
    t.add(kPlaysSpiel77Value, Kind::Integer, 0, Group::General, Holder::Program, QStringLiteral("SPiel77Ja"),
          kSlipWriters);
    t.add(kPlaysSuper6Value, Kind::Integer, 0, Group::General, Holder::Program, QStringLiteral("Super6Ja"),
          kSlipWriters);
    t.add(kPlaysGlueckValue, Kind::Integer, 0, Group::General, Holder::Program, QStringLiteral("GlueckJa"),
          kSlipWriters);
    t.add(kPortalChoiceValue, Kind::String, QStringLiteral("Lottoland"), Group::General, Holder::MainWindow,
          QStringLiteral("Lottoportal"), AtClose);
    t.add(kCountryValue, Kind::Integer, 1, Group::General, Holder::Program, QStringLiteral("Land"), AtClose);
    // Absent: the window's own size; a smaller one is raised.
    t.add(kWindowHeightValue, Kind::Integer, {}, Group::General, Holder::Window, kWindowHeightValue, AtClose)
        .minimum = 556;
    t.add(kWindowWidthValue, Kind::Integer, {}, Group::General, Holder::Window, kWindowWidthValue, AtClose)
        .minimum = 580;
    // Absent: the offsets of the chosen slip kind (start-up applies them).
    t.add(kSlipTopValue, Kind::Integer, 39, Group::General, Holder::Program, QStringLiteral("TippTop"),
          AtClose);
    t.add(kSlipLeftValue, Kind::Integer, 47, Group::General, Holder::Program, QStringLiteral("TippLeft"),
          AtClose);
    t.add(kSuperzahlOptionValue, Kind::Integer, 0, Group::SuperzahlOption, Holder::MainWindow,
          QStringLiteral("RadioGroup1"), AtClose);
    t.add(kSlipNumberOptionValue, Kind::Integer, 3, Group::SlipNumberOption, Holder::MainWindow,
          QStringLiteral("RadioGroup2"), AtClose);
}

void addParametersAndTips(TableBuilder& t)
{
    using namespace settings;
    t.add(kLanguageValue, Kind::Integer, 0, Group::ParametersAndTips, Holder::Program,
          QStringLiteral("Sprache"), AtClose);
    for (const UpDownRange& r : kUpDowns) {
        Setting& s = t.add(upDownValue(r.number), Kind::Integer, r.position, Group::ParametersAndTips,
                           Holder::MainWindow, QStringLiteral("UpDown%1").arg(r.number), AtClose);
        s.minimum = r.min;
        s.maximum = r.max;
    }
    for (int n = 1; n <= kLastStartupEdit; ++n) {
        const bool tip = isTipField(n);
        // A spinner's edit or a fee edit keeps its design value when absent.
        t.add(editValue(n), Kind::String, tip ? QVariant(QString()) : QVariant(), Group::ParametersAndTips,
              Holder::MainWindow, QStringLiteral("Edit%1").arg(n), tip ? AtClose : NotWritten);
    }
    t.add(kSlipNumberValue, Kind::String, QString(), Group::SlipNumber, Holder::Program,
          QStringLiteral("LosNr"), kSlipWriters);
}

void addPrinting(TableBuilder& t)
{
    using namespace settings;
    // The positioning window and the printer keep their own values when absent.
    for (int n = 1; n <= kPositioningEdits; ++n)
        t.add(positioningEditValue(n), Kind::String, {}, Group::SlipGeometry, Holder::SlipPositioning,
              QStringLiteral("Edit%1").arg(n), AtClose);
    t.add(kPositioningLayoutValue, Kind::Integer, {}, Group::SlipGeometry, Holder::SlipPositioning,
          QStringLiteral("RadioGroup1"), AtClose);
    t.add(kPrinterValue, Kind::Integer, {}, Group::SlipGeometry, Holder::Printer, QStringLiteral("printer"),
          AtPrint);
    t.add(kPaperValue, Kind::String, {}, Group::SlipGeometry, Holder::PrintSettings,
          QStringLiteral("ComboBox1"), AtPrint);
    t.add(kOrientationValue, Kind::Integer, {}, Group::SlipGeometry, Holder::Printer,
          QStringLiteral("orientation"), AtPrint);
    const QString fontButton = QStringLiteral("SpeedButton1");
    t.add(kPrintFontStyleValue, Kind::StyleByte, {}, Group::PrintFont, Holder::PrintSettings, fontButton,
          AtClose);
    t.add(kPrintFontColorValue, Kind::Integer, {}, Group::PrintFont, Holder::PrintSettings, fontButton,
          AtClose);
    t.add(kPrintFontSizeValue, Kind::Integer, {}, Group::PrintFont, Holder::PrintSettings, fontButton,
          AtClose);
    t.add(kPrintFontNameValue, Kind::String, {}, Group::PrintFont, Holder::PrintSettings, fontButton,
          AtClose);
    t.add(kOneDrawFeeValue, Kind::String, QStringLiteral("0,20"), Group::Fees, Holder::MainWindow,
          QStringLiteral("Edit81"), AtClose);
    t.add(kBothDrawsFeeValue, Kind::String, QStringLiteral("0,20"), Group::Fees, Holder::MainWindow,
          QStringLiteral("Edit82"), AtClose);
}

void addAddresses(TableBuilder& t)
{
    using namespace settings;
    t.add(kLinkPageValue, Kind::Bool, false, Group::LinkPage, Holder::MainWindow,
          QStringLiteral("CheckBox21"), AtClose);
    t.add(kMakerAddressValue, Kind::String, kDefaultMakerAddress, Group::Addresses, Holder::MainWindow,
          QStringLiteral("URLEdit"), AtClose);
    t.add(kProxyHostValue, Kind::String, QString(), Group::Addresses, Holder::MainWindow,
          QStringLiteral("ProxyHostEdit"), AtClose);
    t.add(kProxyPortValue, Kind::String, QStringLiteral("80"), Group::Addresses, Holder::MainWindow,
          QStringLiteral("ProxyPortEdit"), AtClose);
    const std::pair<const QString&, QString> hosts[] = {
        {kNumbersHostValue, kDefaultServiceHost},
        {kLottoHostValue, kDefaultServiceHost},
        {kEvaluationHostValue, kDefaultServiceHost},
        {kStatisticsHostValue, kDefaultServiceHost},
        // Empty until the user enters the address of the lottery's download.
        {kArchiveAddressValue, QString()},
    };
    for (const auto& [name, fallback] : hosts)
        t.add(name, Kind::String, fallback, Group::ServiceHosts, Holder::MainWindow,
              name + QStringLiteral("Edit"), AtClose)
            .blank = Blank::TrimmedOrFallback;
    t.add(kStatisticsStartValue, Kind::Date, double(kFirstDrawDay), Group::StatisticsStart,
          Holder::MainWindow, QStringLiteral("DateTimePicker2"), AtClose);
}

void addHandOver(TableBuilder& t)
{
    using namespace settings;
    // Values of our own that a user may set by hand; the program never writes
    // them. No broker or portal name: the names of the language shown.
    const std::pair<const QString&, QString> handOver[] = {
        {kBrokerName1Value, QString()},
        {kBrokerName2Value, QString()},
        {kPortalNameValue, QString()},
        {kPartnerReferenceValue, QStringLiteral("tippwerk")},
        // The broker's basket wrapped in the partner redirect; its target's
        // query is carried percent-encoded, so the link ends with an encoded "&".
        {kDefaultBaseLinkValue, QStringLiteral("https://partner.example.org/"
                                               "weiter?kampagne=tippwerk-abgabe&ziel=https%3A%2F%2Fmakler."
                                               "example.org%2Fwarenkorb%3Fquelle%3Dtippwerk%26")},
    };
    for (const auto& [name, fallback] : handOver)
        t.add(name, Kind::String, fallback, Group::HandOver, Holder::StoreOnly, QString(), NotWritten).blank =
            Blank::MeansFallback;

    t.underKey(kKlickmeisterKey);
    // Absent: the template beside the program (it depends on Home).
    t.add(kClickScriptValue, Kind::String, {}, Group::ClickScript, Holder::ScriptChoice,
          QStringLiteral("LabeledEdit1"), AtScriptChoice);
    const std::pair<const QString&, const char*> parameters[] = {
        {kScriptNumber1Value, "LabeledEdit2"},
        {kScriptText1Value, "LabeledEdit4"},
        {kScriptNumber2Value, "LabeledEdit3"},
        {kScriptText2Value, "LabeledEdit5"},
    };
    for (const auto& [name, control] : parameters)
        t.add(name, Kind::String, QString(), Group::ClickScript, Holder::ScriptChoice,
              QString::fromLatin1(control), AtScriptChoice);
    // Written by the automation program's own set-up.
    t.underKey(kKlickmeisterSettingsKey);
    t.add(kKlickwerkFolderValue, Kind::String, {}, Group::KlickwerkFolder, Holder::StoreOnly, QString(),
          NotWritten);
}

std::vector<Setting> buildTable()
{
    TableBuilder t;
    addGeneral(t);
    addParametersAndTips(t);
    addPrinting(t);
    addAddresses(t);
    addHandOver(t);
    return std::move(t).rows();
}

} // namespace

QString checkBoxValue(int number)
{
    return QStringLiteral("Chekcbox%1").arg(number);
}

QString upDownValue(int number)
{
    return QStringLiteral("UpDown%1").arg(number);
}

QString editValue(int number)
{
    return QStringLiteral("Edit%1").arg(number);
}

QString positioningEditValue(int number)
{
    return QStringLiteral("Edit%1F8").arg(number);
}

std::span<const UpDownRange> upDownRanges()
{
    return kUpDowns;
}

std::optional<UpDownRange> upDownRange(int number)
{
    for (const UpDownRange& r : kUpDowns)
        if (r.number == number)
            return r;
    return std::nullopt;
}

namespace settings {

const std::vector<Setting>& table()
{
    static const std::vector<Setting> rows = buildTable();
    return rows;
}

const Setting* find(const QString& name, const QString& keyPath)
{
    for (const Setting& s : table())
        if (s.name == name && s.keyPath == keyPath)
            return &s;
    return nullptr;
}

const Setting& at(const QString& name, const QString& keyPath)
{
    const Setting* s = find(name, keyPath);
    Q_ASSERT_X(s, "settings::at", qPrintable(name));
    if (!s)
        qFatal("settings table has no value %s", qPrintable(name));
    return *s;
}

const Setting* findByControl(const QString& control)
{
    for (const Setting& s : table())
        if (s.holder == Holder::MainWindow && s.control == control && s.writtenBy(AtClose))
            return &s;
    return nullptr;
}

std::vector<const Setting*> group(Group g)
{
    std::vector<const Setting*> out;
    for (const Setting& s : table())
        if (s.group == g)
            out.push_back(&s);
    return out;
}

std::optional<QVariant> read(const SettingsStore::Key& key, const Setting& s)
{
    if (!key.exists(s.name))
        return std::nullopt;
    switch (s.kind) {
    case Kind::Integer:
        return std::clamp(key.readInteger(s.name), s.minimum, s.maximum);
    case Kind::Bool:
        return key.readBool(s.name);
    case Kind::Date:
        return key.readDate(s.name);
    case Kind::StyleByte: {
        const QByteArray bytes = key.readBinary(s.name);
        return bytes.isEmpty() ? 0 : static_cast<int>(static_cast<quint8>(bytes[0]));
    }
    case Kind::String:
        break;
    }
    QString text = key.readString(s.name);
    if (s.blank == Blank::TrimmedOrFallback)
        text = text.trimmed();
    if (s.blank != Blank::IsAValue && text.isEmpty())
        return std::nullopt;
    return text;
}

QVariant valueOrFallback(const SettingsStore::Key& key, const Setting& s)
{
    try {
        if (auto value = read(key, s))
            return *value;
    } catch (const SettingsStore::KindError&) {
    }
    return s.fallback;
}

void write(SettingsStore::Key& key, const Setting& s, const QVariant& value)
{
    switch (s.kind) {
    case Kind::Integer:
        key.writeInteger(s.name, value.toInt());
        return;
    case Kind::Bool:
        key.writeBool(s.name, value.toBool());
        return;
    case Kind::Date:
        key.writeDate(s.name, value.toDouble());
        return;
    case Kind::StyleByte:
        key.writeBinary(s.name, QByteArray(1, static_cast<char>(value.toInt() & 0xff)));
        return;
    case Kind::String:
        break;
    }
    QString text = value.toString();
    if (s.blank == Blank::TrimmedOrFallback) {
        text = text.trimmed();
        if (text.isEmpty())
            text = s.fallback.toString();
    }
    key.writeString(s.name, text);
}

void writeConfirmedSlip(SettingsStore::Key& key, const ConfirmedSlip& slip)
{
    write(key, kSlipNumberValue, slip.slipNumber);
    write(key, kPlaysSpiel77Value, slip.spiel77);
    write(key, kPlaysSuper6Value, slip.super6);
    write(key, kPlaysGlueckValue, slip.glueck);
}

} // namespace settings

} // namespace tw
