// The detail of an online problem and the recheck engineers per building: the detail record, its
// photo keys kept for the grids, the first recheck person, and the height the batch-rectify
// pop-up takes for a building list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "platform/os/Value.h"
#include "rectification/PLBatchRepairPopView.h"
#include "rectification/PLOnlineTaskModel.h"

namespace {

void detail(const os::Value& reply) {
  fuzz::roundTrip<PLOnlineTaskModel>(reply);
  auto record = PLOnlineTaskModel::fromDictionary(reply);
  const os::Value before = record->beforeImg;
  const auto keys = PLOnlineTaskModel::photoKeys(before);
  FUZZ_CHECK(keys.size() <= PLOnlineTaskModel::kMaxPhotos, "at most eight photos per group");
  FUZZ_CHECK(!before.is_array() || keys.size() <= before.size(), "at most one key per photo");
  record->keepPhotoKeys();
  for (const os::Value* list : {&record->beforeImg, &record->afterImg, &record->recheckImg}) {
    FUZZ_CHECK(list->is_array() && list->size() <= PLOnlineTaskModel::kMaxPhotos,
               "a kept list is an array of at most eight");
    for (const auto& key : *list) FUZZ_CHECK(key.is_string(), "a kept photo is its key");
  }
  FUZZ_CHECK(PLOnlineTaskModel::photoKeys(record->beforeImg) == keys,
             "keeping the keys keeps them as read");
  record->firstRecheckPersonName();
}

void buildings(const os::Value& list) {
  const double height = PLBatchRepairPopView::heightForBuildings(list);
  FUZZ_CHECK(height >= 113.5 && height <= PLBatchRepairPopView::kMaxHeight,
             "the pop-up stays between its bars and its cap");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = os::parseJSON(fuzz::bytes(data, size));
  if (!reply) return 0;
  detail(*reply);
  buildings(*reply);
  if (reply->is_object()) {
    buildings(os::member(*reply, "buildList"));
    buildings(os::member(*reply, "buildingList"));
    if (reply->contains("result")) detail((*reply)["result"]);
  }
  return 0;
}
