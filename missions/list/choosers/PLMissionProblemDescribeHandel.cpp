#include "missions/list/choosers/PLMissionProblemDescribeHandel.h"

#include <string>
#include <utility>

#include "platform/os/MainQueue.h"

PLMissionProblemDescribeHandel::Rows& PLMissionProblemDescribeHandel::rows(List list) {
  switch (list) {
    case List::Positions:
      return positionArray_;
    case List::Posproductions:
      return posproductionArray_;
    case List::Problems:
      break;
  }
  return problemArray_;
}

void PLMissionProblemDescribeHandel::load(
    List list, const char* path, std::shared_ptr<PLMissionProblemDescribleRequestModel> model,
    Done success, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>(std::move(model));
  request->setUrl(std::string(path));
  const auto ticket = loads_[list] = ++nextTicket_;
  auto weak = weakSelf<PLMissionProblemDescribeHandel>();
  auto stands = [weak, list, ticket]() -> std::shared_ptr<PLMissionProblemDescribeHandel> {
    auto self = weak.lock();
    return self && self->loads_[list] == ticket ? self : nullptr;
  };
  request->getRequest(
      [stands, list, success](const os::Value& result) {
        auto self = stands();
        if (!self) return;
        if (result.is_array())
          self->rows(list) = PLMissionProblemDescribleRoomModel::fromArray(result);
        if (success) success();
      },
      [stands, faild](const std::optional<std::string>& message) {
        if (!stands()) return;
        if (faild) faild(message);
      });
}

void PLMissionProblemDescribeHandel::missionProblemPostionDescribe(
    std::shared_ptr<PLMissionProblemDescribleRequestModel> model, Done resultSuccess,
    Failure faild) {
  load(List::Positions, kPositionPath, std::move(model), std::move(resultSuccess),
       std::move(faild));
}

void PLMissionProblemDescribeHandel::missionProblemPosproductionDescribe(
    std::shared_ptr<PLMissionProblemDescribleRequestModel> model, Done resultSuccess,
    Failure faild) {
  load(List::Posproductions, kPosproductionPath, std::move(model), std::move(resultSuccess),
       std::move(faild));
}

void PLMissionProblemDescribeHandel::missionProblemProblemDescribe(
    std::shared_ptr<PLMissionProblemDescribleRequestModel> model, Done resultSuccess,
    Failure faild) {
  load(List::Problems, kProblemPath, std::move(model), std::move(resultSuccess), std::move(faild));
}
