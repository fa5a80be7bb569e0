#pragma once
// The progress ring, 10 wide over the picture "loading_bg", with the percentage in its middle:
// the progress times 100, truncated toward zero, and "%" (0.999 shows "99%"); a progress that is
// not a finite number shows "0%". Created in code only. Main thread only.
#include <memory>

#include "online_check/PLCircleProgressView.h"
#include "platform/ui/Label.h"

class PLUploadingView : public PLCircleProgressView {
 public:
  explicit PLUploadingView(const ui::Rect& frame = ui::Rect());

  const std::shared_ptr<ui::Label>& percentLabel() const { return percentLabel_; }

  void progressDidChange() override;
  virtual void setupSubviews();

 private:
  std::shared_ptr<ui::Label> percentLabel_ = std::make_shared<ui::Label>();
};
