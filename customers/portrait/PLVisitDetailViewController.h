#pragma once
// "拜访详情": one saved visit's fields ("无" for an empty one), its linked orders (opened for
// viewing) and a summary of the customer tags changed with it, whose link opens the
// customer-update detail. Loads the change log once, when first shown. The list creates it, sets
// detailModel and ownerList and pushes it. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "customers/portrait/PLCustomerVisitUpdateModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "property_files/PLCustmoerVisitCommonModel.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLVisitDetailViewController : public PLRootBackViewController {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;
  using Entries = std::vector<std::shared_ptr<PLCustomerVisitUpdateModel>>;

  PLVisitDetailViewController();
  ~PLVisitDetailViewController() override;

  // ---- set by the list ----
  std::shared_ptr<PLCustmoerVisitCommonModel> detailModel;
  std::optional<Owners> ownerList;

  // ---- state ----
  // Absent until a change-log reply that is a list arrived.
  const std::optional<Entries>& tagArray() const { return tagArray_; }
  ui::Label& taskTypeLabel() const { return *taskTypeLabel_; }
  ui::Label& visitTimeLabel() const { return *visitTimeLabel_; }
  ui::Label& visitorLabel() const { return *visitorLabel_; }
  ui::Label& togetherLabel() const { return *togetherLabel_; }
  ui::Label& progressLabel() const { return *progressLabel_; }
  ui::Label& visitReasonLabel() const { return *visitReasonLabel_; }
  ui::Label& customerAppealLabel() const { return *customerAppealLabel_; }
  ui::Label& updateTimeLabel() const { return *updateTimeLabel_; }
  ui::Label& updateCustomerLabel() const { return *updateCustomerLabel_; }
  ui::Label& updateContentLabel() const { return *updateContentLabel_; }
  ui::Button& selectedOrderBtn() const { return *selectedOrderBtn_; }
  ui::ImageView& orderIndicatorImgView() const { return *orderIndicatorImgView_; }
  // The update-detail link.
  ui::Button& updateDetailButton() const { return *updateDetailButton_; }

  void viewDidLoad() override;

  // ---- reactions ----
  void fillVisitDetail();
  void fillChangeLog();
  void lookAtUpdateDetailClick();
  void lookSelectedOrderListClick();

  // ---- requests ----
  void loadChangeLog();

 private:
  void buildLayout();

  std::optional<Entries> tagArray_;
  std::shared_ptr<ui::Label> taskTypeLabel_;
  std::shared_ptr<ui::Label> visitTimeLabel_;
  std::shared_ptr<ui::Label> visitorLabel_;
  std::shared_ptr<ui::Label> togetherLabel_;
  std::shared_ptr<ui::Label> progressLabel_;
  std::shared_ptr<ui::Label> visitReasonLabel_;
  std::shared_ptr<ui::Label> customerAppealLabel_;
  std::shared_ptr<ui::Label> updateTimeLabel_;
  std::shared_ptr<ui::Label> updateCustomerLabel_;
  std::shared_ptr<ui::Label> updateContentLabel_;
  std::shared_ptr<ui::Button> selectedOrderBtn_;
  std::shared_ptr<ui::ImageView> orderIndicatorImgView_;
  std::shared_ptr<ui::Button> updateDetailButton_;
};
