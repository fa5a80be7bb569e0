#pragma once
// One row of the feedback records: the text, when it was sent and whether it was answered ("已回复"
// in green, "待回复" in orange, with the state icon tinted alike). Reuse identifier
// "cellFeedback". Main thread only.
#include <memory>
#include <string>

#include "account/PLFeedbackListModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

// The look of a feedback's state, shared by the row and the detail: its title and the colour of
// the title and the tinted state icon.
struct PLFeedbackStateLook {
  std::string title;
  std::string hexColor;
  static PLFeedbackStateLook forStatus(std::int64_t status);
  // Gives the button the title, its colour and the tinted icon.
  void apply(ui::Button& button) const;
};

class PLPersonalFeedbackRecordTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "cellFeedback";
  static constexpr double kRowHeight = 80;

  PLPersonalFeedbackRecordTableViewCell();

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellTimeLab() const { return *cellTimeLab_; }
  ui::Button& cellTypeBtn() const { return *cellTypeBtn_; }
  const std::shared_ptr<PLFeedbackListModel>& listModel() const { return listModel_; }
  void setListModel(std::shared_ptr<PLFeedbackListModel> model);

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellTimeLab_;
  std::shared_ptr<ui::Button> cellTypeBtn_;
  std::shared_ptr<PLFeedbackListModel> listModel_;
};
