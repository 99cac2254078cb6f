#pragma once

#include "core/date.h"
#include "core/result.h"
#include "core/settings_store.h"
#include "tips/generator_parameters.h"

#include <QString>

#include <span>

namespace tw::tips {

// The controls the generator reads: "CheckBox" or "UpDown" with this number,
// and the field of the parameters each one fills.
struct CheckBoxParameter
{
    int number;
    bool GeneratorParameters::*member;
};
struct UpDownParameter
{
    int number;
    int GeneratorParameters::*member;
};
std::span<const CheckBoxParameter> checkBoxParameters();
std::span<const UpDownParameter> upDownParameters();

// Sets the parameter held by a control ("CheckBox28", "UpDown7") or by its
// settings name ("Chekcbox28", as the settings spell the boxes). False for
// a name the generator does not read.
bool assignParameter(GeneratorParameters& parameters, const QString& name, int value);

// A value the control of that name can hold: a spinner's position inside
// its range, 0 or 1 for a check box. The error names the control and what
// it takes; a name the generator does not read is an error too.
Status checkParameterValue(const QString& name, int value);

// The generator's parameters as a start of the program leaves them in the
// controls (StartupSettings: spinners clamped into their ranges, both draw
// days when neither is stored, the statistics start's rule for `today`);
// values that are missing or of another kind keep their defaults.
// The end of the statistics window is not stored (it follows the shown
// draw) and is left as it is.
GeneratorParameters parametersFromSettings(const SettingsStore::Key& key, DayCount today);

} // namespace tw::tips
