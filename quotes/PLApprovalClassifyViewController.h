#pragma once
// The classification chooser of a quote: the project's classifications on the left, the
// sub-classifications of the one in focus on the right, each with a check box. Ticks are made in
// place on the tree it is given (isSelect), so its holder sees them at once. "重置" rebuilds the
// tree from engineeringDic; "确定" posts PLMissionApprovalClassifyChangedNotification with the
// tree (as its object, sent by this chooser) and leaves closing to the holder. Unticking a
// sub-classification of the saved quote warns once that its items are lost. Makes no requests.
// Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "quotes/PLEngineeringModel.h"

inline constexpr const char* PLMissionApprovalClassifyChangedNotification =
    "com.missionApprovalClassifyChanged.notification.pelor";

class PLApprovalClassifyViewController : public ui::ViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLEngineeringModel>>;
  using SubRows = std::vector<std::shared_ptr<PLSubEngineeringModel>>;

  static constexpr long kResetTag = 0;
  static constexpr long kSureTag = 1;
  static constexpr double kLeftWidth = 100;
  static constexpr double kBarHeight = 60;

  const Rows& dataAry() const { return dataAry_; }
  // Replaces the tree, focuses its first classification and reloads both columns.
  void setDataAry(Rows rows);
  const os::Value& engineeringDic() const { return engineeringDic_; }
  void setEngineeringDic(os::Value list) { engineeringDic_ = std::move(list); }
  const SubRows& subcategories();
  // The right column becomes the children of the focused classification (the first when none).
  void setSubData();

  ui::TableView& leftTableView() const { return *leftTableView_; }
  ui::TableView& rightTableView() const { return *rightTableView_; }
  void bottomBtnClick(ui::Button& sender);

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void reloadColumns();
  size_t focus() const { return focus_.value_or(0); }

  Rows dataAry_;
  SubRows subcategories_;
  bool subcategoriesFilled_ = false;
  os::Value engineeringDic_;
  std::optional<size_t> focus_;
  std::shared_ptr<ui::TableView> leftTableView_;
  std::shared_ptr<ui::TableView> rightTableView_;
  std::shared_ptr<ui::View> bar_;
};
