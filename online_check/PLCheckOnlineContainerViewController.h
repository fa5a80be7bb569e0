#pragma once
// The online room check's batch lists, one per segment: formal delivery first, then site opening.
// Each list keeps its own sync manager, so the two sync independently. The "more" button opens
// the all-download and all-upload choice of the list shown. For now without the container's own
// bar styling. Created by its class name. Main thread only.
#include <memory>
#include <vector>

#include "inspection/house/PLCheckOnlineHomeViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/SegmentedControl.h"
#include "ui/base/PLRootBackViewController.h"

class PLCheckOnlineContainerViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;

  const std::vector<std::shared_ptr<PLCheckOnlineHomeViewController>>& lists() const {
    return lists_;
  }
  ui::SegmentedControl& segment() const { return *segment_; }
  const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
  void showList(long index);

 private:
  std::vector<std::shared_ptr<PLCheckOnlineHomeViewController>> lists_;
  std::shared_ptr<ui::SegmentedControl> segment_;
  std::shared_ptr<ui::Button> moreButton_;
  long shown_ = -1;
};
