#pragma once
// The message centre: the signed-in user's messages, twenty a page, newest pages appended as the
// list is pulled past its end, a closing row under the last message, and "all read" at the top
// right. Opening an unread message marks it read first and lowers the application badge (never
// below 0); each message opens the screen of its type. The root of the first tab, and pushed for
// a tapped push message. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/PLMessageCenterHandel.h"

class PLMessageCenterListViewController : public PLRootBackViewController {
 public:
  PLMessageCenterListViewController();
  ~PLMessageCenterListViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Reloads from page 1; every list request still unanswered is dropped when it answers.
  void loadDataRefreshing();
  // Asks for the next page.
  void loadMore();
  // Marks every message read (nothing while the list is empty), then reloads from page 1.
  void allReadClick();
  // Asks for the current page into the service alone: no view, indicator or page changes, and a
  // failure is ignored. Works on a screen whose view never loaded.
  void RefreshHomeData();

  // Unread messages as the creator knows them; set before the screen loads.
  int64_t unReadMessageCount() const { return unReadMessageCount_; }
  void setUnReadMessageCount(int64_t count) { unReadMessageCount_ = count; }

  int64_t currentPage() const { return currentPage_; }
  const std::shared_ptr<PLMessageCenterHandel>& msgCenterHandel() const { return msgCenterHandel_; }
  // Built in viewDidLoad.
  ui::TableView& mTableView() const { return *mTableView_; }
  // Row heights measured since the last reload from page 1, by "cell" and the row number.
  const std::map<std::string, double>& cellHeightDic() const { return cellHeightDic_; }

 private:
  class Table;
  friend class Table;

  // The closing row's number: one past the last message.
  int64_t messageCount() const;
  double heightForMessageRow(int64_t row);
  // The current page, answered into the list and its indicators.
  void requestPageForList();
  void sendListRequest(PLMessageCenterHandel::Success success, PLMessageCenterHandel::Failed faild);
  void listLoaded();
  void listFailed(const std::optional<std::string>& message);
  void openMessage(const std::shared_ptr<PLHomeMessageListModel>& message);
  void markReadAndOpen(const std::shared_ptr<PLHomeMessageListModel>& message);

  std::shared_ptr<ui::TableView> mTableView_;
  std::map<std::string, double> cellHeightDic_;
  std::shared_ptr<PLMessageCenterHandel> msgCenterHandel_;
  int64_t currentPage_ = 1;
  int64_t unReadMessageCount_ = 0;
  std::shared_ptr<Table> table_;
  PLBusyGuard busy_;  // from a tap on an unread message until it is marked read
};
