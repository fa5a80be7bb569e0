#include "storage/db/cka/PLUIInfoListControl.h"

#include "storage/db/PLDBManager.h"

void PLUIInfoListControl::init() {
  PLRootModelControl::init();
  setDbm(PLDBManager::openDBManagerWithType(4));
}
