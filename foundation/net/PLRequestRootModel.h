#pragma once
// Base of every request body. The paging fields say whether the request is a paged list request
// and which page it asks for; they never travel in the body (see bodyDictionary()), the request
// carries them in its URL query instead.
#include <cstdint>

#include "foundation/net/PLRootModel.h"

class PLRequestRootModel : public PLModel<PLRequestRootModel> {
 public:
  bool isPage = false;
  int64_t pageSize = 20;
  int64_t pageNo = 1;

  static Fields fields() {
    return {
        PL_FIELD(isPage),
        PL_FIELD(pageSize),
        PL_FIELD(pageNo),
    };
  }

  // The dictionary a request sends: toDictionary() without "isPage", "pageSize" and "pageNo".
  os::Value bodyDictionary() const;
};
