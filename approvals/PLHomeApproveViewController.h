#pragma once
// The approval centre's home: the problem transfers waiting for the signed-in approver, twenty a
// page, appended as the list reaches its end; a card's button opens the transfer's detail and the
// bar's history button the decided ones. The screen also carries a second list, of settlement
// quotes waiting for approval, beside the first (selectMenu(1)); no control offers it. Each list
// keeps its rows and page number; refreshData reloads the shown list from page 1, and answers of
// that list's earlier requests are dropped. Registered in the class registry as
// "PLHomeApproveViewController". Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "approvals/PLHomeApproveContentView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeApproveViewController : public PLRootBackViewController {
 public:
  using Rows = PLHomeApproveContentView::Rows;

  PLHomeApproveViewController();
  ~PLHomeApproveViewController() override;

  void viewDidLoad() override;

  // Reloads the shown list from its first page; its rows stay until the answer comes.
  virtual void refreshData();
  // The load-more footer's action: the shown list's next page.
  virtual void loadMoreData();
  // The history button's action: the decided rows of the shown list.
  virtual void gotoApproveHistory();
  // Shows list 0 (transfers) or 1 (settlement quotes); an empty list asks for its first page.
  void selectMenu(std::int64_t index);

  std::int64_t selectedMenu() const { return selectedMenu_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  const Rows& transferDataArray() const { return lists_[0].rows; }
  const Rows& quoteDataArray() const { return lists_[1].rows; }
  std::int64_t transferPageNo() const { return lists_[0].pageNo; }
  std::int64_t quotePageNo() const { return lists_[1].pageNo; }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel() const { return requestModel_; }
  // The list view of a list, nullptr until it was shown.
  PLHomeApproveContentView* listView(std::int64_t index) const;

 protected:
  virtual void setupUI();
  virtual void requestData(bool showIndicator);
  virtual void showList(std::int64_t index, std::int64_t rowsBrought);

 private:
  struct List {
    Rows rows;
    std::int64_t pageNo = 1;
    // Raised by refreshData: answers of requests sent before are dropped.
    std::uint64_t generation = 0;
    std::shared_ptr<PLHomeApproveContentView> view;
  };
  PLHomeApproveContentView& ensureListView(std::int64_t index);
  void openRow(std::int64_t type, std::int64_t orderId);

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> rightButton_;
  std::int64_t selectedMenu_ = 0;
  std::array<List, 2> lists_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
};
