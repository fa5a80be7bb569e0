#pragma once
// A full-screen chooser that holds its whole list in memory and searches it on the device: the
// responsible parties, projects, stages or buildings of the mission-list filter (fetched whole
// from the server, presented in a navigation controller of their own and dismissed) or the
// copy-to contacts and maintenance leaders a letter screen hands over (pushed and popped). The
// user searches, ticks and confirms; the result block gets the chosen rows, the caller's own row
// objects, and the screen closes. The list, its ticks, empty state and buttons are
// PLMuiltpleSelectCompanyTableView's.
//
// The caller sets isToDo, projectId and stageId where needed, runs exactly one set-up (it builds
// the view), optionally sets a footer row, then shows the screen. A set-up run again replaces the
// list; the answer of a list asked for earlier is then dropped, as is one that arrives after the
// screen is gone. Registered in the class registry as "PLSelectionWithOutNetViewController".
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/PLMuiltpleSelectCompanyTableView.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/list/service/PLMissionListHandle.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLSelectionWithOutNetViewController : public PLRootBackViewController {
 public:
  using Records = PLMuiltpleSelectCompanyTableView::Rows;
  using LastBlockBack = std::function<void(const Records& chosen)>;
  using Kind = PLMuiltpleSelectCompanyTableView::SelectType;
  static constexpr double kSearchHeight = 80;

  PLSelectionWithOutNetViewController();
  ~PLSelectionWithOutNetViewController() override;

  // ---- set by the caller ----
  // The mission list tab: true for to-do, which picks the request's side.
  bool isToDo() const { return isToDo_; }
  void setIsToDo(bool value) { isToDo_ = value; }
  // The project whose stages are listed; unset sends no project.
  const std::optional<std::int64_t>& projectId() const { return projectId_; }
  void setProjectId(std::optional<std::int64_t> value) { projectId_ = value; }
  // The stage whose buildings are listed.
  const std::optional<std::int64_t>& stageId() const { return stageId_; }
  void setStageId(std::optional<std::int64_t> value) { stageId_ = value; }

  // Set-up over rows the caller holds. Untick every row, keep the rows as they are, tick the
  // rows named by the marks (responsible parties by orgId, projects by productId, contacts by
  // e-mail; stages and buildings tick none) and show the rows. Contact marks are rows, matched
  // by e-mail; the other kinds' marks are keys.
  void setBasicInfo(Records basicInfo, const Records& markInfo, bool isSupportMuiltple,
                    std::int64_t type, LastBlockBack lastBlockBack);
  void setBasicInfo(Records basicInfo, const std::vector<std::string>& markInfo,
                    bool isSupportMuiltple, std::int64_t type, LastBlockBack lastBlockBack);
  // Set-up with a list fetched whole from the server (kinds 0 to 3); the rows whose key is one
  // of the marks arrive ticked. A failure toasts and shows the empty list.
  void setMarkInfo(std::vector<std::string> markInfo, bool isSupportMuiltple, std::int64_t type,
                   LastBlockBack lastBlockBack);
  // The set-up's marks, choice mode and kind.
  const std::vector<std::string>& markInfo() const { return markInfo_; }
  bool isSupportMuiltple() const { return isSupportMuiltple_; }
  std::int64_t type() const { return type_; }

  const std::shared_ptr<ui::View>& selfFooterView() const { return selfFooterView_; }
  // A 56-point row between the list and its buttons.
  void setSelfFooterView(std::shared_ptr<ui::View> view);
  // Clears the search text (the shown rows stay) and scrolls the list to its first row.
  void scrollTop();

  // ---- state ----
  // The complete list, unfiltered.
  const Records& dataArray() const { return dataArray_; }
  std::shared_ptr<PLMuiltpleSelectCompanyTableView> tableView();
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<PLMissionListHandle> handle();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchStringChanged(const std::string& text);
  void searchButtonDidClickedWithInfo(const std::string& text);
  void popClicked();
  // The chosen rows go to the result block, then the screen closes.
  void plMuiltpleSelectionConfirmResult(const Records& rows);
  // Contacts pop, server lists dismiss their navigation controller.
  void popWhereFrom() override;

 private:
  void initUI();
  void setNavigationBarHidden(bool hidden);
  // The rows of dataArray whose search text holds `text`; all of them for "".
  Records filtered(const std::string& text) const;
  // What a search looks in: the row text, or for contacts "name (e-mail)(phone)".
  std::optional<std::string> searchText(const PLNameSfidListModel& row) const;
  void tickMarks(const std::vector<std::string>& keys);
  void showRows(const Records& rows);
  // ---- requests ----
  void requestList();
  void listArrived(std::uint64_t serial);
  void listFailed(std::uint64_t serial, const std::string& text);

  bool isToDo_ = false;
  std::optional<std::int64_t> projectId_;
  std::optional<std::int64_t> stageId_;
  std::vector<std::string> markInfo_;
  bool isSupportMuiltple_ = false;
  std::int64_t type_ = 0;
  LastBlockBack resultBlock_;
  Records dataArray_;
  std::shared_ptr<ui::View> selfFooterView_;
  bool built_ = false;
  // Numbers the set-ups: a list's answer counts only while its set-up is the latest.
  std::uint64_t setUpSerial_ = 0;

  std::shared_ptr<PLMuiltpleSelectCompanyTableView> tableView_;
  std::shared_ptr<PLMuiltpleSelectionDelegate> listDelegate_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<PLMissionListHandle> handle_;
};
