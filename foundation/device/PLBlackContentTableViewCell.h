#pragma once
// An editable phrase with a delete button beside it, from the interface file
// "PLBlackContentTableViewCell" (also its reuse identifier). While the phrase is typed and when
// editing ends, the row reports the height it needs beside the button (54 points at least, else
// the text's height plus 34) and the height over the full width, so that the editor can resize
// the row; changes of 5 points or less are not reported. A return gives up the keyboard instead
// of breaking the line. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextView.h"

class PLBlackContentTableViewCell final : public ui::TableViewCell, public ui::TextViewDelegate {
 public:
  // (height, normal height, index path, selected range, text, changed)
  using HeightBlock = std::function<void(double, double, const ui::IndexPath&, os::Range,
                                         const std::string&, bool)>;

  PLBlackContentTableViewCell();
  // The text view's set-up: no padding or insets, this cell as its delegate, regular 14.
  void awakeFromNib() override;

  bool isRefresh() const { return isRefresh_; }
  void setIsRefresh(bool on) { isRefresh_ = on; }
  ui::Button* deleteButton() const { return deleteButton_.lock().get(); }
  void setDeleteBlock(std::function<void()> block) { deleteBlock_ = std::move(block); }
  ui::TextView* contentTextView() const { return contentTextView_.lock().get(); }
  // The text view's right edge against the row's: -60 beside the button, -15 without it.
  ui::LayoutConstraint* contentTextViewRightConst() const {
    return contentTextViewRightConst_.get();
  }
  void setHeightBlock(HeightBlock block) { heightBlock_ = std::move(block); }
  double oldHeight() const { return oldHeight_; }
  void setOldHeight(double height) { oldHeight_ = height; }
  double normalHeight() const { return normalHeight_; }
  void setNormalHeight(double height) { normalHeight_ = height; }
  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& indexPath) { indexPath_ = indexPath; }

  // Runs the delete block when one is set.
  void deleteClicked(ui::Button& button);

  // The heights a row needs to show the text whole.
  struct Heights {
    double row;     // beside the delete button
    double normal;  // over the full width
  };
  static Heights heightsOf(const std::string& text);

  void textViewDidChange(ui::TextView& textView) override;
  void textViewDidEndEditing(ui::TextView& textView) override;
  bool shouldChangeTextInRange(ui::TextView& textView, os::Range range,
                               const std::string& replacement) override;

 private:
  void report(const Heights& heights, ui::TextView& textView, bool changed);

  bool isRefresh_ = false;
  std::weak_ptr<ui::Button> deleteButton_;
  std::function<void()> deleteBlock_;
  std::weak_ptr<ui::TextView> contentTextView_;
  ui::ConstraintPtr contentTextViewRightConst_;
  HeightBlock heightBlock_;
  double oldHeight_ = 0;
  double normalHeight_ = 0;
  ui::IndexPath indexPath_;
};
