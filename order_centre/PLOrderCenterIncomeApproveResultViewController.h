#pragma once
// How an application for a change of a grabbed order's income was decided: the reason, the
// order's problem before and after, the approvers, the status, their comment and the photos.
// Loaded once when the view loads; a failure shows a toast and leaves the values empty. While the
// approval is pending (no status yet) a bottom button revokes the application, which tells the
// mission screens and goes back one screen.
//
// Opened with progressId set before the push; also made by name (class registry). Main thread
// only.
#include <memory>
#include <optional>
#include <string>

#include "order_centre/PLOrderCenterIncomApproveResultModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLMessageCenterHandel;

class PLOrderCenterIncomeApproveResultViewController : public PLRootBackViewController {
 public:
  // Tags of the value labels: rows 1 to 5 of the result card, then the comment.
  static constexpr long kCommentTag = 6;
  static constexpr double kBottomSpace = 60;
  static constexpr double kRepealButtonHeight = 56;

  PLOrderCenterIncomeApproveResultViewController();
  ~PLOrderCenterIncomeApproveResultViewController() override;

  // ---- set by the opener ----
  const std::optional<std::string>& progressId() const { return progressId_; }
  void setProgressId(const std::optional<std::string>& value) { progressId_ = value; }

  // ---- state ----
  const std::shared_ptr<PLOrderCenterIncomApproveResultModel>& resultModel() const {
    return resultModel_;
  }
  void setResultModel(std::shared_ptr<PLOrderCenterIncomApproveResultModel> model) {
    resultModel_ = std::move(model);
  }
  // The revoke button: made on first use and kept; shown only while the approval is pending.
  std::shared_ptr<ui::Button> repealApplyforBtn();

  // ---- the view ----
  ui::ScrollView& scrollView() const { return *scrollView_; }
  // The value label with that tag (1 to 6); nullptr for another tag.
  ui::Label* valueLabel(long tag) const;
  PLhandleImageView& photosView() const { return *photosView_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // ---- reactions and requests ----
  void loadResult();
  void showResult();
  void repealApplyforStatus();

  // The text a status shows: "" for a status that has no text.
  static std::string statusText(const std::optional<std::string>& approvalStatus);

 private:
  void setupUI();
  void layoutResult();
  bool isPending() const;

  std::optional<std::string> progressId_;
  std::shared_ptr<PLOrderCenterIncomApproveResultModel> resultModel_;
  std::shared_ptr<ui::Button> repealApplyforBtn_;
  std::shared_ptr<PLMessageCenterHandel> messageHandle_;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<ui::View> resultCard_;
  std::vector<std::shared_ptr<ui::Label>> titleLabels_;
  std::vector<std::shared_ptr<ui::View>> separators_;
  std::vector<std::shared_ptr<ui::Label>> valueLabels_;
  std::shared_ptr<ui::View> commentsCard_;
  std::shared_ptr<ui::Label> commentsTitleLab_;
  std::shared_ptr<ui::Label> commentsLab_;
  std::shared_ptr<PLhandleImageView> photosView_;
  double photosHeight_ = 60;
  PLBusyGuard busy_;  // from 撤销申请 until its answer
};
