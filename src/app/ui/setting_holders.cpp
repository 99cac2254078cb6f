#include "app/ui/setting_holders.h"

#include "core/date.h"
#include "shell/ui/widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace tw::app::ui {

using namespace tw::shell;
using namespace tw::shell::ui;

namespace {

using settings::Holder;
using settings::Kind;
using settings::Setting;

// The working fields a stored value lives in, by the field names the
// settings table gives.
struct FieldRow
{
    const char* name;
    int FormFields::*number;
    QString FormFields::*text;
};
const FieldRow kFields[] = {
    {"neuerSchein", &FormFields::neuerSchein, nullptr},
    {"SPiel77Ja", &FormFields::SPiel77Ja, nullptr},
    {"Super6Ja", &FormFields::Super6Ja, nullptr},
    {"GlueckJa", &FormFields::GlueckJa, nullptr},
    {"Land", &FormFields::Land, nullptr},
    {"TippTop", &FormFields::TippTop, nullptr},
    {"TippLeft", &FormFields::TippLeft, nullptr},
    {"Sprache", &FormFields::Sprache, nullptr},
    {"LosNr", nullptr, &FormFields::LosNr},
};

const FieldRow* fieldRow(const QString& name)
{
    for (const FieldRow& row : kFields)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// Windows RGB colour value: 0x00BBGGRR.
qint32 toWindowsColor(const QColor& c)
{
    return static_cast<qint32>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
                               (static_cast<quint32>(c.blue()) << 16));
}

QColor fromWindowsColor(qint32 v)
{
    const auto u = static_cast<quint32>(v);
    return QColor(static_cast<int>(u & 0xff), static_cast<int>((u >> 8) & 0xff),
                  static_cast<int>((u >> 16) & 0xff));
}

} // namespace

void applyPrintFont(QWidget* button, const StoredPrintFont& stored)
{
    if (!button)
        return;
    QFont font(stored.name);
    if (stored.size > 0)
        font.setPointSize(stored.size);
    const auto bits = static_cast<quint8>(stored.style);
    font.setBold(bits & 1);
    font.setItalic(bits & 2);
    font.setUnderline(bits & 4);
    font.setStrikeOut(bits & 8);
    button->setFont(font);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, fromWindowsColor(stored.color));
    button->setPalette(pal);
}

StoredPrintFont printFontOf(const QWidget* button)
{
    StoredPrintFont stored;
    if (!button)
        return stored;
    const QFont font = button->font();
    stored.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                   (font.strikeOut() ? 8 : 0);
    stored.color = toWindowsColor(button->palette().color(QPalette::ButtonText));
    stored.size = font.pointSize();
    stored.name = font.family();
    return stored;
}

SettingHolders::SettingHolders(const StartupContext& ctx, bool normalWindowState)
    : m_ctx(ctx), m_normalWindowState(normalWindowState)
{
    if (m_ctx.form1)
        m_size = m_ctx.form1->size();
}

QWidget* SettingHolders::window(Holder holder) const
{
    switch (holder) {
    case Holder::MainWindow:
        return m_ctx.form1;
    case Holder::SlipPositioning:
        return m_ctx.form8;
    case Holder::PrintSettings:
        return m_ctx.form5;
    default:
        return nullptr;
    }
}

void SettingHolders::apply(const Setting& s, const QVariant& value)
{
    switch (s.holder) {
    case Holder::MainWindow:
    case Holder::SlipPositioning:
        applyToControl(window(s.holder), s, value);
        return;
    case Holder::PrintSettings:
        if (s.group == settings::Group::PrintFont)
            applyPrintFontPart(s, value);
        else // the paper list: only a paper the printer has is chosen
            m_printer.paper = value.toString();
        return;
    case Holder::Printer:
        if (s.name == kPrinterValue)
            m_printer.printer = value.toInt();
        else
            m_printer.landscape = value.toInt();
        return;
    case Holder::Program:
        if (const FieldRow* row = fieldRow(s.control); row && m_ctx.fields) {
            if (row->number)
                m_ctx.fields->*row->number = value.toInt();
            else
                m_ctx.fields->*row->text = value.toString();
        }
        return;
    case Holder::Window:
        if (s.name == kWindowHeightValue)
            m_size.setHeight(value.toInt());
        else
            m_size.setWidth(value.toInt());
        return;
    case Holder::ScriptChoice:
    case Holder::StoreOnly:
        return;
    }
}

