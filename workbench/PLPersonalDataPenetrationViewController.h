#pragma once
// The missions behind the user's personal figures: repairs completed on the first page, orders
// received on the second, for the current month (type 0) or in total (type 1). Each page has its
// own request body, filter and page number; a menu in the navigation bar switches the pages. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/list/filters/PLMissonFilterView.h"
#include "missions/list/views/PLMissionListScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

class PLPersonalDataPenetrationViewController : public PLRootBackViewController {
 public:
  // The second page's status choices after the panel's no-limit choice: "维修完成" once.
  static const std::vector<std::string>& secondPageStatuses();

  std::uint64_t type() const { return type_; }
  void setType(std::uint64_t type) { type_ = type; }

  std::shared_ptr<PLMenuView> menuSelectView();
  std::shared_ptr<PLMissionListScrollView> scrollView();
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> handle();
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions();
  std::shared_ptr<PLHaveDoneListRequestModel> haveDoneFilterConditions();
  std::shared_ptr<PLMissonFilterView> fliterPopView() const { return fliterPopView_; }
  std::uint64_t todoFilterPageIndex() const { return todoFilterPageIndex_; }
  std::uint64_t haveDonePageIndex() const { return haveDonePageIndex_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void handelData();
  void todoFilterOrHaveDoneRefreshing();
  void setSegTraingleAndColor();
  bool getMenuTypeIsUnfinished() const;
  void fliterPopViewDismiss();

  // Answers to the pages view.
  void subNeedDownRefresh();
  void doneNeedMoreListRefesh();
  void pageIndexChanging(double offset);
  void pageIndexChanged(std::int64_t page);
  void missionListSubTableCellClicked(const std::shared_ptr<PLMissionListModel>& row);
  void haveTapTaskSiftViewWithChooseTag(std::int64_t index, const ui::Rect& rect);

 private:
  // The page shown by the pages view's offset: true for the first.
  bool firstPageByOffset() const;
  std::vector<std::string> menuTitles() const;
  std::string bodyType(bool firstPage) const;
  void menuChosen(std::int64_t position);
  // Sends one page's body; `loading` shows the indicator.
  void send(bool firstPage, bool loading);
  void filterConfirmed(const std::shared_ptr<PLHaveDoneListRequestModel>& body);

  std::uint64_t type_ = 0;
  std::shared_ptr<PLMenuView> menuSelectView_;
  std::shared_ptr<PLMissionListScrollView> scrollView_;
  std::shared_ptr<PLMissionScrollFreshClickDelegate> pageDelegate_;
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> handle_;
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions_;
  std::shared_ptr<PLHaveDoneListRequestModel> haveDoneFilterConditions_;
  std::shared_ptr<PLMissonFilterView> fliterPopView_;
  std::uint64_t todoFilterPageIndex_ = 1;
  std::uint64_t haveDonePageIndex_ = 1;
};
