#pragma once
// A long free-text row of the visit form: a titled text area with a placeholder and a length
// limit, which grows with its text. Reports a height change and, when editing ends, the entered
// text. Made from the interface file of its name; reuse identifier: the class name. Main thread
// only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TableViewCell.h"
#include "ui/text/PLTextView.h"

class PLInputTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLInputTableViewCell";
  static constexpr size_t kLengthLimit = 200;

  PLInputTableViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLInputTableViewCell() override;

  void awakeFromNib() override;

  PLTextView& inputTextView() const { return *inputTextView_; }
  std::function<void()> heightCallBack;
  std::function<void(const std::optional<std::string>& text)> contentCallBack;

  void configTitle(const std::string& title, const std::string& middleTitle,
                   const std::string& rightTitle, const std::string& placeHolder);
  // The text area's delegate operations.
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  void layoutSubviews() override;

 private:
  std::shared_ptr<PLTextView> inputTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
};
