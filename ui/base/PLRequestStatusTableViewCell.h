#pragma once
// The row of the request-id pop-up: the id at the left, a green "复制" button at the right.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLRequestStatusTableViewCell : public ui::TableViewCell {
 public:
  PLRequestStatusTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier);
  ~PLRequestStatusTableViewCell() override;

  std::shared_ptr<ui::Label> cellLeftTextLab() const { return cellLeftTextLab_; }
  void setCellLeftTextLab(std::shared_ptr<ui::Label> label) { cellLeftTextLab_ = std::move(label); }
  std::shared_ptr<ui::Button> copyButton() const { return copyButton_; }
  void setCopyButton(std::shared_ptr<ui::Button> button) { copyButton_ = std::move(button); }

 private:
  std::shared_ptr<ui::Label> cellLeftTextLab_;
  std::shared_ptr<ui::Button> copyButton_;
};
