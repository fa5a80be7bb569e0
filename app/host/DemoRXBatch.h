#pragma once
// The demo second-line batch building of the screens menu: its database is made under the
// signed-in user's files on first use, in a file of its own beside the downloaded buildings', and
// opening it makes it the session's current building with a batch control on it, as opening a
// building from the task list does (through DemoBatchScope from the screens menu). It holds one room
// with a failed standard carrying two problems, and one problem outside the standards. Main
// thread only.
#include <memory>

class PLRXCkaBatchRoom;
class PLRXCkaBatchPresetRoomStandardRelation;
class PLRXCkaBatchCheckOrder;

namespace DemoRXBatch {

// Opens the building; false when its database could not be made.
bool open();
std::shared_ptr<PLRXCkaBatchRoom> room();
// The room's failed standard, as the check list hands it over (and leaves its discipline and
// item on the batch control for the problem list's filter bar).
std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard();
// The newest problem of the standard; nullptr when the building could not be opened.
std::shared_ptr<PLRXCkaBatchCheckOrder> problem();

}  // namespace DemoRXBatch
