#pragma once
// One change-log entry of the customer-update detail in seven titled groups: the first five as
// lines of an inner table (name and value, or the lit tags of the first group as chips), the
// traits and the preferences as chips in two collections below it. The row's height is the sum of
// the three parts, so the owner's table sizes it from its constraints. Each setChangeGroups
// replaces everything the previous entry showed. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "customers/portrait/PLHomePocketZUserInforResultModel.h"
#include "customers/portrait/PLHomeUserCustomerCollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLHomeUserProtraitUpdateTableViewCell : public ui::TableViewCell {
 public:
  using Records = std::vector<PLCustomerVisitChangeDataModel>;
  static constexpr double kLineHeight = 56;
  static constexpr double kGroupHeaderHeight = 32;
  // The item of the first group whose value is the lit tags.
  static constexpr std::int64_t kLitTagsId = 8;

  explicit PLHomeUserProtraitUpdateTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLHomeUserProtraitUpdateTableViewCell() override;

  const std::vector<std::string>& headerDatas() const { return headerDatas_; }
  const std::vector<Records>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<Records> groups) { listDatas_ = std::move(groups); }
  const std::optional<PLHomePocketZUserInforResultModel>& userInforModel() const {
    return userInforModel_;
  }
  void setUserInforModel(std::optional<PLHomePocketZUserInforResultModel> model) {
    userInforModel_ = std::move(model);
  }
  ui::TableView& listView() const { return *listView_; }
  PLHomeUserCustomerCollectionView& naturreView() const { return *naturreView_; }
  PLHomeUserCustomerCollectionView& spiritView() const { return *spiritView_; }
  // The inner table's height the last setChangeGroups gave.
  double listHeight() const { return listHeight_->constant(); }
  bool naturreCollapsed() const { return naturreCollapse_->isActive(); }
  bool spiritCollapsed() const { return spiritCollapse_->isActive(); }

  // The seven groups of one entry, in the order of headerDatas (any may be empty).
  void setChangeGroups(std::vector<Records> groups);

  // The inner table's answers.
  int64_t numberOfSectionsInTableView(ui::TableView& tableView);
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section);
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath);
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath);
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int64_t section);
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int64_t section);

 private:
  class Source;
  const Records* groupAt(int64_t section) const;

  std::vector<std::string> headerDatas_;
  std::vector<Records> listDatas_;
  std::shared_ptr<ui::TableView> listView_;
  std::shared_ptr<PLHomeUserCustomerCollectionView> naturreView_;
  std::shared_ptr<PLHomeUserCustomerCollectionView> spiritView_;
  std::optional<PLHomePocketZUserInforResultModel> userInforModel_;
  ui::ConstraintPtr listHeight_;
  ui::ConstraintPtr naturreCollapse_;
  ui::ConstraintPtr spiritCollapse_;
  // Answers for the inner table, which holds its data source weakly.
  std::shared_ptr<Source> source_;
};
