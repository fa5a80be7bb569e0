#pragma once
// The local table of builder companies ("MissionCompanys" in the user's list database,
// "PLDatabase.db"), which the builder chooser pages and searches without the network. A builder
// is one row per (`id`, `accountId`, `companyCode`): the same builder downloaded for another
// account or company is another row, and every read and write names all three.
//
// Every use makes a new control, that is its own connection; init() opens it and creates the
// table and its lookup index when missing. A control is used by one thread at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/PLSqlCondition.h"

class PLMissionBuilderCompanyControl final : public PLModelControl<PLMissionBuilderCompanyControl> {
 public:
  using Record = std::shared_ptr<PLMissionCompanysDBModel>;
  using Records = std::vector<Record>;
  // The rows read, and an error text (always none: a failed statement reads as no rows).
  using Result = std::function<void(const Records& rows, const std::optional<std::string>& error)>;

  static constexpr const char* kTable = "MissionCompanys";
  static constexpr const char* kTableDefinition =
      "name text,id text,mark integer, orgRatio text,accountId text,companyCode text";

  // Opens the user's list database and prepares the table.
  void init() override;
  // Creates the table, its lookup index and its page-order index in `dbm` when missing.
  void prepareTable();

  // The builders of the account and company whose name contains `key` as typed ("%", "_" and
  // "\" match themselves); every builder of theirs for an empty key.
  static PLSqlCondition builders(const std::string& accountId, const std::string& companyCode,
                                 const std::string& key = "");
  // The builders of the account and company with one of the ids.
  static PLSqlCondition builders(const std::string& accountId, const std::string& companyCode,
                                 const std::vector<std::string>& ids);

  // Every row matching the condition, then closes the connection; `result` runs at once.
  void queryMissionDetailInfo(const PLSqlCondition& condition, const Result& result);
  // One page of the matching rows, most chosen first (rows never chosen last, then in the order
  // they were stored), then closes the connection.
  void queryMissionDetailInfo(const PLSqlCondition& condition, std::int64_t limit,
                              std::int64_t offset, const Result& result);

  // Updates the builder's row of the record's account and company with the record's values
  // (absent ones left as stored), or inserts it when there is none. Nothing is written and NO is
  // answered when `builderId` is empty (absent, "", "(null)" or "0").
  bool saveObjByCompanysDBModel(const PLMissionCompanysDBModel& model);
  // A builder of a full download ("id", "name", "accountId", "companyCode"): a builder already
  // stored for the account and company gets the new name and keeps its `mark`; any other is
  // inserted.
  bool insert(const os::Value& row);

  // Stores a download's builders for the account and company in one transaction: a full one
  // through insert() (builders without both "id" and "name", or with an empty id, skipped), an
  // incremental one through saveObjByCompanysDBModel() (builders without an id skipped; `mark` as
  // sent, else 0). Answers false, with everything rolled back, when a row could not be written.
  // Leaves the connection closed.
  bool storeDownload(const os::Value& builders, bool full, const std::string& accountId,
                     const std::string& companyCode);

 private:
  class Writer;
  Records read(const std::string& tail, const std::vector<os::Value>& tailArguments,
               const PLSqlCondition& condition);
};
