#pragma once
// The problems ("hi_order") of a room of the current batch, and the problem states that the
// problem list offers as filters, by batch record type. Opens the current batch's database when
// created and keeps it open.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLRealRoomModel.h"

class PLProblemLogsControl : public PLModelControl<PLProblemLogsControl> {
 public:
  using Problems = std::vector<std::shared_ptr<PLProblemlogModel>>;
  using StatusList = std::vector<std::string>;

  void init() override;
  void setupDB();

  // The room's problems that are not deleted, of that batch too unless the batch id is 0; `list`
  // holds them afterwards. Room id 0 answers nothing (nullopt) at once. Without a database or
  // the table no completion is called.
  void queryProblemLogsListWithHouseBatch_id(
      std::int64_t batchId, std::int64_t roomId,
      const std::function<void(const std::optional<Problems>&)>& result);

  // For record types 1 to 3 the usual states ("ZT10" to "ZT40") and all states ("ZT10" to
  // "ZT60"); nothing for other types.
  static StatusList statusCustomArrayWithType(std::uint64_t type);
  static StatusList statusAllArrayWithType(std::uint64_t type);
  // All states when the chosen ones hold "ZT50" or "ZT60", else the usual ones.
  static StatusList flagStatusArrayListWithType(std::uint64_t type, const StatusList& statuses);
  // The filter groups of the problem list and their texts.
  static std::vector<StatusList> statusArrayListWithType(std::uint64_t type);
  static std::vector<std::string> statusTextArrayListWithType(std::uint64_t type);
};
