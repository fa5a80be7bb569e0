#pragma once
// The local-database control of the opened second-line batch building, held by the session as
// `RXBatchControl`. It works on the database of the batch building that was current when it was
// initialised.
#include "storage/db/PLRootModelControl.h"

class PLRXBatchControl : public PLModelControl<PLRXBatchControl> {
 public:
  void init() override;
  // Opens the database at the `path` of the session's current second-line batch building;
  // without one the control has no database.
  void setupDB();
};
