#pragma once
// The batch's discipline and item lists that the problem screens keep on the batch control
// (completeMajor, completeItem): read and put in order on a background queue (pinyin, then
// shorter names first), stored on the control from the main queue, where the screens read
// them. A list already filled is left alone.
#include <functional>
#include <memory>

#include "storage/db/rx/PLRXBatchControl.h"

class PLRXCompleteLists {
 public:
  // Starts the fill of the empty lists; `done` runs on the main queue after storing, and not at
  // all when both lists were filled already.
  static void fill(const std::shared_ptr<PLRXBatchControl>& control, std::function<void()> done);
};
