#pragma once
// The mission search: one free text (a title, a room or a phone number) searched by the server,
// the hits in a mission list table, the recent texts (history 10001) in a drop-down under the
// search bar, and the detail of a tapped hit. The list screens push it with the tab bar hidden.
// Searches in quick succession run side by side; the last one sent fills the table (the list
// service drops the answers of the ones before). Main thread only.
#include <memory>
#include <string>

#include "missions/list/service/PLMissionListHandle.h"
#include "missions/list/views/PLMissionListTableView.h"
#include "property_files/PLPropertyHistorySearchView.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLMissionSearchingListViewController : public PLRootBackViewController {
 public:
  static constexpr std::int64_t kHistoryType = 10001;
  static constexpr const char* kPlaceholder = "请输入标题/房间/手机号";

  PLMissionSearchingListViewController();
  ~PLMissionSearchingListViewController() override;

  // ---- state, each made on first read ----
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<PLMissionListTableView> tableView();
  std::shared_ptr<PLPropertyHistorySearchView> historyView();
  std::shared_ptr<PLNoContentInfromationView> noView();
  std::shared_ptr<PLMissionListHandle> handle();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions of the search bar ----
  void searchButtonDidClickedWithInfo(const std::string& text);
  void searchStringChanged(const std::string& text);
  void showSearchKeyHistoryView();
  void popClicked();

  // Runs one search; a text of blanks only sends nothing.
  void handleData(const std::string& text);
  void showHistoryView();
  // noView shows while the table has no rows.
  void judgeNoDataViewShowState();

 private:
  void initUI();
  void hideNavigationBar();

  std::shared_ptr<PLNavSearchFiledDelegate> barDelegate_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLMissionListTableView> tableView_;
  std::shared_ptr<PLPropertyHistorySearchView> historyView_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
  std::shared_ptr<PLMissionListHandle> handle_;
};
