#pragma once
// The owner search of the property files: rooms found by an owner's name or phone number, in the
// property file's rows, under a search bar with the user's recent texts of history 10002 in a
// drop-down. A search sent while an earlier one is unanswered supersedes it: the earlier answer
// changes nothing. A tapped room opens its detail. The property file screen pushes it; the
// search bar replaces the navigation bar. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/TableView.h"
#include "property_files/PLPropertyFileHandel.h"
#include "property_files/PLPropertyFileListCell.h"
#include "property_files/PLPropertyFileRequestModel.h"
#include "property_files/PLPropertyHistorySearchView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLPropertySearchController : public PLRootBackViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
 public:
  static constexpr std::int64_t kHistoryType = 10002;
  static constexpr double kSearchBarHeight = 80;

  PLPropertySearchController();
  ~PLPropertySearchController() override;

  // ---- state, each made on first read except historyView ----
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<ui::TableView> tableView();
  // The drop-down last made for showing; none before the first.
  const std::shared_ptr<PLPropertyHistorySearchView>& historyView() const { return historyView_; }
  std::shared_ptr<PLPropertyFileHandel> searchPropertyFileHandel();
  std::shared_ptr<PLPropertyFileRequestModel> requestBodyModel();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions of the search bar ----
  void showSearchKeyHistoryView();
  void searchStringChanged(const std::string& text);
  void searchButtonDidClickedWithInfo(const std::string& text);
  void popClicked();
  void showHistoryView();
  // The rows' buttons: "客户画像" opens the room's portrait.
  void cellIndexButtonDidSelect(const PLPropertyFileListCell::Room& room, long index);

  // ---- requests ----
  void handelDataBy(const std::string& text);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void hideNavigationBar();

  std::shared_ptr<PLNavSearchFiledDelegate> barDelegate_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLPropertyHistorySearchView> historyView_;
  std::shared_ptr<PLPropertyFileHandel> searchPropertyFileHandel_;
  std::shared_ptr<PLPropertyFileRequestModel> requestBodyModel_;
};
