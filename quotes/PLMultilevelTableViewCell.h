#pragma once
// One agreement item of the multilevel chooser: its features and a check box. An item already in
// the quote shows a grey box and takes no touches. Reuse identifier: the class name. Main thread
// only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLSubClassifyModel.h"

class PLMultilevelTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMultilevelTableViewCell";

  explicit PLMultilevelTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                     const std::string& reuseIdentifier = kIdentifier);

  const std::shared_ptr<PLSubClassifyModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLSubClassifyModel> model);

  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Button& selectedBtn() const { return *selectedBtn_; }

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Button> selectedBtn_;
  std::shared_ptr<PLSubClassifyModel> model_;
};
