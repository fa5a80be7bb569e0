#include "storage/merge/PLBuildingDataUploadControl.h"

#include <type_traits>

namespace {

constexpr const char* kMaterialsTable = "hi_online_inspect_room_materials";

// Applies the verdicts of one table to the rows sent. A verdict counts when it carries the
// table's key member and "resultCode"; "id" verdicts match by integer value, "unid" verdicts by
// text. An accepted problem order takes the server's id when the verdict gives one.
template <typename R>
void applyVerdicts(PLBuildingDataUploadControl& control, const PLUploadRows::Rows<R>& rows,
                   const os::Value& reply, const std::string& table, bool byUnid, bool& partial) {
  const os::Value& verdicts = PLUploadRows::verdicts(reply, table);
  const char* key = byUnid ? "unid" : "id";
  for (const auto& row : rows) {
    for (const auto& verdict : verdicts) {
      if (!verdict.is_object() || !verdict.contains(key) || !verdict.contains("resultCode"))
        continue;
      bool matches = false;
      if constexpr (requires { row->unid; }) {
        matches = byUnid ? PLUploadRows::sameUnid(verdict, row->unid)
                         : os::integerValue(verdict["id"]) == row->ID;
      } else {
        matches = os::integerValue(verdict["id"]) == row->ID;
      }
      if (!matches) continue;
      if (os::integerValue(verdict["resultCode"]) != 1) {
        partial = true;
        continue;
      }
      row->uploadObj();
      if constexpr (std::is_same_v<R, PLProblemlogModel>) {
        if (verdict.contains("id")) row->ID = os::integerValue(verdict["id"]);
      }
      if (byUnid) {
        control.saveObjByUnid(row, table);
      } else {
        control.updateObjByID(row, table);
      }
    }
  }
}

}  // namespace

PLSqlCondition PLBuildingDataUploadControl::changedCondition() {
  return PLSqlCondition("\"upflag\" = ? AND \"is_deleted\" <> 1", {2});
}

void PLBuildingDataUploadControl::queryImageTableChangeInfoFromTable(
    const std::string& table, const std::vector<std::string>& orderUnids,
    const std::function<void(const Rows<PLHousePhotosModel>&)>& result) {
  queryChangeInfoFromTable<PLHousePhotosModel>(table, [&](const Rows<PLHousePhotosModel>& rows) {
    if (result) result(PLUploadRows::whereKeyIn(rows, &PLHousePhotosModel::order_unid, orderUnids));
  });
}

void PLBuildingDataUploadControl::queryChangeInfo(
    const std::function<void(const os::Value&, const os::Value&)>& block) {
  queryChangeInfoFromTable<PLRealRoomModel>("hi_inspection_room",
                                            [&](const auto& rows) { hi_inspection_room_ = rows; });
  queryChangeInfoFromTable<PLProblemlogModel>("hi_order",
                                              [&](const auto& rows) { hi_order_ = rows; });
  queryChangeInfoFromTable<PLReceptioninfoModel>(
      "hi_reception_record", [&](const auto& rows) { hi_reception_record_ = rows; });
  queryChangeInfoFromTable<PLUnacceptedReasonModel>(
      "hi_unaccepted_record", [&](const auto& rows) { hi_unaccepted_record_ = rows; });
  queryChangeInfoFromTable<PLDeliveryModel>("hi_delivery_record",
                                            [&](const auto& rows) { hi_delivery_record_ = rows; });
  // A changed photo goes up only together with a changed problem order.
  hi_order_img_.clear();
  if (!hi_order_.empty()) {
    queryImageTableChangeInfoFromTable("hi_order_img",
                                       PLUploadRows::keysOf(hi_order_, &PLProblemlogModel::unid),
                                       [&](const auto& rows) { hi_order_img_ = rows; });
  }
  needUpload_ = hi_inspection_room_.size() + hi_order_.size() + hi_reception_record_.size() +
                    hi_unaccepted_record_.size() + hi_delivery_record_.size() +
                    hi_order_img_.size() >
                0;
  if (block) block(os::Value(), os::Value());
}

