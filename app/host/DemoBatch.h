#pragma once
// The demo check-acceptance batch of the screens menu: its database is made under the signed-in
// user's files on first use (the engineer assigned being that user), and opening it makes it the
// session's current batch with a batch control on it, as opening a batch from the task list
// does. Main thread only.
#include <memory>

class PLCkaBatchSysModel;

namespace DemoBatch {

// Opens the batch; false when its database could not be made.
bool open();
// The batch's water-supply system, as a batch detail hands it to its screens.
std::shared_ptr<PLCkaBatchSysModel> system();

}  // namespace DemoBatch
