#pragma once

#include "core/random.h"
#include "tips/generator_run.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tw::tips {

// Empties every unlocked row (fields and cross sum); locked rows stay as
// they are.
void emptyUnlockedRows(TipRows& rows);

// The rows a clear of all tips empties: those whose label is not red.
std::vector<int> rowsToEmpty(const std::array<bool, kRowCount>& locked);

// The numbers the number form opens with ticked for a row: the fields in
// order up to the first one that is empty or names no number 1..49 (the form
// looks up "CheckBox" followed by the text, so "07" names nothing).
std::vector<int> preselectedNumbers(const std::array<QString, 6>& fields);

// The row after the form closed with OK: the ticked numbers in ascending
// order from the first field on, never past the sixth; fields for which no
// ticked number remains keep their text.
std::array<QString, 6> fieldsAfterEdit(const std::array<QString, 6>& before,
                                       const std::array<bool, 49>& ticked);

// The Glückszahl dialog's texts.
QString glueckszahlTitle(const QStringList& messages);
QString glueckszahlPrompt(const QStringList& messages);

// Reads the answer of the Glückszahl dialog: any 32-bit signed integer in
// decimal (blanks around it allowed); nothing for other text.
std::optional<std::int32_t> parseGlueckszahl(const QString& text);

struct GlueckszahlOutcome
{
    bool seeded = false;
    bool cancelled = false; // the question was cancelled and nothing was seeded
    std::int32_t seed = 0;
    QString error; // message 34 when the text was no integer
};

// What a cancelled question means: "Glückszahl setzen" takes the proposal;
// an analysis that asks first is abandoned.
enum class GlueckszahlCancel { TakeProposal, Abandon };

// The whole of "Glückszahl setzen": draws a proposal below 99999 (advancing
// the seed), asks and seeds the source. `ask` gets title, prompt and proposal
// and returns the text, or nothing when cancelled.
using AskText = std::function<std::optional<QString>(const QString& title, const QString& prompt,
                                                     const QString& proposal)>;
GlueckszahlOutcome setGlueckszahl(RandomSource& random, const QStringList& messages, const AskText& ask,
                                  GlueckszahlCancel onCancel = GlueckszahlCancel::TakeProposal);

} // namespace tw::tips
