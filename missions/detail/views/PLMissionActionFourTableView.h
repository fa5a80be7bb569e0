#pragma once
// One action list of a mission's detail: a table that does not scroll, sized by its owner, made
// only from the interface file of its name. Its type picks the rows from the aggregate (0
// contact records, 1 dispatches: repair dispatches while isRepair, else the builders' letters;
// 2 plans, 3 quotes, 4 progress reports; any other type configures nothing) and its trueHeight:
// the rows' heights plus a bottom margin (38 for contacts, 18 for the others) when they exceed
// the minimum height, else the minimum height. Set the minimum height and the model before the
// type, and the type again whenever the aggregate's lists change. Row buttons reach
// seeDetailBlock with the list's type, the action's text ("编辑" for a quote's edit, the letter
// button's title, else "") and the row's index. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/TableView.h"

class PLMissionActionFourTableView final : public ui::TableView {
 public:
  using SeeDetailBlock =
      std::function<void(std::uint64_t type, const std::string& action, std::int64_t row)>;
  using OrderBlock = std::function<void(ui::Button& button)>;
  // The tag of the switch button that shows the builders' letters.
  static constexpr std::int64_t kBuilderButtonTag = 1000;

  PLMissionActionFourTableView();
  ~PLMissionActionFourTableView() override;

  double minHeight() const { return minHeight_; }
  void setMinHeight(double height) { minHeight_ = height; }
  const std::shared_ptr<PLMissionDetailDataModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionDetailDataModel> model) { model_ = std::move(model); }
  std::uint64_t type() const { return type_; }
  void setType(std::uint64_t type);
  double trueHeight() const { return trueHeight_; }
  // The rows picked at the last configuring or switch.
  const PLMissionDetailDataModel::Rows& dataArray() const { return dataArray_; }

  bool isRepair() const { return isRepair_; }
  void setOrderBlcok(OrderBlock block) { orderBlcok_ = std::move(block); }
  void setSeeDetailBlock(SeeDetailBlock block) { seeDetailBlock_ = std::move(block); }

  // The dispatch list's header with its two switch buttons; collapsed whenever the dispatch
  // list is configured.
  ui::View& orderTableHeaderView() const { return *orderTableHeaderView_; }
  ui::LayoutConstraint& orderTableHeaderHeight() const { return *headerHeight_; }
  ui::Button& repairButton() const { return *repairButton_; }
  ui::Button& builderButton() const { return *builderButton_; }
  ui::Button* lastBtn() const { return lastBtn_; }
  // Shows the letters (tag 1000) or the dispatches; a tap on the selected button does nothing.
  void repairBuilderChangedToShow(ui::Button& button);

  void awakeFromNib() override;

 private:
  class Rows;
  void basicSetByType(std::uint64_t type);
  std::shared_ptr<ui::Button> makeButtonwWithTitle(const std::string& title);
  double getHeightWithMin(double minHeight, const PLMissionDetailDataModel::Rows& rows,
                          double lastTopBottomMarginTotal) const;
  void seeDetail(const std::string& action, std::int64_t row) const;

  double minHeight_ = 0;
  std::shared_ptr<PLMissionDetailDataModel> model_;
  std::uint64_t type_ = 0;
  double trueHeight_ = 0;
  PLMissionDetailDataModel::Rows dataArray_;
  bool isRepair_ = true;
  OrderBlock orderBlcok_;
  SeeDetailBlock seeDetailBlock_;
  std::shared_ptr<Rows> source_;
  std::shared_ptr<ui::View> orderTableHeaderView_;
  ui::ConstraintPtr headerHeight_;
  std::shared_ptr<ui::Button> repairButton_, builderButton_;
  ui::Button* lastBtn_ = nullptr;
};
