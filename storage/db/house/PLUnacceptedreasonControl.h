#pragma once
// Not-received reasons ("hi_unaccepted_record") of a room of the current batch, deleted rows
// included (the history shows them). Opens the current batch's database when created and closes
// it after every query. Without a database no completion is called; a missing table answers an
// empty list.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLUnacceptedreasonControl : public PLModelControl<PLUnacceptedreasonControl> {
 public:
  using Reasons = std::vector<std::shared_ptr<PLUnacceptedReasonModel>>;

  void init() override;
  void setupDB();

  void queryUnacceptedreasonWithRoomId(std::int64_t roomId,
                                       const std::function<void(const Reasons&)>& result);
};
