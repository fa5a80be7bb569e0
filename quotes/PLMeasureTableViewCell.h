#pragma once
// The row of one measure-cost item of a quote: title, features, remark, unit, unit price, the
// estimated quantity field and the item's total. Filling the row recomputes the item's total and
// stores it in the item (none, "--", when its defaultCount reads 0). The owner sets the quantity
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

class PLMeasureTableViewCellDelegate {
 public:
  virtual ~PLMeasureTableViewCellDelegate() = default;
  virtual void deleteMeasureModel(long index) = 0;
  virtual void editMeasureModel(long index, const std::string& engineeringAmount) = 0;
};

class PLMeasureTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMeasureTableViewCell";

  explicit PLMeasureTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                  const std::string& reuseIdentifier = kIdentifier);
  ~PLMeasureTableViewCell() override;

  ui::Label& repairTitle() const { return *card_->title(); }
  ui::Label& repairDetail() const { return *repairDetail_; }
  ui::Label& unit() const { return *unit_; }
  ui::Label& sumCost() const { return *sumCost_; }
  ui::Label& totalPrice() const { return *totalPrice_; }
  ui::Label& remark() const { return *remark_; }
  ui::TextField& engineeringAmount() const { return *engineeringAmount_; }
  ui::Button& deleteBtn() const { return *card_->deleteButton(); }

  const std::shared_ptr<PLSubClassifyModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLSubClassifyModel> model);
  void setDelegate(std::weak_ptr<PLMeasureTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

 private:
  std::unique_ptr<PLQuoteCard> card_;
  std::shared_ptr<ui::Label> repairDetail_;
  std::shared_ptr<ui::Label> remark_;
  std::shared_ptr<ui::Label> unit_;
  std::shared_ptr<ui::Label> sumCost_;
  std::shared_ptr<ui::Label> totalPrice_;
  std::shared_ptr<ui::TextField> engineeringAmount_;
  std::shared_ptr<PLSubClassifyModel> model_;
  std::weak_ptr<PLMeasureTableViewCellDelegate> delegate_;
};
