#pragma once
// A form row that opens a chooser: the title at the left, the chosen text (or its prompt) at the
// right, and a content button beside it that some forms hide. The owner reacts to the row's
// selection. Registered by class. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUpdateCIFToSelectTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUpdateCIFToSelectTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFToSelectTableViewCell() override;

  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  const std::string& content() const { return content_; }
  void setContent(std::string content);

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& contentLabel() const { return *contentLabel_; }
  ui::Button& contentButton() const { return *contentButton_; }

 private:
  std::string title_;
  std::string content_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> contentLabel_;
  std::shared_ptr<ui::Button> contentButton_;
};
