#pragma once
// Chooses any number of projects for the report forms: the offered projects ({"name", "id"}) in a
// list with a check mark each, a name search over that list (run by the keyboard's search key;
// typing alone filters nothing), the chosen projects as closable chips above the list, reset, and
// confirm, which hands the choice, in the order chosen, to the opener's block and pops. Back pops
// and hands nothing back. Sends no request. The opener sets the projects, the last choice and the
// block before pushing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"
#include "ui/widgets/PLShadowButton.h"
#include "workbench/report_forms/PLReportFormSearchProjectHeaderView.h"

class PLSiftProjectSearchViewController : public PLRootBackViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
 public:
  static constexpr const char* kPlaceholder = "请输入项目名称";
  static constexpr long kResetTag = 0;
  static constexpr long kConfirmTag = 1;

  PLSiftProjectSearchViewController();

  // ---- set by the opener ----
  const os::Value& totalProjectArrary() const { return totalProjectArrary_; }
  void setTotalProjectArrary(os::Value projects);
  const std::optional<os::Value>& lastSelectProjectArrary() const {
    return lastSelectProjectArrary_;
  }
  void setLastSelectProjectArrary(std::optional<os::Value> projects);
  void setDidSureSelectProject(std::function<void(const os::Value&)> block) {
    didSureSelectProject_ = std::move(block);
  }

  // ---- state ----
  const os::Value& didSelectItemArrary() const { return didSelectItemArrary_; }
  const os::Value& dataArrary() const { return dataArrary_; }
  bool isSift() const { return isSift_; }

  std::shared_ptr<PLNavSearchFiledView> searchView();
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLReportFormSearchProjectHeaderView> headerView();
  std::shared_ptr<PLShadowButton> resetButton();
  std::shared_ptr<PLShadowButton> confirmButton();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchButtonDidClickedWithInfo(const std::string& text);
  void searchStringChanged(const std::string& text);
  void popClicked();
  // Reset (tag 0) or confirm (tag 1).
  void btnClicked(const ui::Control& sender);
  void didSelectHeaderViewIndex(int64_t index);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void initUI();
  void setNavigationBarHidden(bool hidden);
  // The list the rows show: the matches while searching, else every project.
  const os::Value& shownProjects() const;
  bool isChosen(const os::Value& project) const;
  void reloadChoice();

  os::Value totalProjectArrary_ = os::Value::array();
  std::optional<os::Value> lastSelectProjectArrary_;
  std::function<void(const os::Value&)> didSureSelectProject_;
  os::Value didSelectItemArrary_ = os::Value::array();
  os::Value dataArrary_ = os::Value::array();
  bool isSift_ = false;

  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<PLNavSearchFiledView> searchView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLReportFormSearchProjectHeaderView> headerView_;
  std::shared_ptr<PLShadowButton> resetButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
};
