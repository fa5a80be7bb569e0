#pragma once
// The card that invites the user to the product-satisfaction survey: a star picture over a white
// card with the invitation and an accept button, and a close button below the card. It keeps no
// state and shows nothing by itself: the host presents it (280 x 352.5), becomes its delegate and
// dismisses it on either answer. Made in code only; no interface file makes it. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLSatisfiedPopViewDelegate {
 public:
  virtual ~PLSatisfiedPopViewDelegate() = default;
  // true when the user accepts, false when the user closes the card.
  virtual void popViewClickToDetail(bool toDetail) = 0;
};

class PLPersonalSatisfiedPopView : public ui::View {
 public:
  explicit PLPersonalSatisfiedPopView(const ui::Rect& frame);

  std::weak_ptr<PLSatisfiedPopViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLSatisfiedPopViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  ui::View& cardView() const { return *card_; }
  ui::Button& toButton() const { return *toButton_; }
  ui::Button& closeButton() const { return *closeButton_; }

  void toButtonClick();
  void closeButtonClick();

 private:
  void answer(bool toDetail);

  std::weak_ptr<PLSatisfiedPopViewDelegate> delegate_;
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::ImageView> starImage_;
  std::shared_ptr<ui::Label> inviteLabel_;
  std::shared_ptr<ui::Button> toButton_;
  std::shared_ptr<ui::Button> closeButton_;
};
