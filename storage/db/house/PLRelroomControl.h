#pragma once
// The state code of a room derived from its problems ("hi_order", deleted rows included) and from
// whether its reception or delivery has been recorded. Opens the current batch's database when
// created and closes it after every question; without a database the room counts no problems.
// Made on a writer's connection instead, it reads that writer's uncommitted rows and leaves an
// open transaction open.
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLRealRoomModel.h"

class PLRelroomControl : public PLModelControl<PLRelroomControl> {
 public:
  // Set by the caller for the action it has just completed; the rule reads the last two.
  bool hadChecked = false;
  bool hadRecepted = false;
  bool hadDelivered = false;

  void init() override;
  void setupDB();
  // A rule that reads through `db` (the connection of a write in progress) instead of its own.
  static std::shared_ptr<PLRelroomControl> controlOnDatabase(std::shared_ptr<PLDBManager> db);

  // The room's new state for an operation kind (the batch record type: 1 site opening, 2
  // simulated acceptance, 3 delivery); other kinds keep the room's own state.
  std::optional<std::string> queryType(std::int64_t kind, const PLRealRoomModel& room);
};
