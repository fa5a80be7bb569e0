#pragma once
// The body of the house-inspection batch list, of the upload of changed rows and of the upload
// of online-check materials. Each list element travels as its row record's dictionary; absent
// fields are left out, `isRemoteInspection` always travels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLHouseRequestModel final : public PLModel<PLHouseRequestModel, PLRequestRootModel> {
 public:
  template <typename R>
  using List = std::optional<std::vector<std::shared_ptr<R>>>;

  std::optional<std::string> recordType;  // the record type as decimal text ("1", "2", "3")
  std::int64_t isRemoteInspection = 0;    // 1 for online room-check bodies
  List<PLRealRoomModel> hi_inspection_room_list;
  List<PLProblemlogModel> hi_order_list;
  List<PLReceptioninfoModel> hi_reception_record_list;
  List<PLDeliveryModel> hi_delivery_record_list;
  List<PLUnacceptedReasonModel> hi_unaccepted_record_list;
  List<PLHousePhotosModel> hi_order_img_list;
  List<PLInspectMaterialModel> hi_online_inspect_room_materials_list;

  static Fields fields() {
    return {PL_FIELD(recordType),
            PL_FIELD(isRemoteInspection),
            PL_FIELD(hi_inspection_room_list),
            PL_FIELD(hi_order_list),
            PL_FIELD(hi_reception_record_list),
            PL_FIELD(hi_delivery_record_list),
            PL_FIELD(hi_unaccepted_record_list),
            PL_FIELD(hi_order_img_list),
            PL_FIELD(hi_online_inspect_room_materials_list)};
  }
};
