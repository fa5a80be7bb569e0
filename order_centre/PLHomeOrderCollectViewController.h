#pragma once
// The grab statistics page: the accumulated and the monthly statistics as two horizontally
// paged screens, with a two-item title menu whose underline follows the paging. The opener sets
// `projectArray` before the view loads; both pages get it. Every scroll step tells both pages
// that they appear, which closes a drop-down left open on either. Main thread only.
#include <memory>
#include <vector>

#include "order_centre/PLHomeOrderCenerMonthGrabViewController.h"
#include "order_centre/PLHomeOrderCenterAddUpViewController.h"
#include "order_centre/PLOrderCenterListRoomProjectModel.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLHomeOrderCollectViewController : public PLRootBackViewController,
                                         public ui::ScrollViewDelegate {
 public:
  using Projects = std::vector<std::shared_ptr<PLOrderCenterListRoomProjectModel>>;

  PLHomeOrderCollectViewController();

  void viewDidLoad() override;

  const Projects& projectArray() const { return projectArray_; }
  void setProjectArray(Projects projects) { projectArray_ = std::move(projects); }
  PLMenuView& navigationBarTopView() const { return *navigationBarTopView_; }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  const std::shared_ptr<PLHomeOrderCenterAddUpViewController>& addUpVC() const { return addUpVC_; }
  const std::shared_ptr<PLHomeOrderCenerMonthGrabViewController>& grabOrderVC() const {
    return grabOrderVC_;
  }

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void menuChosen(int64_t tag);

  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  Projects projectArray_;
  std::shared_ptr<PLHomeOrderCenterAddUpViewController> addUpVC_;
  std::shared_ptr<PLHomeOrderCenerMonthGrabViewController> grabOrderVC_;
  std::shared_ptr<ui::View> container_;
};
