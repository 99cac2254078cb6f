#pragma once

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

// The generator's parameters as the settings hold them; values that are
// missing or of another kind keep their defaults. DateTimePicker1 is not
// stored (it follows the newest draw) and is left as it is.
GeneratorParameters parametersFromSettings(const SettingsStore::Key& key);

} // namespace tw::tips
