#pragma once
// A form row with a title at the left and a text area at the right: the owner fills it, makes it
// read-only where needed, and hears of the entered text when editing ends and of a change of the
// area's height. Registered by class. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/text/PLTextView.h"

class PLUpdateCIFTextViewTableViewCell : public ui::TableViewCell {
 public:
  static constexpr double kRowHeight = 56;

  explicit PLUpdateCIFTextViewTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFTextViewTableViewCell() override;

  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  const std::optional<std::string>& content() const { return content_; }
  // Shows the text in the text area.
  void setContent(std::optional<std::string> content);

  ui::Label& titleLabel() const { return *titleLabel_; }
  PLTextView& contentTextView() const { return *contentTextView_; }
  // The height the text area last asked for (the row's height until it asks).
  double neededHeight() const { return neededHeight_; }

  std::function<void(const std::optional<std::string>& text)> CIFTextViewResultBlock;
  std::function<void()> CIFTextViewHeightBlock;

  void layoutSubviews() override;

 private:
  std::string title_;
  std::optional<std::string> content_;
  double neededHeight_ = kRowHeight;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<PLTextView> contentTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
};
