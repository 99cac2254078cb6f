#pragma once

#include "core/date.h"
#include "core/result.h"
#include "tips/candidate_pool.h"

#include <QByteArray>
#include <QString>

namespace tw::tips {

// Value lists (".hlw"): 49 lines ending in CR LF, line n the weight of
// number n when its box is checked, empty when it is not.

// The bytes of a list. A checked number with an empty weight is written
// as "1", and the list is left holding that "1", as the form shows it.
QByteArray encodeValueList(WeightList& list);
// Reads up to 49 lines (TextFormat::ValueList: CR LF or LF, in UTF-8,
// UTF-16 with its mark or Windows-1252); missing lines count as empty, lines
// beyond 49 are ignored. A non-empty line checks its number and becomes its
// weight as it stands; an empty one unchecks it with the weight "1".
WeightList decodeValueList(const QByteArray& bytes);

Status saveValueList(const QString& path, WeightList& list);
Result<WeightList> loadValueList(const QString& path);

// "yyyymmdd.hlw" for the day.
QString defaultValueListName(DayCount today);
inline const QString kValueListFilter = QStringLiteral("Werteliste (*.hlw)");
inline const QString kValueListSuffix = QStringLiteral("hlw");

} // namespace tw::tips
