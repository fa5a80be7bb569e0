#pragma once
// Reception records ("hi_reception_record") of the current batch, by state or by room; deleted
// rows never. Opens the current batch's database when created and closes it after every query.
// Without a database no completion is called; a missing table answers an empty list.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLReceptioninfoControl : public PLModelControl<PLReceptioninfoControl> {
 public:
  using Receptions = std::vector<std::shared_ptr<PLReceptioninfoModel>>;
  using ListResult = std::function<void(const Receptions&)>;

  void init() override;
  void setupDB();

  // 1 not yet received, 2 received.
  void queryReceptionInfoByStatus(std::int64_t status, const ListResult& result);
  void queryReceptionInfo(std::int64_t roomId, const ListResult& result);

 private:
  void run(const PLSqlCondition& condition, const ListResult& result);
};
