#pragma once
// Keeping the statistics per user: the value "Statistics" beside "Settings" under the
// settings key, one record of 80 bytes per game mode played, of type REG_NONE. One value
// for all modes: every save replaces it whole, so that a crash leaves the old figures
// or the new ones, never some of each.
#include "stores/play_statistics.h"
#include "stores/store_status.h"

inline constexpr char kStatisticsValue[] = "Statistics";

// The stored statistics. Ok with none stored (empty) or a value that is not whole records
// (empty: counting starts afresh); Unreadable when the value is there but cannot be read,
// which a save must then leave alone.
StoreStatus LoadStatistics(Statistics& out);

// Replaces the stored statistics; what the store met when it could not.
StoreStatus SaveStatistics(const Statistics& stats);
