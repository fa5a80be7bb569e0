#pragma once
// The on-site review "实地复核" of one check-acceptance problem, offline: a result ("已完成" or
// "未完成"), at least one photo and an optional remark, written as the problem's review not yet
// uploaded (a new one once the last was uploaded) with its photos and the problem's review
// status, all marked for upload; then the problem screens are told to reload. The opener sets
// model and pushes it. Registered as "PLCheckProViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLCheckProViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kProblemListNotification = "com.UIProblemList.notification.pelor";
  static constexpr const char* kChangeProblemListNotification =
      "com.ChangeUIProblemList.notification.pelor";
  static constexpr const char* kReviewTable = "cka_order_checklog";
  static constexpr const char* kReviewPhotoTable = "cka_order_checklog_img";

  PLCheckProViewController();
  ~PLCheckProViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLCkaOrderModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLCkaOrderModel> model) { model_ = std::move(model); }

  // ---- state ----
  const std::shared_ptr<PLCkaOrderCheckLogModel>& logModel() const { return logModel_; }
  const std::vector<std::string>& activePaths() const { return activePaths_; }
  // The result buttons: 0 "已完成", 1 "未完成".
  const std::vector<std::shared_ptr<ui::Button>>& resultButtons() const { return resultButtons_; }
  ui::Button* selectedButton() const { return selectedButton_; }
  const std::shared_ptr<PLTextView>& titleTextView() const { return titleTextView_; }
  const std::shared_ptr<PLhandleImageView>& probelmImageView() const { return probelmImageView_; }
  const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void btnClick(ui::Button& sender);
  // Saves under the rules; true when everything was written and the screen closes.
  bool checkStart();

 private:
  std::shared_ptr<PLCkaOrderModel> model_;
  std::shared_ptr<PLCkaOrderCheckLogModel> logModel_;
  std::vector<std::string> activePaths_;
  std::shared_ptr<PLBatchControl> batchinfoControl_;
  std::vector<std::shared_ptr<ui::Button>> resultButtons_;
  ui::Button* selectedButton_ = nullptr;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::Button> checkButton_;
  double height_ = 150;
};