bool PLBuildingDataUploadControl::saveAllUploadObjectsWithDictionary(const os::Value& reply) {
  bool partial = false;
  auto fewer = [&](const std::string& table, std::size_t sent) {
    if (PLUploadRows::verdicts(reply, table).size() < sent) partial = true;
  };
  fewer("hi_order", hi_order_.size());
  fewer("hi_inspection_room", hi_inspection_room_.size());
  fewer("hi_reception_record", hi_reception_record_.size());
  fewer("hi_delivery_record", hi_delivery_record_.size());
  fewer("hi_unaccepted_record", hi_unaccepted_record_.size());

  applyVerdicts(*this, hi_inspection_room_, reply, "hi_inspection_room", false, partial);
  applyVerdicts(*this, hi_order_, reply, "hi_order", true, partial);
  applyVerdicts(*this, hi_reception_record_, reply, "hi_reception_record", false, partial);
  applyVerdicts(*this, hi_delivery_record_, reply, "hi_delivery_record", false, partial);
  applyVerdicts(*this, hi_unaccepted_record_, reply, "hi_unaccepted_record", true, partial);
  return partial;
}

void PLBuildingDataUploadControl::updateDbImageDatasWithImagePaths(const std::string& path) {
  for (const auto& photo : hi_order_img_) {
    if (photo->img_url != path) continue;
    photo->uploadObj();
    saveObjByUnid(photo, "hi_order_img");
  }
}

void PLBuildingDataUploadControl::queryMaterials(const PLSqlCondition& condition,
                                                 const MaterialsBlock& block) {
  auto rows = PLUploadRows::select<PLInspectMaterialModel>(dbm(), kMaterialsTable, condition);
  if (block) block(rows.value_or(Rows<PLInspectMaterialModel>{}), os::Value());
}

void PLBuildingDataUploadControl::queryMaterialNeedToUploadOSS(const MaterialsBlock& block) {
  queryMaterials(PLSqlCondition("\"approvalStatus\" < 0 AND \"isDeleted\" <> 1"), block);
}

void PLBuildingDataUploadControl::queryMaterialNeedToUploadServer(const MaterialsBlock& block) {
  queryMaterials(PLSqlCondition("\"upflag\" = ?", {2}), block);
}

void PLBuildingDataUploadControl::updateRoomApprovalStatusTo(
    std::int64_t status, const std::vector<std::string>& unids) {
  if (!dbm() || unids.empty()) return;
  // The rooms first, then one update over them: each IN list is bound one value per unid.
  PLSqlCondition byUnid;
  byUnid.in("unid", std::vector<os::Value>(unids.begin(), unids.end()));
  auto owners = dbm()->queryRowsWhere(
      "SELECT DISTINCT \"inspectionRoomId\" FROM " + PLDatabase::quoteIdentifier(kMaterialsTable),
      byUnid);
  if (!owners || owners->empty()) return;
  std::vector<os::Value> roomIds;
  for (const auto& row : *owners) roomIds.push_back(os::member(row, "inspectionRoomId"));
  PLSqlCondition byRoom;
  byRoom.in("id", std::move(roomIds));
  dbm()->executeUpdateWhere(
      "UPDATE \"hi_inspection_room\" SET \"online_inspection_materials_status\" = ?", {status},
      byRoom);
}

void PLBuildingDataUploadControl::updateMaterialUpFlagTo(std::int64_t flag,
                                                         const std::vector<std::string>& unids) {
  if (!dbm() || unids.empty()) return;
  PLSqlCondition byUnid;
  byUnid.in("unid", std::vector<os::Value>(unids.begin(), unids.end()));
  dbm()->executeUpdateWhere(
      "UPDATE " + PLDatabase::quoteIdentifier(kMaterialsTable) + " SET \"upflag\" = ?", {flag},
      byUnid);
}
