#include "ui/widgets/PLRefreshHeader.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

void PLRefreshHeader::prepare() {
  ui::RefreshGifHeader::prepare();
  for (auto state :
       {ui::RefreshState::Idle, ui::RefreshState::Pulling, ui::RefreshState::Refreshing})
    setTitle("努力加载中...", state);
  lastUpdatedTimeLabel().setHidden(true);
  stateLabel().setTextColor(PLColorFromHex(PLGray999Hex));
  imageArray_.clear();
  for (int i = 1; i <= kFrameCount; ++i) {
    // A frame missing from the resources is left out rather than played as a blank.
    if (auto image = ui::Image::named("refresh_" + std::to_string(i))) imageArray_.push_back(image);
  }
  setImages(imageArray_, ui::RefreshState::Idle);
  setLabelLeftInset(10);
}

void PLRefreshHeader::setState(ui::RefreshState state) {
  // The list reports the same state again while it scrolls; the loop must run on, not restart.
  if (state == this->state()) return;
  ui::RefreshGifHeader::setState(state);
  if (state == ui::RefreshState::Pulling || state == ui::RefreshState::Refreshing) {
    if (!gifView().isAnimating() && !imageArray_.empty()) {
      gifView().setAnimationImages(imageArray_);
      gifView().setAnimationDuration(kLoopDuration);
      gifView().startAnimating();
    }
  } else if (state == ui::RefreshState::Idle) {
    gifView().stopAnimating();
  }
}
