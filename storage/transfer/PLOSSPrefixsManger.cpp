/*
 * Builds three kinds of list from batches and database rows: folder prefixes, plain object keys to
 * download, and upload pairs of an object key with its local path. The folder functions share one
 * batch check and set a directory type on the layout before asking it for a prefix. The upload
 * functions all end in appendPair, which decides whether a key is usable. No state is kept between
 * calls; the house upload alone opens a database, through the batch's own path.
 */
#include "storage/transfer/PLOSSPrefixsManger.h"

#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/PLString.h"
#include "platform/os/Log.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/transfer/PLOSSDirectories.h"

namespace {

// Accepts a null batch as one without a building, so callers need no null test of their own. Both
// ids must be set: building 5 with batchId 0 is refused.
bool hasBuilding(const std::shared_ptr<PLBaseInfoModel>& batch) {
  return batch && batch->building != 0 && batch->batchId != 0;
}

std::vector<std::string> folders(const std::shared_ptr<PLBaseInfoModel>& batch,
                                 std::initializer_list<std::int64_t> types) {
  std::vector<std::string> out;
  if (!hasBuilding(batch)) return out;
  auto layout = PLOSSDirectories::modelWithBaseInfoModel(batch);
  // One layout serves the whole loop, so its prefix must be read before the next type overwrites
  // dirType. Results keep the order of the types, but a dropped empty prefix shifts the later
  // ones, so a position does not identify a type.
  for (auto type : types) {
    layout->dirType = type;
    auto prefix = layout->getOSSFilePathPrefix(std::nullopt);
    if (!prefix.empty()) out.push_back(std::move(prefix));
  }
  return out;
}

template <typename Row>
void appendSignatures(std::vector<std::string>& keys,
                      const std::vector<std::shared_ptr<Row>>& rows) {
  for (const auto& row : rows) {
    // Keys go out exactly as stored, without the path checks of appendPair; order and duplicates
    // are kept.
    if (row && !PLString::isNilOrEmpty(row->signed_file_url)) keys.push_back(*row->signed_file_url);
  }
}

// The member pointer lets one loop serve row types that hold their key in different fields. Unset
// keys are skipped here, before appendPair, so a row without a file causes no warning.
template <typename Row, typename Key>
void appendPairs(PLOSSPrefixsManger::Pairs& pairs, const std::vector<std::shared_ptr<Row>>& rows,
                 Key key) {
  for (const auto& row : rows) {
    if (row && !PLString::isNilOrEmpty((*row).*key))
      PLOSSPrefixsManger::appendPair(pairs, (*row).*key);
  }
}

}  // namespace

std::vector<std::string> PLOSSPrefixsManger::firstDownLoadPrefixs(
    const std::shared_ptr<PLBaseInfoModel>& batch) {
  using D = PLOSSDirectories;
  return folders(batch, {D::kDatabase, D::kResidenceDesign, D::kProblemLogPre, D::kProblemLogPost,
                         D::kReceptionInfo, D::kDeliveryInfo});
}

std::string PLOSSPrefixsManger::firstDownLoadDBPrefix(
    const std::shared_ptr<PLBaseInfoModel>& batch) {
  if (!hasBuilding(batch)) return "";
  auto layout = PLOSSDirectories::modelWithBaseInfoModel(batch);
  layout->dirType = PLOSSDirectories::kDatabase;
  // Unlike folders(), this does not filter the result, so an empty string can also come from the
  // layout itself.
  return layout->getOSSFilePathPrefix(std::nullopt);
}

std::vector<std::string> PLOSSPrefixsManger::firstDownLoadFilesPrefix(
    const std::shared_ptr<PLBaseInfoModel>& batch) {
  using D = PLOSSDirectories;
  return folders(batch,
                 {D::kResidenceDesign, D::kProblemLogPre, D::kReceptionInfo, D::kDeliveryInfo});
}

