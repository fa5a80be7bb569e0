#pragma once
// A small white box with a bold title over a grey explanation and a cancel and a confirm button;
// it can turn into a one-button notice. Like PLTipsLabelPopView it neither shows nor closes
// itself: the owner shows it with a ui::PopupPresenter and acts on the title the block gets.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLCancelConfirmLabelsPopView : public ui::View {
 public:
  using SelectionBlock = std::function<void(const std::string& title)>;
  // The divider between the buttons.
  static constexpr long kVerticalLineTag = 15;

  explicit PLCancelConfirmLabelsPopView(const ui::Rect& frame = ui::Rect());

  ui::Label& titleLable() const { return *titleLable_; }
  ui::Label& contentLable() const { return *contentLable_; }
  ui::Button& cancelBtn() const { return *cancelBtn_; }
  ui::Button& confirmBtn() const { return *confirmBtn_; }
  void setSelectionBlock(SelectionBlock block) { selectionBlock_ = std::move(block); }

  bool noContent() const { return noContent_; }
  // YES hides the grey text and centres the title in the area above the buttons; NO shows the
  // text again under the title at its usual place.
  void setNoContent(bool noContent);
  // One button across the whole row with the given title; cannot be undone.
  void hiddenCancelBtnAndConfirmBtnTitle(const std::string& title);
  // Gives the block the title the button shows now.
  void btnClick(ui::Button& button);

 private:
  void initUI();
  void placeTitle();

  std::shared_ptr<ui::Label> titleLable_;
  std::shared_ptr<ui::Label> contentLable_;
  std::shared_ptr<ui::Button> cancelBtn_;
  std::shared_ptr<ui::Button> confirmBtn_;
  std::shared_ptr<ui::View> horizontalLine_;
  std::shared_ptr<ui::View> verticalLine_;
  SelectionBlock selectionBlock_;
  bool noContent_ = false;
};
