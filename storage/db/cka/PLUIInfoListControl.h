#pragma once
// The check-acceptance batch-list control: it opens the user's list database of type 4
// ("PLCheckUIDatabase.db", holding "UIInfoListTable"). For now it only opens it; reading and
// saving the list come with the check-acceptance list screens. Used on one thread at a time.
#include "storage/db/PLRootModelControl.h"

class PLUIInfoListControl : public PLModelControl<PLUIInfoListControl> {
 public:
  void init() override;
};
