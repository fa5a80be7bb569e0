#pragma once
// The object-storage key layout of an offline inspection batch: the batch database, the project's
// floor plans, the problem-log folders and the reception and delivery records. A downloaded object
// lies at the user's Files folder joined with its key, so every key or prefix built here names a
// local folder as well as a remote one.
//
// A layout object is made for one question and dropped. It reads the batch it is bound to, or,
// when none is bound, the session's current batches, so it is used on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

class PLOSSDirectories final : public PLModel<PLOSSDirectories> {
 public:
  // Directory types; every value not listed names the engineer folder like 5.
  static constexpr std::int64_t kNone = -1;
  static constexpr std::int64_t kProblemLogPre = 0;
  static constexpr std::int64_t kProblemLogPost = 1;
  static constexpr std::int64_t kReceptionInfo = 2;
  static constexpr std::int64_t kDeliveryInfo = 3;
  static constexpr std::int64_t kResidenceDesign = 4;
  static constexpr std::int64_t kEngineer = 5;
  static constexpr std::int64_t kDatabase = 6;

  std::int64_t dirType = 0;
  std::shared_ptr<PLBaseInfoModel> baseInfomodel;
  std::shared_ptr<PLUIBaseInfoModel> uiBaseInfomodel;
  std::shared_ptr<PLRXBaseInfoModel> rxBaseInfomodel;

  static std::shared_ptr<PLOSSDirectories> modelWithBaseInfoModel(
      std::shared_ptr<PLBaseInfoModel> batch);
  static std::shared_ptr<PLOSSDirectories> modelWithUIBaseInfoModel(
      std::shared_ptr<PLUIBaseInfoModel> batch);
  static std::shared_ptr<PLOSSDirectories> modelWithRXBaseInfoModel(
      std::shared_ptr<PLRXBaseInfoModel> batch);

  // The task identifier of the last prefix built with one.
  const std::optional<std::string>& taskID() const { return taskID_; }

  // The folder of the current type. Types 0 to 4 read the bound house batch, else the session's
  // current one; without either they name no folder (""). Type 6 is the database key of the bound
  // batch, else the first key among the session's current house, check-acceptance and
  // second-line batches.
  std::string ossDirctoryTypeName() const;
  // A stored database key as an object key: exactly one leading "/" removed; "" for none.
  static std::string getOSSDBPath(const std::optional<std::string>& dbKey);
  // With a task identifier (kept in taskID): "<type name>/<task>/IM", or the type name alone for
  // type 6. Without one: the type name, and taskID stays.
  std::string getOSSFilePathPrefix(const std::optional<std::string>& taskID);
  // The prefix of the last task identifier, then `suffix`, then ".png".
  std::string getProblemImgPath(const std::string& suffix);
  // The prefix of the last task identifier, then ".png".
  std::string getOtherTypeImgPath();

  static Fields fields() {
    return {PL_FIELD(dirType), PL_FIELD(taskID_, "taskID"), PL_FIELD(baseInfomodel),
            PL_FIELD(uiBaseInfomodel), PL_FIELD(rxBaseInfomodel)};
  }

 private:
  std::optional<std::string> taskID_;
};
