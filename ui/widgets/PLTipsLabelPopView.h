#pragma once
// A small white box with one message over a cancel and a confirm button. It neither shows nor
// closes itself: the owner shows it with a ui::PopupPresenter and, in the block, closes the
// presenter and acts on the title it receives ("取消", or the confirm title). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLTipsLabelPopView : public ui::View {
 public:
  using SelectBlock = std::function<void(const std::string& title)>;

  PLTipsLabelPopView(const ui::Rect& frame, const std::string& content, SelectBlock selectBlock);

  const std::string& content() const { return content_; }
  ui::Label& contenLabel() const { return *contenLabel_; }
  ui::Button& cancelBtn() const { return *cancelBtn_; }
  ui::Button& confirmBtn() const { return *confirmBtn_; }
  void setSelectBlock(SelectBlock block) { selectBlock_ = std::move(block); }

  // Gives the block the title the button shows now.
  void btnClick(ui::Button& button);

 private:
  void setupUI();

  std::string content_;
  SelectBlock selectBlock_;
  std::shared_ptr<ui::Label> contenLabel_;
  std::shared_ptr<ui::Button> cancelBtn_;
  std::shared_ptr<ui::Button> confirmBtn_;
};
