#pragma once
// The property page ("属性") of the owner analytics root page: a one-tab title strip naming the
// scope over six rows of owners' purchase kinds ("成功推荐购房" … "其他业态") with their figures,
// drawn by the nature rows of the ranking cell. The root page sets the scope before the view loads,
// installs the strip's tap handler and hands over every new chooser answer; the page then takes
// the new scope, retitles and asks again. A tap on a row records its event and pushes the owners
// behind its figure on the root page's stack, with the page's ids. Created by name
// ("PLPorkcetZPropertyViewController"), as from an archive.
//
// A new request supersedes the unanswered one: its answer, success or failure, changes nothing
// and shows no toast. An empty answer shows 0 everywhere; a failure keeps the figures. Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/PLHomePocketZServerPropertyModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "analytics/PocketPropertySelectable.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLPorkcetZPropertyViewController : public PLRootBackViewController,
                                         public PocketPropertySelectable,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  PLPorkcetZPropertyViewController();
  ~PLPorkcetZPropertyViewController() override;

  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string text) { areaIdString_ = std::move(text); }
  const std::string& areaNameString() const { return areaNameString_; }
  void setAreaNameString(std::string text) { areaNameString_ = std::move(text); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string text) { companyIdString_ = std::move(text); }
  const std::string& companyNameString() const { return companyNameString_; }
  void setCompanyNameString(std::string text) { companyNameString_ = std::move(text); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string text) { projectIdString_ = std::move(text); }
  const std::string& projectNameString() const { return projectNameString_; }
  void setProjectNameString(std::string text) { projectNameString_ = std::move(text); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string text) { stageIdString_ = std::move(text); }
  const std::string& stageNameString() const { return stageNameString_; }
  void setStageNameString(std::string text) { stageNameString_ = std::move(text); }
  const std::optional<PLMissionChoosePropertyResult>& projectDic() const { return projectDic_; }
  PLScrambleListShiftView& shiftNavBar() const { return *shiftNavBar_; }
  const std::shared_ptr<ui::TableView>& listTableView() const { return listTableView_; }
  const std::shared_ptr<PLHomePocketZServerPropertyModel>& listModel() const { return listModel_; }

  void viewDidLoad() override;
  // Asks for the figures of the scope.
  virtual void requestPropertyFigures();
  // The strip's title: the preset scope's without an answer, else the chosen one's.
  virtual std::string scopeTitle(const std::optional<PLMissionChoosePropertyResult>& answer) const;
  // Takes the chosen company (group and area users), project and stage, retitles and asks again;
  // without an answer it does nothing. A level that holds no record counts as not chosen.
  void applyPropertySelection(const std::optional<PLMissionChoosePropertyResult>& answer) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // Records the row's event and pushes the owners behind its figure.
  void openRow(int64_t row);

  std::string areaIdString_;
  std::string areaNameString_;
  std::string companyIdString_;
  std::string companyNameString_;
  std::string projectIdString_;
  std::string projectNameString_;
  std::string stageIdString_;
  std::string stageNameString_;
  std::optional<PLMissionChoosePropertyResult> projectDic_;
  std::shared_ptr<PLScrambleListShiftView> shiftNavBar_;
  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<PLHomePocketZServerPropertyModel> listModel_;
  PLPocketZLatestLoad loads_;
};
