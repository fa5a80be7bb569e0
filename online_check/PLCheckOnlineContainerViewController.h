#pragma once
// The entry of the online check: a tab strip in the navigation bar over two batch lists side by
// side, "正式交付" (record type 3) and "工地开放" (record type 1), which a tap on a tab or a swipe
// of the lists selects. Each list is made when its page first comes into view (again after a
// reload) and keeps its own sync manager. The "more" button opens the bulk upload / download
// menu of the selected tab's list, under the button. Created by its class name. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLCheckOnlineHomeViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagedListContainer.h"
#include "platform/ui/TabStrip.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/base/PLSharedBarLook.h"

class PLCheckOnlineContainerViewController : public PLRootBackViewController,
                                             public ui::TabStripDelegate,
                                             public ui::PagedListContainerDataSource {
 public:
  PLCheckOnlineContainerViewController();

  const std::vector<std::string>& titles() const { return titles_; }
  const std::shared_ptr<ui::TabStrip>& segmentedView() const { return segmentedView_; }
  const std::shared_ptr<ui::PagedListContainer>& listContainerView() const {
    return listContainerView_;
  }
  const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
  int64_t selectedIndex() const { return selectedIndex_; }
  // The list screen made for the tab, nullptr while its page has not been shown.
  std::shared_ptr<PLCheckOnlineHomeViewController> listAtIndex(int64_t index) const;

  void viewDidLoad() override;
  void willMoveToParentViewController(ui::ViewController* parent) override;
  void poperViewShowWithSender(const std::shared_ptr<ui::Button>& sender);

  void tabStripDidSelectItemAtIndex(ui::TabStrip& strip, int64_t index) override;
  int64_t numberOfListsInListContainerView(ui::PagedListContainer& container) override;
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer& container,
                                                              int64_t index) override;

 private:
  void setupViews();

  // The shared bar's look before the container made it white.
  PLSharedBarLook barLook_;
  std::vector<std::string> titles_{"正式交付", "工地开放"};
  std::shared_ptr<ui::TabStrip> segmentedView_;
  std::shared_ptr<ui::PagedListContainer> listContainerView_;
  std::shared_ptr<ui::Button> moreButton_;
  int64_t selectedIndex_ = 0;
  std::map<int64_t, std::shared_ptr<PLCheckOnlineHomeViewController>> lists_;
};
