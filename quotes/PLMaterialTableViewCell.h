#pragma once
// The row of one material of a quote: name, brand and specification, the quantity field and,
// under labour-only pricing (the signed-in user's anjuType when the row is built), the
// tax-inclusive total field. The owner sets the quantity field's and the delete button's tags to
// the row index and the total field's to the index plus 1; the row reports edits and deletes by
// index and stores nothing itself. Reuse identifier: the class name. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "quotes/PLQuoteCard.h"
#include "quotes/PLSubMaterialModel.h"

class PLMaterialTableViewCellDelegate {
 public:
  virtual ~PLMaterialTableViewCellDelegate() = default;
  virtual void deleteMaterialModel(long index) = 0;
  virtual void editModel(long index, const std::string& useAmount) = 0;
  virtual void editModelByUseTotal(long index, const std::string& useTotal) = 0;
};

class PLMaterialTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMaterialTableViewCell";

  explicit PLMaterialTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                   const std::string& reuseIdentifier = kIdentifier);
  ~PLMaterialTableViewCell() override;

  ui::Label& name() const { return *card_->title(); }
  ui::Label& brand() const { return *brand_; }
  ui::Label& specs() const { return *specs_; }
  ui::TextField& useAmount() const { return *useAmount_; }
  // Null unless the row was built under labour-only pricing.
  ui::TextField* useTotal() const { return useTotal_.get(); }
  ui::Button& deleteBtn() const { return *card_->deleteButton(); }

  const std::shared_ptr<PLSubMaterialModel>& model() const { return model_; }
  // Shows the material; a missing text shows "无".
  void setModel(std::shared_ptr<PLSubMaterialModel> model);
  void setDelegate(std::weak_ptr<PLMaterialTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

 private:
  void textFieldDidEndEditing(ui::TextField& field);

  std::unique_ptr<PLQuoteCard> card_;
  std::shared_ptr<ui::Label> brand_;
  std::shared_ptr<ui::Label> specs_;
  std::shared_ptr<ui::TextField> useAmount_;
  std::shared_ptr<ui::TextField> useTotal_;
  std::shared_ptr<PLSubMaterialModel> model_;
  std::weak_ptr<PLMaterialTableViewCellDelegate> delegate_;
};
