#pragma once
// One change notification of the message centre: its subject on one line and its full text on a
// white card that grows with the text. Sends nothing and changes nothing; the texts are read once,
// when the screen loads. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/home/PLHomeMessageListModel.h"

class PLChangeNotificationViewController : public PLRootBackViewController {
 public:
  const std::shared_ptr<PLHomeMessageListModel>& detailModel() const { return detailModel_; }
  // The message shown; set before the screen loads.
  void setDetailModel(std::shared_ptr<PLHomeMessageListModel> model) {
    detailModel_ = std::move(model);
  }

  void viewDidLoad() override;

  ui::Label& subjectTitleLb() const { return *subjectTitleLb_; }
  ui::Label& subjectDetailLb() const { return *subjectDetailLb_; }
  ui::Label& contentTitleLb() const { return *contentTitleLb_; }
  ui::Label& contentDetailLb() const { return *contentDetailLb_; }
  // The white card behind the texts.
  ui::View& cardView() const { return *cardView_; }

 private:
  std::shared_ptr<ui::Label> subjectTitleLb_;
  std::shared_ptr<ui::Label> subjectDetailLb_;
  std::shared_ptr<ui::Label> contentTitleLb_;
  std::shared_ptr<ui::Label> contentDetailLb_;
  std::shared_ptr<PLHomeMessageListModel> detailModel_;
  std::shared_ptr<ui::View> cardView_;
};
