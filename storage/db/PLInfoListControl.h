#pragma once
// The batch-list controls: the user's house-inspection batch buildings ("InfoListTable" of the
// list database of type 0, or of type 3 for the online room check) and the second-line ones
// ("RXInfoListTable" of type 5). Each keeps its list database open while its owner keeps it.
// Used on one thread at a time (the task-list screens and sync managers call them on main).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/net/PLRequest.h"
#include "storage/db/PLResourceControl.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

// Where the house list control gets the server's batch list. The house request service, which sits
// above this layer and registers under kClassName with os::ClassRegistry, implements it, so the
// database layer never depends on the request classes.
class PLBatchListService {
 public:
  static constexpr const char* kClassName = "PLHouseHandle";

  virtual ~PLBatchListService() = default;
  // Asks for the user's batch buildings of the record type; `success` gets the result only when
  // it is a dictionary, `failure` the request layer's text.
  virtual void fetchBatchListWithType(std::int64_t type, PLRequest::Success success,
                                      PLRequest::Failure failure) = 0;
};

class PLInfoListControl : public PLModelControl<PLInfoListControl> {
 public:
  using Rows = std::vector<std::shared_ptr<PLBaseInfoModel>>;

  // The table's definition, used when the upgrade left it missing.
  static constexpr const char* kTableDefinition =
      "id integer,batchBuildingId text,batchName text,buildName text,last_modified_time "
      "double,recordType "
      "integer,isOnline integer,batchId integer,building integer,dbUrl text,stageId double,status "
      "integer,"
      "operateType integer,upFlag integer,is_deleted integer,isRemoteInspection integer,companyId "
      "text";

  // The house list database (type 0).
  void init() override;
  // The online room-check list database (type 3), whatever the argument.
  void initWithType(std::int64_t type);
  // Opens the list database of the type and makes sure the table exists; no database when it
  // does not open.
  void setupDBWithType(std::int64_t type);

  // The stored rows, highest `batchId` first, handed to `completion` once (an empty list when the
  // query failed). Without a database the completion is not called.
  void queryFromDB(const std::function<void(const Rows&)>& completion);
  // Asks the server for the user's batch buildings of the record type (sent as its decimal text)
  // and hands `completion` the result's "buildingList" as rows, on the main queue, through the
  // registered PLBatchListService. A failure shows its text as a toast and does not call
  // `completion`; without a registered service nothing is sent (a warning is logged).
  void queryWithType(std::int64_t type, std::function<void(const Rows&)> completion);

  // Removes batch files for the list comparison; made on first use.
  std::shared_ptr<PLResourceControl> resourceControl();

 private:
  std::shared_ptr<PLResourceControl> resourceControl_;
};

class PLRXInfoListControl : public PLModelControl<PLRXInfoListControl> {
 public:
  using Rows = std::vector<std::shared_ptr<PLRXBaseInfoModel>>;

  static constexpr const char* kTableDefinition =
      "id integer(30,0),batchBuildingId text(256,0),batchName text,buildingName "
      "text,lastModifiedTime double,"
      "batchId integer,buildingId integer,dbUrl text,companyId integer,projectId integer,stageId "
      "integer,"
      "upFlag integer,is_deleted integer,isRemoteInspection integer,isNeedImg integer";

  // Both open the second-line list database (type 5).
  void init() override;
  void initWithType(std::int64_t type);
  void setupDBWithType(std::int64_t type);

  void queryFromDB(const std::function<void(const Rows&)>& completion);

  std::shared_ptr<PLResourceControl> resourceControl();

 private:
  std::shared_ptr<PLResourceControl> resourceControl_;
};
