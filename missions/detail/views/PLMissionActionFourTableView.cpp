#include "missions/detail/views/PLMissionActionFourTableView.h"

#include <algorithm>

#include "missions/detail/views/PLMissionOfferCell.h"
#include "missions/detail/views/PLMissionPlanCell.h"
#include "missions/detail/views/PLMissionReportCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"

namespace {
constexpr const char* kPlainCell = "PLMissionActionPlainCell";
constexpr const char* kCellFiles[] = {"PLMissionPlanCell", "PLMissionReportCell",
                                      "PLMissionOfferCell"};
}  // namespace

// Answers for the table; cells are configured only for the rows the table asks for.
class PLMissionActionFourTableView::Rows final : public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  explicit Rows(PLMissionActionFourTableView& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(list_.rows_.size());
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& path) override {
    const auto& row = list_.rows_.at(static_cast<size_t>(path.row));
    return row ? row->cellHeight() : 0;
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    Row row = list_.rows_.at(static_cast<size_t>(path.row));
    std::weak_ptr<PLMissionActionFourTableView> weak = list_.self<PLMissionActionFourTableView>();
    std::weak_ptr<PLMissonActionContactFrameModle> weakRow = row;
    auto run = [weak, weakRow](std::int64_t type, const char* title) {
      return [weak, weakRow, type, title] {
        if (auto list = weak.lock()) list->seeDetail(type, title, weakRow.lock());
      };
    };
    if (row && row->planModel()) {
      auto cell = std::static_pointer_cast<PLMissionPlanCell>(
          table.dequeueReusableCellWithIdentifier("PLMissionPlanCell", path));
      cell->setModel(row->planModel());
      cell->setPlanBlock(run(2, ""));
      return cell;
    }
    if (row && row->reportModel()) {
      auto cell = std::static_pointer_cast<PLMissionReportCell>(
          table.dequeueReusableCellWithIdentifier("PLMissionReportCell", path));
      cell->setModel(row->reportModel());
      cell->setReportBlock(run(4, ""));
      return cell;
    }
    if (row && row->offerModel()) {
      auto cell = std::static_pointer_cast<PLMissionOfferCell>(
          table.dequeueReusableCellWithIdentifier("PLMissionOfferCell", path));
      cell->setModel(row->offerModel());
      cell->setOfferBlock(run(3, ""));
      cell->setOfferEditBlock(run(3, "编辑"));
      return cell;
    }
    return table.dequeueReusableCellWithIdentifier(kPlainCell, path);
  }

 private:
  PLMissionActionFourTableView& list_;
};

std::shared_ptr<PLMissionActionFourTableView> PLMissionActionFourTableView::create() {
  auto list = std::make_shared<PLMissionActionFourTableView>();
  list->source_ = std::make_shared<Rows>(*list);
  list->setDataSource(list->source_);
  list->setDelegate(list->source_);
  return list;
}

PLMissionActionFourTableView::PLMissionActionFourTableView() {
  setScrollEnabled(false);
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  for (const char* file : kCellFiles) registerNib(ui::Nib::nibWithName(file), file);
  registerClass<ui::TableViewCell>(kPlainCell);
}

PLMissionActionFourTableView::~PLMissionActionFourTableView() = default;

void PLMissionActionFourTableView::setType(std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  type_ = type;
  pickRows();
}

void PLMissionActionFourTableView::setIsRepair(bool isRepair) {
  OS_ASSERT_MAIN_THREAD();
  isRepair_ = isRepair;
  pickRows();
  if (orderBlcok_) orderBlcok_();
  reloadData();
}

void PLMissionActionFourTableView::pickRows() {
  rows_.clear();
  if (model_) {
    switch (type_) {
      case 0:
        rows_ = model_->contactArray;
        break;
      case 1:
        rows_ = isRepair_ ? model_->repairArray : model_->builderArray;
        break;
      case 2:
        rows_ = model_->planArray;
        break;
      case 3:
        rows_ = model_->offerArray;
        break;
      case 4:
        rows_ = model_->reportArray;
        break;
      default:
        break;
    }
  }
  double sum = type_ == 0 ? 38 : 18;
  for (const auto& row : rows_)
    if (row) sum += row->cellHeight();
  trueHeight_ = std::max(minHeight_, sum);
}

void PLMissionActionFourTableView::seeDetail(std::int64_t type, const std::string& title,
                                             const Row& row) const {
  if (seeDetailBlock_) seeDetailBlock_(type, title, row);
}
