#pragma once
// The spaces of the opened second-line batch building: the tabs "公区" and "户内" in the
// navigation bar's title over one paged container, each tab the building screen of one room type
// ("2" public areas, "1" indoor rooms). A tab's screen is made the first time the tab is shown and
// kept; appearance goes on to the visible tab only, so showing a tab or coming back to the screen
// runs that tab's own appearance. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/ui/PagedListContainer.h"
#include "platform/ui/TabStrip.h"
#include "ui/base/PLRootBackViewController.h"

class PLRXSpaceViewController : public PLRootBackViewController {
 public:
  PLRXSpaceViewController();
  ~PLRXSpaceViewController() override;

  const std::shared_ptr<ui::TabStrip>& categoryView() const { return categoryView_; }
  const std::shared_ptr<ui::PagedListContainer>& listContainerView() const {
    return listContainerView_;
  }
  // The building screen of a tab once it was shown; nullptr before.
  ui::ViewController* listAtIndex(int64_t index) const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }

 private:
  class Lists;
  std::shared_ptr<ui::ViewController> makeList(int64_t index);
  void showList(int64_t index);

  std::shared_ptr<Lists> lists_;
  std::map<int64_t, std::shared_ptr<ui::ViewController>> children_;
  std::shared_ptr<ui::TabStrip> categoryView_;
  std::shared_ptr<ui::PagedListContainer> listContainerView_;
};
