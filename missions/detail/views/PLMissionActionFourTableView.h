#pragma once
// One action list of a mission's detail: a table that does not scroll, sized by its owner. Its
// type picks the rows from the aggregate (0 contact records, 1 dispatches: repair dispatches
// while isRepair, else the builders' notification letters; 2 plans, 3 quotes, 4 progress
// reports) and its trueHeight: the larger of the minimum height and the rows' heights plus a
// margin (38 for contacts, 18 for the others). Set the minimum height and the model before the
// type. Plans, reports and quotes show in their cells, whose taps reach seeDetailBlock with the
// list's type, the title of the tapped action ("编辑" for a quote's edit) and the row. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "platform/ui/TableView.h"

class PLMissionActionFourTableView final : public ui::TableView {
 public:
  using Row = std::shared_ptr<PLMissonActionContactFrameModle>;
  using SeeDetailBlock =
      std::function<void(std::int64_t type, const std::string& title, const Row& row)>;

  static std::shared_ptr<PLMissionActionFourTableView> create();
  PLMissionActionFourTableView();
  ~PLMissionActionFourTableView() override;

  double minHeight() const { return minHeight_; }
  void setMinHeight(double height) { minHeight_ = height; }
  const std::shared_ptr<PLMissionDetailDataModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionDetailDataModel> model) { model_ = std::move(model); }
  std::uint64_t type() const { return type_; }
  void setType(std::uint64_t type);
  double trueHeight() const { return trueHeight_; }
  // The rows the type picked at the last setType (or switch).
  const PLMissionDetailDataModel::Rows& rows() const { return rows_; }

  bool isRepair() const { return isRepair_; }
  // Switches the dispatch list between repair dispatches and letters: the rows and height are
  // picked again, the owner's block runs and the list reloads.
  void setIsRepair(bool isRepair);
  void setOrderBlcok(std::function<void()> block) { orderBlcok_ = std::move(block); }
  void setSeeDetailBlock(SeeDetailBlock block) { seeDetailBlock_ = std::move(block); }

 private:
  class Rows;
  void pickRows();
  void seeDetail(std::int64_t type, const std::string& title, const Row& row) const;

  double minHeight_ = 0;
  std::shared_ptr<PLMissionDetailDataModel> model_;
  std::uint64_t type_ = 0;
  double trueHeight_ = 0;
  PLMissionDetailDataModel::Rows rows_;
  bool isRepair_ = true;
  std::function<void()> orderBlcok_;
  SeeDetailBlock seeDetailBlock_;
  std::shared_ptr<Rows> source_;
};
