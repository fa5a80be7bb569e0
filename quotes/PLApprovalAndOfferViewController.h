#pragma once
// The quote approvals of the signed-in approver: a tab strip in the navigation bar ("待审批",
// "已审批") over a list container whose two lists are made the first time each is shown and kept
// while the pager lives. Registered in the class registry as "PLApprovalAndOfferViewController".
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/ui/PagedListContainer.h"
#include "platform/ui/TabStrip.h"
#include "quotes/PLApprovalAndOfferTableViewController.h"
#include "ui/base/PLRootBackViewController.h"

class PLApprovalAndOfferViewController : public PLRootBackViewController {
 public:
  PLApprovalAndOfferViewController();
  ~PLApprovalAndOfferViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void setupUI();

  const std::shared_ptr<ui::TabStrip>& categoryView() const { return categoryView_; }
  const std::shared_ptr<ui::PagedListContainer>& listContainerView() const {
    return listContainerView_;
  }
  // The list of an index once made, else nullptr.
  PLApprovalAndOfferTableViewController* listAtIndex(int64_t index) const;

 private:
  class Lists;
  std::shared_ptr<PLApprovalAndOfferTableViewController> makeList(int64_t index);

  std::shared_ptr<Lists> lists_;
  std::map<int64_t, std::shared_ptr<PLApprovalAndOfferTableViewController>> children_;
  std::shared_ptr<ui::TabStrip> categoryView_;
  std::shared_ptr<ui::PagedListContainer> listContainerView_;
};
