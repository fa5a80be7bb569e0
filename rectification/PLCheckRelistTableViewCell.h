#pragma once
// The row of a recheck list: its time, floors and construction company, and either the recheck
// button (tag 10, a turquoise-to-green gradient) or the done marks. The button hands the row's
// menu id to the delegate. Reuse identifier and interface file: the class name. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TableViewCell.h"

class PLCheckRelistCellDelegate {
 public:
  virtual ~PLCheckRelistCellDelegate() = default;
  virtual void toRecheckClickWithMenuId(std::int64_t /*menuId*/) {}
};

class PLCheckRelistTableViewCell : public ui::TableViewCell {
 public:
  static constexpr long kRecheckTag = 10;

  PLCheckRelistTableViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLCheckRelistTableViewCell() override;

  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& floorInfoLabel() const { return *floorInfoLabel_; }
  ui::Label& companyLable() const { return *companyLable_; }
  ui::Button& toRecheckButton() const { return *toRecheckButton_; }
  ui::Button& haveDoneButton() const { return *haveDoneButton_; }
  ui::View& haveDoneBgView() const { return *haveDoneBgView_; }

  std::int64_t menuId = 0;
  std::weak_ptr<PLCheckRelistCellDelegate> delegate;

  // The recheck button (tag 10) hands menuId to the delegate; any other button does nothing.
  void btnClick(ui::Button& sender);
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::Label> floorInfoLabel_;
  std::shared_ptr<ui::Label> companyLable_;
  std::shared_ptr<ui::Button> toRecheckButton_;
  std::shared_ptr<ui::Button> haveDoneButton_;
  std::shared_ptr<ui::View> haveDoneBgView_;
  std::shared_ptr<ui::GradientLayer> gradient_;
};
