#pragma once
// An image view that carries the id of the batch it stands for, so that one tap handler serves
// every card of a batch list. Main thread only.
#include <string>

#include "platform/ui/ImageView.h"

class PLBuildingBatchImgView : public ui::ImageView {
 public:
  using ui::ImageView::ImageView;

  std::string batchBuildingId;
};
