#pragma once
// Loads and holds the three lists of the problem chooser: the positions of a room, the parts of
// a position and the problems of a part. Each operation is a GET with the body's set fields in
// the query; an array result replaces its list, anything else leaves it, and the success block
// runs either way. Failure blocks get the request layer's text unchanged.
//
// Main thread only; blocks run there. A new request of one list supersedes that list's
// unanswered one: the old answer changes nothing and reaches neither block. Requests hold the
// handle weakly. Create with make_shared.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/records/PLMissionProblemDescribleRoomModel.h"
#include "missions/detail/service/PLMissionProblemDescribleRequestModel.h"

class PLMissionProblemDescribeHandel final : public PLObject {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionProblemDescribleRoomModel>>;
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;

  static constexpr const char* kPositionPath = "/yqxbase/pc/base/provide/queryProblemListByRepair";
  static constexpr const char* kPosproductionPath =
      "/yqxbase/pc/base/provide/queryPosProductionListByRepair";
  static constexpr const char* kProblemPath = "/yqxbase/pc/base/provide/queryProblemList";

  const Rows& positionArray() const { return positionArray_; }
  const Rows& posproductionArray() const { return posproductionArray_; }
  const Rows& problemArray() const { return problemArray_; }
  void setPositionArray(Rows rows) { positionArray_ = std::move(rows); }
  void setPosproductionArray(Rows rows) { posproductionArray_ = std::move(rows); }
  void setProblemArray(Rows rows) { problemArray_ = std::move(rows); }

  // Body: roomId, projectId, type.
  void missionProblemPostionDescribe(std::shared_ptr<PLMissionProblemDescribleRequestModel> model,
                                     Done resultSuccess, Failure faild);
  // Body: roomId, positionId, type.
  void missionProblemPosproductionDescribe(
      std::shared_ptr<PLMissionProblemDescribleRequestModel> model, Done resultSuccess,
      Failure faild);
  // Body: posProductionId, projectId.
  void missionProblemProblemDescribe(std::shared_ptr<PLMissionProblemDescribleRequestModel> model,
                                     Done resultSuccess, Failure faild);

 private:
  enum class List { Positions, Posproductions, Problems };
  void load(List list, const char* path,
            std::shared_ptr<PLMissionProblemDescribleRequestModel> model, Done success,
            Failure faild);
  Rows& rows(List list);

  Rows positionArray_;
  Rows posproductionArray_;
  Rows problemArray_;
  std::map<List, std::uint64_t> loads_;
  std::uint64_t nextTicket_ = 0;
};
