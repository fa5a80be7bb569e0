#pragma once
// Reads the online-check material rows of the current batch building's database and marks rows
// the server accepted. Bound to the batch that is current when it is made; every query answers
// exactly once, synchronously, with a list or with "获取素材列表失败" (also when the database did
// not open or lacks the table, so a caller never waits for an answer that cannot come).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLInspectMaterialModel.h"

using PLMaterialQueryCompletion = std::function<void(
    const std::optional<std::vector<std::shared_ptr<PLInspectMaterialModel>>>& materials,
    const std::optional<std::string>& failure)>;

class PLInspectMaterialControl : public PLModelControl<PLInspectMaterialControl> {
 public:
  static constexpr const char* kQueryFailedMessage = "获取素材列表失败";

  void init() override;
  virtual void setupDatabase();

  // The room's materials, deleted ones left out.
  virtual void queryMaterials(std::int64_t inspectionRoomId,
                              const PLMaterialQueryCompletion& completion);
  // Every material with the upload flag, deleted ones left out.
  virtual void queryMaterialsUpflag(std::int64_t upflag,
                                    const PLMaterialQueryCompletion& completion);
  // Every material with the upload flag, deleted ones included: what the batch still has to send.
  virtual void queryAllMaterialsUpflag(std::int64_t upflag,
                                       const PLMaterialQueryCompletion& completion);
  // The room's materials with the upload flag, deleted ones included (the server learns of them).
  virtual void queryMaterials(std::int64_t inspectionRoomId, std::int64_t upflag,
                              const PLMaterialQueryCompletion& completion);
  // The room's materials whose file has not reached object storage yet, deleted ones left out.
  virtual void queryMaterialsToUpload(std::int64_t inspectionRoomId,
                                      const PLMaterialQueryCompletion& completion);
  // Sets the upload flag of the rows with these unids (they come from the server's answer and are
  // bound one per parameter); an empty list changes nothing. The outcome is not reported.
  virtual void updateUpflag(std::int64_t upflag, const std::vector<std::string>& unids);
  // What a posted list leaves behind, as one commit: the upload flag of the materials the server
  // accepted (as updateUpflag) and the room's row (saved by its id into "hi_inspection_room").
  // Either both are stored or neither, so a room whose materials went never stays unposted. NO
  // without a database or when a write fails.
  virtual bool acceptMaterials(std::int64_t upflag, const std::vector<std::string>& unids,
                               const std::shared_ptr<PLDBBaseModel>& room);

 private:
  void query(const PLSqlCondition& condition, const PLMaterialQueryCompletion& completion);
};
