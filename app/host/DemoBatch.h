#pragma once
// The demo check-acceptance batch of the screens menu: its database is made under the signed-in
// user's files on first use (the engineer assigned being that user), in a file and under an id of
// its own beside the downloaded batches', and opening it makes it the session's current batch with
// a batch control on it, as opening a batch from the task list does (the screens menu opens it
// through DemoBatchScope, which puts the session's own batch back). Main thread only.
#include <memory>

class PLCkaBatchSysModel;

namespace DemoBatch {

// Opens the batch; false when its database could not be made.
bool open();
// The batch's water-supply system, as a batch detail hands it to its screens.
std::shared_ptr<PLCkaBatchSysModel> system();

}  // namespace DemoBatch
