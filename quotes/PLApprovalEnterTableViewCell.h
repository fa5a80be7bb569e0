#pragma once
// The row of one work item of a quote: title and features, the agreement's price components, the
// roll pricing block with its stepper (shown only when rollUnitPrice, rollStep and
// rollDefaultCount all have text), the estimated quantity and the line total. Filling the row
// computes the line total and stores it in the item (none, "--", when a divisor reads 0). Under
// labour-only pricing (the signed-in user's anjuType) the cost lines are hidden and the line is
// priced by laborContainMaterialCost; a row once shown so stays so. The owner sets the quantity
// field's and the delete button's tags to the row index. Reuse identifier: the class name. Main
// thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "quotes/PLQuoteCard.h"
#include "quotes/PLSubClassifyModel.h"
#include "ui/widgets/PLNumberButton.h"

class PLApprovalEnterTableViewCellDelegate {
 public:
  virtual ~PLApprovalEnterTableViewCellDelegate() = default;
  // The stepper changed the item's rollAmount; the argument is always 1.
  virtual void numModel(long count) = 0;
  virtual void editModel(long index, const std::string& engineeringAmount) = 0;
  virtual void deleteModel(long index) = 0;
};

class PLApprovalEnterTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLApprovalEnterTableViewCell";
  static constexpr double kRollBlockHeight = 90;

  explicit PLApprovalEnterTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);
  ~PLApprovalEnterTableViewCell() override;

  const std::shared_ptr<PLSubClassifyModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLSubClassifyModel> model);
  void setDelegate(std::weak_ptr<PLApprovalEnterTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  ui::Button& deleteBtn() const { return *card_->deleteButton(); }
  ui::TextField& engineeringAmount() const { return *engineeringAmount_; }
  PLNumberButton& numberButton() const { return *numberButton_; }
  ui::Label& totalPrice() const { return *totalPrice_; }
  ui::Label& sumUnitPrice() const { return *sumUnitPrice_.value; }
  ui::Label& totalTitleLab() const { return *sumUnitPrice_.caption; }
  ui::View& addMinusCostView() const { return *addMinusCostView_; }

  // The text of the number the text reads as, without trailing zeros ("15.00" gives "15",
  // "2.50" gives "2.5").
  static std::string removeAllZero(const std::string& text);

 private:
  void buildRollBlock();
  void stepperChanged(const std::string& value);
  void showLabourOnly();

  std::unique_ptr<PLQuoteCard> card_;
  PLQuoteCard::Line repairDetail_, remark_, unit_, laborCost_, majorMaterialCost_,
      supportMaterialCost_, sumCost_, taxRate_, sumUnitPrice_, totalLine_;
  std::shared_ptr<ui::View> addMinusCostView_;
  std::shared_ptr<ui::Label> defaultCountLab_;
  std::shared_ptr<ui::Label> addMinusCostTitleLab_;
  std::shared_ptr<PLNumberButton> numberButton_;
  std::shared_ptr<ui::TextField> engineeringAmount_;
  std::shared_ptr<ui::Label> totalPrice_;
  bool labourOnly_ = false;
  std::shared_ptr<PLSubClassifyModel> model_;
  std::weak_ptr<PLApprovalEnterTableViewCellDelegate> delegate_;
};
