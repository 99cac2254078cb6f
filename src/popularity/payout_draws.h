#pragma once

#include "core/result.h"
#include "draws/draw_record.h"
#include "draws/payouts.h"
#include "popularity/payout_draw.h"
#include "popularity/popularity_model.h"

#include <QString>

#include <optional>
#include <vector>

namespace tw::popularity {

// The draws with payouts as the model reads them: the numbers and the draw
// before from the draw file, the stake and winners from the payout store.
// A payout date without a draw in the file, or without a stake, is left out.
// Tips played are the stake divided by the price of one row on that day.
std::vector<PayoutDraw> joinPayoutDraws(const draws::PayoutTable& payouts,
                                        const std::vector<draws::DrawRecord>& records);

// Reads the payout store and the draw file and joins them. A store that does
// not exist yet gives no draws; a store or draw file that cannot be read is
// an error naming it.
Result<std::vector<PayoutDraw>> readPayoutDraws(const QString& payoutStorePath, const QString& drawFilePath);

// The model fitted on the draws of the store and the draw file up to and
// including `until` (every draw when not given). An error when they cannot
// be read, or hold too few draws with payouts to fit anything.
Result<PopularityModel> fitPopularity(const QString& payoutStorePath, const QString& drawFilePath,
                                      std::optional<DayCount> until = std::nullopt);
// The same on the records of a draw file the caller has read already.
Result<PopularityModel> fitPopularity(const QString& payoutStorePath,
                                      const std::vector<draws::DrawRecord>& records,
                                      std::optional<DayCount> until = std::nullopt);

} // namespace tw::popularity
