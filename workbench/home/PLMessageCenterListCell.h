#pragma once
// One row of the message centre: a title by the message type, the send time as received, the
// mission and the message text, an approval line for the types that carry one, and a flag on
// messages not yet read. Not highlighted when selected. Reuse identifier: the class name. Main
// thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeMessageListModel.h"

class PLMessageCenterListCell : public ui::TableViewCell {
 public:
  explicit PLMessageCenterListCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                   const std::string& reuseIdentifier = "PLMessageCenterListCell");

  ui::View& botomView() const { return *botomView_; }
  ui::ImageView& flagImgView() const { return *flagImgView_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& problemLabel() const { return *problemLabel_; }
  ui::Label& commonLabel() const { return *commonLabel_; }
  ui::Label& seperateLine() const { return *seperateLine_; }
  ui::ImageView& approvalImgView() const { return *approvalImgView_; }
  ui::Label& approvalLabel() const { return *approvalLabel_; }

  const std::shared_ptr<PLHomeMessageListModel>& listModel() const { return listModel_; }
  // Fills the row from the message; nothing clears the texts.
  void setListModel(std::shared_ptr<PLHomeMessageListModel> model);

 private:
  void buildLayout();

  std::shared_ptr<ui::View> botomView_;
  std::shared_ptr<ui::ImageView> flagImgView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::Label> problemLabel_;
  std::shared_ptr<ui::Label> commonLabel_;
  std::shared_ptr<ui::Label> seperateLine_;
  std::shared_ptr<ui::ImageView> approvalImgView_;
  std::shared_ptr<ui::Label> approvalLabel_;
  std::shared_ptr<PLHomeMessageListModel> listModel_;
};
