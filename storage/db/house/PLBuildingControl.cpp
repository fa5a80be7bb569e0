#include "storage/db/house/PLBuildingControl.h"

#include "foundation/session/PLSingleton.h"
#include "storage/db/house/PLBaseInfoModel.h"

void PLBuildingControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLBuildingControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

std::vector<std::shared_ptr<PLHousePhotosModel>> PLBuildingControl::queryImageModelsWithProblemUnid(
    const std::string& problemUnid, std::int64_t imageType) {
  std::vector<std::shared_ptr<PLHousePhotosModel>> photos;
  if (!dbm()) return photos;
  PLSqlCondition condition;
  condition.equal("order_unid", problemUnid)
      .notEqual("is_deleted", 1)
      .equal("img_type", imageType)
      .equal("upflag", 2);
  dbm()->query("*", "hi_order_img", condition, [&](PLResultSet& rows) {
    while (rows.next())
      photos.push_back(PLHousePhotosModel::fromDictionary(rows.resultDictionary()));
  });
  return photos;
}