std::vector<std::string> PLOSSPrefixsManger::updateDownLoadPrefixs(
    const std::shared_ptr<PLBaseInfoModel>& batch,
    const std::vector<std::shared_ptr<PLProblemlogModel>>&,
    const std::vector<std::shared_ptr<PLReceptioninfoModel>>& receptions,
    const std::vector<std::shared_ptr<PLDeliveryModel>>& deliverys) {
  std::vector<std::string> keys;
  // The batch matters here only by being present; its ids are not looked at.
  if (!batch) return keys;
  appendSignatures(keys, receptions);
  appendSignatures(keys, deliverys);
  return keys;
}

void PLOSSPrefixsManger::appendPair(Pairs& pairs, const std::optional<std::string>& key) {
  // The object lies under the key without its leading "/", as downloads store it.
  const auto relative = key ? PLLocalObjectFiles::relativePathForKey(*key) : std::nullopt;
  const auto local = key ? PLLocalObjectFiles::currentUserPathForKey(*key) : std::nullopt;
  // An unset key leaves both paths empty and is refused here too, logged as an empty key.
  if (!relative || !local) {
    os::logWarning("upload pair refused for key \"%@\"", key.value_or(""));
    return;
  }
  pairs.push_back({{kPLUploadPathKey, *relative}, {kPLTempleLocalPathKey, *local}});
}

PLOSSPrefixsManger::Pairs PLOSSPrefixsManger::uploadPrefixs(
    const std::shared_ptr<PLBaseInfoModel>& batch,
    const std::vector<std::shared_ptr<PLProblemlogModel>>& problemlogs,
    const std::vector<std::shared_ptr<PLReceptioninfoModel>>& receptions,
    const std::vector<std::shared_ptr<PLDeliveryModel>>& deliverys) {
  Pairs pairs;
  // With no problem logs the database stays closed. Without a batch the photos are skipped, yet
  // the signatures below are still paired.
  if (!problemlogs.empty() && batch) {
    auto control = std::make_shared<PLBuildingControl>();
    control->setDbm(batch->path() ? PLDBManager::openDBManagerAtPath(*batch->path()) : nullptr);
    for (const auto& log : problemlogs) {
      if (!log) continue;
      // Pairs are grouped by log first and kind second: two logs give the first one's 10, 20, 30,
      // then the second one's.
      for (std::int64_t kind : {10, 20, 30}) {
        for (const auto& photo :
             control->queryImageModelsWithProblemUnid(log->unid.value_or(""), kind)) {
          appendPair(pairs, photo->img_url);
        }
      }
    }
  }
  appendPairs(pairs, receptions, &PLReceptioninfoModel::signed_file_url);
  appendPairs(pairs, deliverys, &PLDeliveryModel::signed_file_url);
  return pairs;
}

PLOSSPrefixsManger::Pairs PLOSSPrefixsManger::uploadUIPrefixs(
    const std::shared_ptr<PLUIBaseInfoModel>&,
    const std::vector<std::shared_ptr<PLUIPhotosModel>>& ckaOrderimgsList,
    const std::vector<std::shared_ptr<PLCkaOrderChecklogImgModel>>& ckaOrderCheckLogImgsList) {
  Pairs pairs;
  appendPairs(pairs, ckaOrderimgsList, &PLUIPhotosModel::file_path);
  appendPairs(pairs, ckaOrderCheckLogImgsList, &PLCkaOrderChecklogImgModel::img_url);
  return pairs;
}

PLOSSPrefixsManger::Pairs PLOSSPrefixsManger::uploadRXPrefixs(
    const std::shared_ptr<PLRXBaseInfoModel>&,
    const std::vector<std::shared_ptr<PLRXCkaBatchCheckImg>>& ckaOrderimgsList) {
  Pairs pairs;
  appendPairs(pairs, ckaOrderimgsList, &PLRXCkaBatchCheckImg::img_url);
  return pairs;
}
