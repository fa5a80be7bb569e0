#pragma once
// The local-database control of the opened check-acceptance batch, held by the session as
// `batchControl`. It works on the database of the batch that was current when it was
// initialised.
#include "storage/db/PLRootModelControl.h"

class PLBatchControl : public PLModelControl<PLBatchControl> {
 public:
  void init() override;
  // Opens the database at the `path` of the session's current check-acceptance batch; without
  // one the control has no database.
  void setupDB();
};
