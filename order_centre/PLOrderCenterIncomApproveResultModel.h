/*
 * Declares the reply record and its photo entry as models whose fields() list names the members to
 * map. Each member is optional, so a reader has to handle an absent value.
 */
#pragma once
// The result of an income-change approval, as the approval query's reply carries it, with its
// evidence photos.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLOrderCenterIncomApproveImgListResultModel final
    : public PLModel<PLOrderCenterIncomApproveImgListResultModel> {
 public:
  std::optional<std::string> imgUrl;  // object key or address of one photo

  static Fields fields() { return {PL_FIELD(imgUrl)}; }
};

class PLOrderCenterIncomApproveResultModel final
    : public PLModel<PLOrderCenterIncomApproveResultModel> {
 public:
  std::optional<std::string> afterProblemNameStr;
  std::optional<std::string> approvalNote;
  // Kept as text. The result screen takes an absent or empty value as still pending.
  std::optional<std::string> approvalStatus;
  std::optional<std::string> approvalStatusName;
  std::optional<std::string> approvers;
  // Absent and empty are different values here, though the result screen shows no photos for
  // either.
  std::optional<std::vector<PLOrderCenterIncomApproveImgListResultModel>> imgList;
  std::optional<std::string> oldProblemNameStr;
  std::optional<std::string> reasonsChange;
  // Sent back as the order id when the application is revoked.
  std::optional<std::string> taskId;

  static Fields fields() {
    return {
        PL_FIELD(afterProblemNameStr), PL_FIELD(approvalNote),  PL_FIELD(approvalStatus),
        PL_FIELD(approvalStatusName),  PL_FIELD(approvers),     PL_FIELD(imgList),
        PL_FIELD(oldProblemNameStr),   PL_FIELD(reasonsChange), PL_FIELD(taskId),
    };
  }
};
