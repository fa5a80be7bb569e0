#pragma once
// The database side of uploading a house-inspection batch building. Before an upload it collects
// the rows changed on the device (upload flag 2) that are not deleted, table by table, and the
// photos of the changed problem orders; after the server's answer it applies the per-row
// verdicts: an accepted row is marked uploaded and saved (a problem order takes the server's id),
// a refused row keeps its flag and goes again with the next upload. It also carries the row
// operations of the online-check material upload.
//
// Runs on the caller's thread and takes no lock. The lists keep the row records that the body
// was built from, so a row's state after its verdict is the state saved to the database.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLUploadRows.h"

class PLBuildingDataUploadControl final
    : public PLModelControl<PLBuildingDataUploadControl, PLBatchBoundControl<PLBaseInfoModel>> {
 public:
  template <typename R>
  using Rows = PLUploadRows::Rows<R>;
  // Called with the selected rows; the second argument is always null.
  using MaterialsBlock =
      std::function<void(const Rows<PLInspectMaterialModel>& materials, const os::Value& other)>;

  // YES after a collection that found at least one row.
  bool needUpload() const { return needUpload_; }

  // The collection, in the order rooms, problem orders, receptions, not-accepted reasons,
  // deliveries, then the photos of the collected problem orders. A table missing from the file
  // leaves its list as it was. `block`, when given, is called with null and null at the end.
  void queryChangeInfo(const std::function<void(const os::Value&, const os::Value&)>& block = {});
  // The rows of one table that wait for upload and are not deleted (a NULL deletion mark is not
  // selected either); `result` is not called when the table does not exist.
  template <typename R>
  void queryChangeInfoFromTable(const std::string& table,
                                const std::function<void(const Rows<R>&)>& result) {
    auto rows = PLUploadRows::select<R>(dbm(), table, changedCondition());
    if (rows && result) result(*rows);
  }
  // As queryChangeInfoFromTable, keeping the photos whose `order_unid` is one of `orderUnids`.
  void queryImageTableChangeInfoFromTable(
      const std::string& table, const std::vector<std::string>& orderUnids,
      const std::function<void(const Rows<PLHousePhotosModel>&)>& result);

  const Rows<PLRealRoomModel>& hi_inspection_room() const { return hi_inspection_room_; }
  const Rows<PLProblemlogModel>& hi_order() const { return hi_order_; }
  // The upload task sends problem orders in runs of at most 500.
  void setHi_order(Rows<PLProblemlogModel> rows) { hi_order_ = std::move(rows); }
  const Rows<PLReceptioninfoModel>& hi_reception_record() const { return hi_reception_record_; }
  const Rows<PLUnacceptedReasonModel>& hi_unaccepted_record() const {
    return hi_unaccepted_record_;
  }
  const Rows<PLDeliveryModel>& hi_delivery_record() const { return hi_delivery_record_; }
  const Rows<PLHousePhotosModel>& hi_order_img() const { return hi_order_img_; }

  // Applies the upload answer; YES when a row was refused or a table has fewer verdicts than
  // rows were sent, NO when everything was accepted.
  bool saveAllUploadObjectsWithDictionary(const os::Value& reply);
  // Marks uploaded and saves every collected photo whose `img_url` is `path`.
  void updateDbImageDatasWithImagePaths(const std::string& path);

  // Materials whose files must still go to object storage (approvalStatus below 0, not deleted),
  // and materials whose rows wait for the server (upload flag 2). The block is always called,
  // with an empty list when nothing could be selected.
  void queryMaterialNeedToUploadOSS(const MaterialsBlock& block);
  void queryMaterialNeedToUploadServer(const MaterialsBlock& block);
  // After a material upload: the rooms that own one of the materials get `status`; the materials
  // get the upload flag `flag`. An empty list changes nothing.
  void updateRoomApprovalStatusTo(std::int64_t status, const std::vector<std::string>& unids);
  void updateMaterialUpFlagTo(std::int64_t flag, const std::vector<std::string>& unids);

 private:
  static PLSqlCondition changedCondition();
  void queryMaterials(const PLSqlCondition& condition, const MaterialsBlock& block);

  bool needUpload_ = false;
  Rows<PLRealRoomModel> hi_inspection_room_;
  Rows<PLProblemlogModel> hi_order_;
  Rows<PLReceptioninfoModel> hi_reception_record_;
  Rows<PLUnacceptedReasonModel> hi_unaccepted_record_;
  Rows<PLDeliveryModel> hi_delivery_record_;
  Rows<PLHousePhotosModel> hi_order_img_;
};
