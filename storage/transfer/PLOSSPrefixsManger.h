#pragma once
// Which object keys belong to one step of a batch's sync: the folders of a house-inspection batch
// (to remove its local files), the files named by changed reception and delivery records (to
// download), and the files of the rows to upload as upload pairs. Stateless; every operation
// builds a fresh list. The house upload reads the batch database, so call it on the thread that
// may open it.
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

// Keys of an upload pair: the object key and the local file (the user's Files folder joined with
// the same key).
inline constexpr const char* kPLUploadPathKey = "uploadPath";
inline constexpr const char* kPLTempleLocalPathKey = "templeLocalPath";

class PLOSSPrefixsManger final : public PLModelControl<PLOSSPrefixsManger> {
 public:
  using Pairs = std::vector<os::Value>;

  // The folders of a batch, in order: database key, floor plans, problem logs before and after,
  // reception and delivery records. Empty when `building` or `batchId` is 0. An empty entry (a
  // batch without a database key) is left out: it would name the whole Files folder.
  static std::vector<std::string> firstDownLoadPrefixs(
      const std::shared_ptr<PLBaseInfoModel>& batch);
  // The database key alone; "" when `building` or `batchId` is 0.
  static std::string firstDownLoadDBPrefix(const std::shared_ptr<PLBaseInfoModel>& batch);
  // Floor plans, problem logs before, reception and delivery records.
  static std::vector<std::string> firstDownLoadFilesPrefix(
      const std::shared_ptr<PLBaseInfoModel>& batch);

  // The signatures of the changed reception records, then of the changed delivery records. The
  // problem logs are not read: their photos are fetched when shown.
  static std::vector<std::string> updateDownLoadPrefixs(
      const std::shared_ptr<PLBaseInfoModel>& batch,
      const std::vector<std::shared_ptr<PLProblemlogModel>>& problemlogs,
      const std::vector<std::shared_ptr<PLReceptioninfoModel>>& receptions,
      const std::vector<std::shared_ptr<PLDeliveryModel>>& deliverys);

  // The upload pairs of a house-inspection upload: per problem log the photos waiting for upload
  // of kinds 10, 20 and 30 (read from the batch database), then the reception signatures, then
  // the delivery signatures.
  static Pairs uploadPrefixs(const std::shared_ptr<PLBaseInfoModel>& batch,
                             const std::vector<std::shared_ptr<PLProblemlogModel>>& problemlogs,
                             const std::vector<std::shared_ptr<PLReceptioninfoModel>>& receptions,
                             const std::vector<std::shared_ptr<PLDeliveryModel>>& deliverys);
  // Problem photos (`file_path`), then review-log photos (`img_url`).
  static Pairs uploadUIPrefixs(
      const std::shared_ptr<PLUIBaseInfoModel>& batch,
      const std::vector<std::shared_ptr<PLUIPhotosModel>>& ckaOrderimgsList,
      const std::vector<std::shared_ptr<PLCkaOrderChecklogImgModel>>& ckaOrderCheckLogImgsList);
  static Pairs uploadRXPrefixs(
      const std::shared_ptr<PLRXBaseInfoModel>& batch,
      const std::vector<std::shared_ptr<PLRXCkaBatchCheckImg>>& ckaOrderimgsList);

  // The pair of one key, appended to `pairs`; an empty key, or one that would leave the Files
  // folder, gives no pair.
  static void appendPair(Pairs& pairs, const std::optional<std::string>& key);
};
