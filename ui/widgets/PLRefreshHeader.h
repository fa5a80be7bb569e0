#pragma once
// The list header of the application's lists: "努力加载中..." in grey beside 40 frames that loop in
// 2 s while the list is pulled or refreshing and stand still while idle. Main thread only.
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/RefreshHeader.h"

class PLRefreshHeader : public ui::RefreshGifHeader {
 public:
  static constexpr int kFrameCount = 40;
  static constexpr double kLoopDuration = 2.0;

  const std::vector<ui::ImagePtr>& imageArray() const { return imageArray_; }
  void setImageArray(std::vector<ui::ImagePtr> images) { imageArray_ = std::move(images); }

  void setState(ui::RefreshState state) override;

 protected:
  void prepare() override;

 private:
  std::vector<ui::ImagePtr> imageArray_;
};
