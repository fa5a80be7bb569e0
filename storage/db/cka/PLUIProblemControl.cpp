/*
 * Runs the base initialisation first, then opens the current batch's file, passing no path without
 * a batch.
 */
#include "storage/db/cka/PLUIProblemControl.h"

#include "foundation/session/PLSingleton.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

void PLUIProblemControl::init() {
  PLRootModelControl::init();
  auto current = PLSingleton::shareInstance().currentUIInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}
