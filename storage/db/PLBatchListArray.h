#pragma once
// Operations on lists of batch-list rows: carrying upload flags from the stored list to a fresh
// server list (with the repair of runs left over from an earlier launch), names, grouping by batch
// for the task-list sections, and look-ups. The pairs of house and second-line forms
// differ only as noted. Stateless; used on the caller's thread.
//
// Rows are matched by their batch-building id (text equality); a row without one matches none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

namespace PLArray {

using InfoRows = std::vector<std::shared_ptr<PLBaseInfoModel>>;
using RXInfoRows = std::vector<std::shared_ptr<PLRXBaseInfoModel>>;

// Receiver: the server rows; argument: the stored rows. Every receiver row gets flag 1 (not
// downloaded), then the flag of each stored row of the same `batchId` and `building` (a later one
// wins). Before it is taken, a stored flag 0x200 or 0x204 (an upload or refresh that a previous
// launch left running) becomes 4 and 0x202 becomes 2; the stored row keeps the repaired flag.
void upItemsFlagFromItems(const InfoRows& receiver, const InfoRows& stored);
void upItemsRXlFlagFromItems(const RXInfoRows& receiver, const RXInfoRows& stored);

// The check-acceptance form: rows are matched by `ID`, and a receiver row with no stored row of
// its `ID` keeps 1.
using UIInfoRows = std::vector<std::shared_ptr<PLUIBaseInfoModel>>;
void upUIItemsFlagFromItems(const UIInfoRows& receiver, const UIInfoRows& stored);

// Each receiver row takes `buildName` and `batchName` of the first argument row with its `ID`.
void upItemsInfoFromItems(const InfoRows& receiver, const InfoRows& rows);
// Each receiver row takes `buildingName` and `batchName` of the last argument row with its
// `batchId` and `building`.
void upRXItemsInfoFromItems(const RXInfoRows& receiver, const RXInfoRows& rows);

// Each receiver row takes `name` and `project_name` of the last argument row with its `ID`.
void upUIItemsInfoFromItems(const UIInfoRows& receiver, const UIInfoRows& rows);

// The argument's rows reduced to one per `batchID` (a row without one stands alone): the row whose
// name sorts first (compareBuildingNames), batches in the order of their first row. Empty when
// the receiver is empty.
UIInfoRows filterWithUIDataArray(const UIInfoRows& receiver, const UIInfoRows& rows);

// The argument's rows grouped by `batchId` (groups in the order of their first row), each group
// sorted by building name (compareBuildingNames). Empty when the receiver is empty.
std::vector<InfoRows> filterWithDataArray(const InfoRows& receiver, const InfoRows& rows);
std::vector<RXInfoRows> filterWithRXDataArray(const RXInfoRows& receiver, const RXInfoRows& rows);

// The first row with that batch-building id, or nothing.
std::shared_ptr<PLBaseInfoModel> filterByBatchBuildingID(const InfoRows& rows,
                                                         const std::string& batchBuildingId);
std::shared_ptr<PLRXBaseInfoModel> filterByBatchBuildingId(const RXInfoRows& rows,
                                                           const std::string& batchBuildingId);

// For each argument row in order, the first receiver row with its batch-building id.
InfoRows intersectionWithOtherItems(const InfoRows& receiver, const InfoRows& rows);
RXInfoRows intersectionWithOtherItems(const RXInfoRows& receiver, const RXInfoRows& rows);
// The receiver's rows whose batch-building id no argument row has, in order.
InfoRows complementaryWithOtherItems(const InfoRows& receiver, const InfoRows& rows);
RXInfoRows complementaryWithOtherItems(const RXInfoRows& receiver, const RXInfoRows& rows);

// Building names compared case-insensitively, digit runs by their numeric value ("2" < "10"),
// full-width and half-width forms alike; names equal under these rules still get a fixed order.
// Negative, zero or positive.
int compareBuildingNames(const std::string& a, const std::string& b);

// The first element whose `ID` equals `id`, or nothing. The house screens look up positions,
// parts, problems and records with them.
template <typename Row>
std::shared_ptr<Row> findPostionWithID(const std::vector<std::shared_ptr<Row>>& rows,
                                       std::int64_t id) {
  for (const auto& row : rows) {
    if (row && row->ID == id) return row;
  }
  return nullptr;
}
template <typename Row>
std::shared_ptr<Row> findPosProductionWithID(const std::vector<std::shared_ptr<Row>>& rows,
                                             std::int64_t id) {
  return findPostionWithID(rows, id);
}
template <typename Row>
std::shared_ptr<Row> findProblemWithID(const std::vector<std::shared_ptr<Row>>& rows,
                                       std::int64_t id) {
  return findPostionWithID(rows, id);
}
template <typename Row>
std::shared_ptr<Row> findRecordWithID(const std::vector<std::shared_ptr<Row>>& rows,
                                      std::int64_t id) {
  return findPostionWithID(rows, id);
}

}  // namespace PLArray
