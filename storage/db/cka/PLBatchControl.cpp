#include "storage/db/cka/PLBatchControl.h"

#include "foundation/session/PLSingleton.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

void PLBatchControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLBatchControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentUIInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}
