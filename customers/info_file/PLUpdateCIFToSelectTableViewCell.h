#pragma once
// A form row whose value is chosen elsewhere: a title on the left and, on the right, the value
// button showing "请选择" until a value is set. The row's owner opens the chooser and writes the
// value back. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUpdateCIFToSelectTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kPrompt = "请选择";
  PLUpdateCIFToSelectTableViewCell(ui::TableViewCellStyle style,
                                   const std::optional<std::string>& reuseIdentifier);

  void setTitle(const std::string& title);
  // Empty or nil shows the prompt again.
  void setContent(const std::optional<std::string>& content);

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Button& contentButton() const { return *contentButton_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Button> contentButton_;
};
