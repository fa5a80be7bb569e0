#include "storage/sync/PLBatchListCompare.h"

#include <charconv>

#include "platform/os/Format.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/transfer/PLOSSPrefixsManger.h"

namespace {

// The row's batch-building id; none when it is missing or empty.
template <typename Row>
std::optional<std::string> keyOf(const std::shared_ptr<Row>& row) {
  if (!row || !row->batchBuildingId || row->batchBuildingId->empty()) return std::nullopt;
  return row->batchBuildingId;
}

// The folders of a batch; a second-line row answers with the same fields as a house row.
std::vector<std::string> foldersOf(const std::shared_ptr<PLBaseInfoModel>& row) {
  return PLOSSPrefixsManger::firstDownLoadPrefixs(row);
}
std::vector<std::string> foldersOf(const std::shared_ptr<PLRXBaseInfoModel>& row) {
  auto house = PLBaseInfoModel::model();
  house->building = row->building;
  house->batchId = row->batchId;
  house->projectId = os::format("%ld", row->projectId);
  house->dbUrl = row->dbUrl;
  return PLOSSPrefixsManger::firstDownLoadPrefixs(house);
}

template <typename Control, typename Row>
std::vector<std::shared_ptr<Row>> compareWithServer(const std::vector<std::shared_ptr<Row>>& stored,
                                                    const std::vector<std::shared_ptr<Row>>& server,
                                                    const std::string& table) {
  auto control = Control::modelControl();
  const auto& db = control->dbm();

  // Batches the server no longer lists: kept while they hold changes not uploaded yet. A row
  // without a key, or without the list database, cannot be removed alone and stays too.
  std::vector<std::shared_ptr<Row>> kept;
  auto removeUnlisted = [&](const std::vector<std::shared_ptr<Row>>& rows) {
    for (const auto& row : rows) {
      if (!row) continue;
      const auto key = keyOf(row);
      if ((row->upFlag() & 2) != 0 || !db || !key) {
        kept.push_back(row);
        continue;
      }
      row->deleteObj();
      control->resourceControl()->clearFilesWithPrefixs(foldersOf(row));
      db->deleteColumnInTable(table, {{"batchBuildingId", *key}});
    }
  };
  // New batches: stored as not downloaded, keyed by their batch-building id; a row the table
  // already holds is left as it is, and a server row without a key is dropped.
  std::vector<std::shared_ptr<Row>> added;
  auto addListed = [&](const std::vector<std::shared_ptr<Row>>& rows) {
    for (const auto& row : rows) {
      const auto key = keyOf(row);
      if (!key) continue;
      row->downloadObj();
      std::int64_t id = 0;
      const auto [end, error] = std::from_chars(key->data(), key->data() + key->size(), id);
      if (error == std::errc() && end == key->data() + key->size()) row->ID = id;
      added.push_back(row);
      if (!db || db->queryExistColumnInTable(table, {{"batchBuildingId", *key}})) continue;
      os::Value dictionary = row->toDictionary();
      dictionary["batchBuildingId"] = *key;
      dictionary["id"] = *key;
      db->insertInTable(table, dictionary);
    }
  };

  const auto common = PLArray::intersectionWithOtherItems(stored, server);
  removeUnlisted(PLArray::complementaryWithOtherItems(stored, common));
  addListed(PLArray::complementaryWithOtherItems(server, common));

  std::vector<std::shared_ptr<Row>> result = common;
  result.insert(result.end(), kept.begin(), kept.end());
  result.insert(result.end(), added.begin(), added.end());
  return result;
}

}  // namespace

namespace PLArray {

InfoRows compareOtherItems(const InfoRows& stored, const InfoRows& server) {
  return compareWithServer<PLInfoListControl>(stored, server, kPLInfoListTable);
}

RXInfoRows compareOtherItems(const RXInfoRows& stored, const RXInfoRows& server) {
  return compareWithServer<PLRXInfoListControl>(stored, server, kPLRXInfoListTable);
}

}  // namespace PLArray
