/*
 * Builds object keys in two stages: the directory type and a batch give a folder name, and a task
 * identifier then extends it to a prefix from which image keys are formed. The batch is the one
 * bound by a factory or, failing that, one of the session's current batches. The image builders
 * take no task themselves; they reuse the one stored by the last prefix call that had one, so that
 * call comes first.
 */
#include "storage/transfer/PLOSSDirectories.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"

namespace {

// Joins two key components with one "/"; an empty side adds nothing.
std::string appendComponent(const std::string& path, const std::string& component) {
  if (component.empty()) return path;
  if (path.empty()) return component;
  // Slashes on both sides of the joint are trimmed before one is put back: "a//" and "/b" give
  // "a/b".
  std::string out = path;
  while (!out.empty() && out.back() == '/') out.pop_back();
  std::size_t start = 0;
  while (start < component.size() && component[start] == '/') ++start;
  return out + "/" + component.substr(start);
}

bool hasKey(const std::optional<std::string>& key) {
  return key && !key->empty();
}

}  // namespace

std::shared_ptr<PLOSSDirectories> PLOSSDirectories::modelWithBaseInfoModel(
    std::shared_ptr<PLBaseInfoModel> batch) {
  auto layout = model();
  layout->baseInfomodel = std::move(batch);
  return layout;
}

std::shared_ptr<PLOSSDirectories> PLOSSDirectories::modelWithUIBaseInfoModel(
    std::shared_ptr<PLUIBaseInfoModel> batch) {
  auto layout = model();
  layout->uiBaseInfomodel = std::move(batch);
  return layout;
}

std::shared_ptr<PLOSSDirectories> PLOSSDirectories::modelWithRXBaseInfoModel(
    std::shared_ptr<PLRXBaseInfoModel> batch) {
  auto layout = model();
  layout->rxBaseInfomodel = std::move(batch);
  return layout;
}

std::string PLOSSDirectories::getOSSDBPath(const std::optional<std::string>& dbKey) {
  if (!dbKey) return "";
  if (!dbKey->empty() && dbKey->front() == '/') return dbKey->substr(1);
  return *dbKey;
}

std::string PLOSSDirectories::ossDirctoryTypeName() const {
  auto& session = PLSingleton::shareInstance();
  if (dirType == kNone) return "";
  if (dirType == kDatabase) {
    // A bound batch decides alone: if it has no key, the result is "" and the session is not
    // asked. Session batches, in contrast, are passed over until one has a non-empty key.
    if (baseInfomodel) return getOSSDBPath(baseInfomodel->dbUrl);
    if (uiBaseInfomodel) return getOSSDBPath(uiBaseInfomodel->db_file);
    if (rxBaseInfomodel) return getOSSDBPath(rxBaseInfomodel->dbUrl);
    if (auto house = session.currentInfoModel(); house && hasKey(house->dbUrl))
      return getOSSDBPath(house->dbUrl);
    if (auto cka = session.currentUIInfoModel(); cka && hasKey(cka->db_file))
      return getOSSDBPath(cka->db_file);
    if (auto rx = session.currentRXInfoModel(); rx && hasKey(rx->dbUrl))
      return getOSSDBPath(rx->dbUrl);
    return "";
  }
  if (dirType < kProblemLogPre || dirType > kResidenceDesign) return "Engineer";

  // Only a house batch carries these folders, so a layout bound to another kind of batch still
  // reads the session's house batch here.
  const auto house = baseInfomodel ? baseInfomodel : session.currentInfoModel();
  // No house batch anywhere: name no folder rather than one of a batch 0.
  if (!house) return "";
  switch (dirType) {
    case kProblemLogPre:
      return os::format("Problem_Log_PRE/%ld_%ld", house->building, house->batchId);
    case kProblemLogPost:
      return os::format("Problem_Log_POST/%ld_%ld", house->building, house->batchId);
    case kReceptionInfo:
      return os::format("Building/%ld/House_Inspection/%ld/Reception_Info", house->building,
                        house->batchId);
    case kDeliveryInfo:
      return os::format("Building/%ld/House_Inspection/%ld/Delivery_info", house->building,
                        house->batchId);
    default:
      return os::format("Project/%@/Residence_Design", house->projectId);
  }
}

std::string PLOSSDirectories::getOSSFilePathPrefix(const std::optional<std::string>& taskID) {
  const std::string name = ossDirctoryTypeName();
  if (!taskID) return name;
  // Stored before the type check, so type 6 remembers the task too, although its key does not
  // contain it.
  taskID_ = taskID;
  if (dirType == kDatabase) return name;
  // With type 5 and task "12" this gives "Engineer/12/IM"; an empty task adds no component and
  // gives "Engineer/IM".
  return appendComponent(appendComponent(name, *taskID), "IM");
}

std::string PLOSSDirectories::getProblemImgPath(const std::string& suffix) {
  // The suffix is attached without a slash: prefix "Engineer/12/IM" and suffix "_1" give
  // "Engineer/12/IM_1.png".
  return getOSSFilePathPrefix(taskID_) + suffix + ".png";
}

std::string PLOSSDirectories::getOtherTypeImgPath() {
  return getOSSFilePathPrefix(taskID_) + ".png";
}
