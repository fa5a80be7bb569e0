#include "foundation/net/PLRequestRootModel.h"

os::Value PLRequestRootModel::bodyDictionary() const {
  // Erasing works by JSON key, so a derived record's field under one of these keys is dropped too.
  os::Value body = toDictionary();
  for (const char* key : {"isPage", "pageSize", "pageNo"}) body.erase(key);
  return body;
}
