#pragma once

#include "core/store/StoreRecords.h"

#include <nlohmann/json.hpp>

// The store's records as JSON objects, keys in field order.
nlohmann::ordered_json planToJson(const Plan &plan);
nlohmann::ordered_json importLogToJson(const ImportLog &entry);
nlohmann::ordered_json syncAuditToJson(const SyncAudit &audit);
nlohmann::ordered_json importCountersToJson(const ImportCounters &counters);
