#pragma once
// The local-database control of the opened house-inspection batch building, held by the session
// as `theBuildingControl`. It works on the batch database of the batch that was current when it
// was initialised.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLRealRoomModel.h"

class PLBuildingControl : public PLModelControl<PLBuildingControl> {
 public:
  void init() override;
  // Opens the database at the `path` of the session's current batch building; without one the
  // control has no database.
  void setupDB();

  // The problem's photos of that image type that are not deleted and still wait for upload
  // (upload flag 2), in table order.
  std::vector<std::shared_ptr<PLHousePhotosModel>> queryImageModelsWithProblemUnid(
      const std::string& problemUnid, std::int64_t imageType);
};