QVariant SettingHolders::current(const Setting& s) const
{
    switch (s.holder) {
    case Holder::MainWindow:
    case Holder::SlipPositioning:
        return controlValue(window(s.holder), s);
    case Holder::PrintSettings:
        return s.group == settings::Group::PrintFont ? printFontPart(s) : controlValue(m_ctx.form5, s);
    case Holder::Program:
        if (const FieldRow* row = fieldRow(s.control); row && m_ctx.fields)
            return row->number ? QVariant(m_ctx.fields->*row->number) : QVariant(m_ctx.fields->*row->text);
        return {};
    case Holder::Window:
        // A maximised or minimised window keeps the size of its last close in normal state.
        if (!m_ctx.form1 || !m_normalWindowState)
            return {};
        return s.name == kWindowHeightValue ? m_ctx.form1->height() : m_ctx.form1->width();
    case Holder::Printer: // written by the print when its settings are confirmed
    case Holder::ScriptChoice:
    case Holder::StoreOnly:
        return {};
    }
    return {};
}

void SettingHolders::resizeWindow()
{
    if (m_ctx.form1)
        m_ctx.form1->resize(std::max(m_size.width(), 580), std::max(m_size.height(), 556));
}

void SettingHolders::restorePrinter()
{
    if (m_ctx.print)
        m_ctx.print->restorePrinterSettings(m_printer);
}

void SettingHolders::applyToControl(QWidget* root, const Setting& s, const QVariant& value)
{
    if (!root)
        return;
    if (auto* upDown = tw::ui::UpDown::find(root, s.control)) {
        upDown->setPosition(value.toInt());
        return;
    }
    QWidget* control = root->findChild<QWidget*>(s.control);
    if (auto* radio = qobject_cast<tw::ui::RadioGroup*>(control))
        radio->setItemIndex(value.toInt());
    else if (auto* box = qobject_cast<QAbstractButton*>(control))
        box->setChecked(value.toBool());
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value.toString());
    else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // A spinner's edit takes a stored text that is a whole number.
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        if (ok)
            spin->setValue(number);
    } else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(value.toString());
    else if (auto* date = qobject_cast<QDateEdit*>(control))
        date->setDate(toQDate(wholeDay(value.toDouble())));
}

QVariant SettingHolders::controlValue(QWidget* root, const Setting& s) const
{
    if (!root)
        return {};
    if (auto* upDown = tw::ui::UpDown::find(root, s.control))
        return upDown->position();
    QWidget* control = root->findChild<QWidget*>(s.control);
    if (auto* radio = qobject_cast<tw::ui::RadioGroup*>(control))
        return radio->itemIndex();
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        return box->isChecked();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return spin->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* date = qobject_cast<QDateEdit*>(control))
        return double(dayCount(date->date()));
    return {};
}

void SettingHolders::applyPrintFontPart(const Setting& s, const QVariant& value)
{
    QWidget* button = m_ctx.form5 ? m_ctx.form5->findChild<QWidget*>(s.control) : nullptr;
    StoredPrintFont font = printFontOf(button);
    if (s.name == kPrintFontStyleValue)
        font.style = value.toInt();
    else if (s.name == kPrintFontColorValue)
        font.color = value.toInt();
    else if (s.name == kPrintFontSizeValue)
        font.size = value.toInt();
    else
        font.name = value.toString();
    applyPrintFont(button, font);
}

QVariant SettingHolders::printFontPart(const Setting& s) const
{
    QWidget* button = m_ctx.form5 ? m_ctx.form5->findChild<QWidget*>(s.control) : nullptr;
    if (!button)
        return {};
    const StoredPrintFont font = printFontOf(button);
    if (s.name == kPrintFontStyleValue)
        return font.style;
    if (s.name == kPrintFontColorValue)
        return font.color;
    if (s.name == kPrintFontSizeValue)
        return font.size;
    return font.name;
}

} // namespace tw::app::ui
