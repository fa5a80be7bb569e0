#pragma once
// The frame the building/unit/floor(/room) choosers share: the step column on the left, a thin
// line, the list beside it, and "重置" (40 %) and "确定" (60 %) under both. The confirm button
// starts grey and shows white when selected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "ui/widgets/PLFloorButoonView.h"
#include "ui/widgets/PLShadowButton.h"

struct PLStepChooserLook {
  double stepWidth = 93.5;
  double stepHeight = 0;
  double buttonHeight = 56;
  long resetTag = 10;
  long confirmTag = 11;
  std::vector<std::string> stepTitles;
  std::vector<std::string> whiteImages;
  std::vector<std::string> greyImages;
  std::vector<std::string> blackImages;
};

struct PLStepChooserFrame {
  std::shared_ptr<PLFloorButoonView> leftView;
  std::shared_ptr<ui::View> middleLine;
  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<PLShadowButton> cancelBtn;
  std::shared_ptr<PLShadowButton> certainBtn;

  // Builds the frame into `host`, laid out by constraints; the blocks hold no strong reference to
  // the host. `onStep` runs when a step is tapped.
  static PLStepChooserFrame build(ui::View& host, const PLStepChooserLook& look,
                                  std::weak_ptr<ui::TableViewDelegate> delegate,
                                  std::weak_ptr<ui::TableViewDataSource> dataSource,
                                  std::function<void(int64_t step)> onStep,
                                  std::function<void()> onReset, std::function<void()> onConfirm);
};
