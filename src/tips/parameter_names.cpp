#include "tips/parameter_names.h"

#include "core/date.h"
#include "core/startup_settings.h"

#include <QRegularExpression>

namespace tw::tips {

namespace {

using P = GeneratorParameters;

const CheckBoxParameter kBoxes[] = {
    {1, &P::CheckBox1},   {2, &P::CheckBox2},   {3, &P::CheckBox3},   {4, &P::CheckBox4},
    {5, &P::CheckBox5},   {6, &P::CheckBox6},   {7, &P::CheckBox7},   {8, &P::CheckBox8},
    {9, &P::CheckBox9},   {10, &P::CheckBox10}, {11, &P::CheckBox11}, {12, &P::CheckBox12},
    {13, &P::CheckBox13}, {14, &P::CheckBox14}, {15, &P::CheckBox15}, {16, &P::CheckBox16},
    {17, &P::CheckBox17}, {18, &P::CheckBox18}, {19, &P::CheckBox19}, {20, &P::CheckBox20},
    {22, &P::CheckBox22}, {23, &P::CheckBox23}, {24, &P::CheckBox24}, {25, &P::CheckBox25},
    {26, &P::CheckBox26}, {28, &P::CheckBox28}, {29, &P::CheckBox29}, {30, &P::CheckBox30},
    {34, &P::CheckBox34}, {35, &P::CheckBox35}, {37, &P::CheckBox37}, {38, &P::CheckBox38},
};

const UpDownParameter kUpDowns[] = {
    {1, &P::UpDown1},   {2, &P::UpDown2},   {3, &P::UpDown3},   {4, &P::UpDown4},   {5, &P::UpDown5},
    {6, &P::UpDown6},   {7, &P::UpDown7},   {8, &P::UpDown8},   {9, &P::UpDown9},   {10, &P::UpDown10},
    {11, &P::UpDown11}, {12, &P::UpDown12}, {13, &P::UpDown13}, {14, &P::UpDown14}, {15, &P::UpDown15},
    {16, &P::UpDown16}, {17, &P::UpDown17}, {18, &P::UpDown18}, {20, &P::UpDown20}, {21, &P::UpDown21},
    {23, &P::UpDown23}, {24, &P::UpDown24},
};

} // namespace

std::span<const CheckBoxParameter> checkBoxParameters()
{
    return kBoxes;
}

std::span<const UpDownParameter> upDownParameters()
{
    return kUpDowns;
}

bool assignParameter(GeneratorParameters& p, const QString& name, int value)
{
    static const QRegularExpression pattern(QStringLiteral("^(CheckBox|Chekcbox|UpDown)(\\d+)$"));
    const auto m = pattern.match(name);
    if (m.hasMatch()) {
        const int number = m.captured(2).toInt();
        if (m.captured(1) == QLatin1String("UpDown")) {
            for (const auto& f : kUpDowns)
                if (f.number == number)
                    return p.*f.member = value, true;
        } else {
            for (const auto& f : kBoxes)
                if (f.number == number)
                    return p.*f.member = value != 0, true;
        }
        return false;
    }
    if (name == QLatin1String("DateTimePicker1"))
        return p.DateTimePicker1 = value, true;
    if (name == QLatin1String("DateTimePicker2"))
        return p.DateTimePicker2 = value, true;
    return false;
}

Status checkParameterValue(const QString& name, int value)
{
    GeneratorParameters probe;
    if (!assignParameter(probe, name, value))
        return Error{QStringLiteral("\"%1\" is no generator setting (UpDown7, Chekcbox28, ...)").arg(name)};
    // The stored value behind the name gives what it takes; the end date is
    // not stored and takes any day.
    const settings::Setting* stored = settings::find(name);
    if (!stored)
        stored = settings::findByControl(name);
    if (!stored)
        return {};
    if (stored->kind == settings::Kind::Integer && (value < stored->minimum || value > stored->maximum))
        return Error{QStringLiteral("%1 takes %2 to %3, not %4")
                         .arg(name)
                         .arg(stored->minimum)
                         .arg(stored->maximum)
                         .arg(value)};
    if (stored->kind == settings::Kind::Bool && value != 0 && value != 1)
        return Error{QStringLiteral("%1 takes 0 or 1, not %2").arg(name).arg(value)};
    return {};
}

GeneratorParameters parametersFromSettings(const SettingsStore::Key& key, DayCount today)
{
    const StartupSettings stored(key, today);
    GeneratorParameters p;
    for (const auto& f : kBoxes)
        p.*f.member = stored.checkBox(f.number);
    for (const auto& f : kUpDowns)
        p.*f.member = stored.upDown(f.number);
    p.DateTimePicker2 = stored.statisticsStart();
    return p;
}

} // namespace tw::tips
