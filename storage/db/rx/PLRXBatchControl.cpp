#include "storage/db/rx/PLRXBatchControl.h"

#include "foundation/session/PLSingleton.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

void PLRXBatchControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLRXBatchControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentRXInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}
