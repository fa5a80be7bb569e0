#pragma once
// The base row operations (save, update, delete) on the database of the check-acceptance batch
// that was current when the control was initialised; without one the control has no database.
#include "storage/db/PLRootModelControl.h"

class PLUIProblemControl : public PLModelControl<PLUIProblemControl> {
 public:
  void init() override;
};
