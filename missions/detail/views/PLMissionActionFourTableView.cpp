#include "missions/detail/views/PLMissionActionFourTableView.h"

#include "foundation/media/PLColor.h"
#include "missions/detail/views/PLMissionContactCell.h"
#include "missions/detail/views/PLMissionOfferCell.h"
#include "missions/detail/views/PLMissionPlanCell.h"
#include "missions/detail/views/PLMissionReportCell.h"
#include "missions/detail/views/PLMissonSendOrderBuilderCell.h"
#include "missions/detail/views/PLMissonSendOrderRepairCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionActionFourTableView> PLMissionActionFourTableViewNib(
    "PLMissionActionFourTableView");

constexpr double kContactMargin = 38;
constexpr double kMargin = 18;
constexpr double kHeaderHeight = 44;

// The row layout of each single-layout kind; kind 1 registers both dispatch layouts.
const char* cellFileFor(std::uint64_t type) {
  switch (type) {
    case 0:
      return "PLMissionContactCell";
    case 2:
      return "PLMissionPlanCell";
    case 3:
      return "PLMissionOfferCell";
    case 4:
      return "PLMissionReportCell";
    default:
      return nullptr;
  }
}

template <typename Cell>
std::shared_ptr<Cell> dequeue(ui::TableView& table, const char* file, const ui::IndexPath& path) {
  return std::static_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(file, path));
}
}  // namespace

// Answers for the table; cells are configured only for the rows the table asks for.
class PLMissionActionFourTableView::Rows final : public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  explicit Rows(PLMissionActionFourTableView& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(list_.dataArray_.size());
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& path) override {
    const auto& row = list_.dataArray_.at(static_cast<size_t>(path.row));
    return row ? row->cellHeight() : 0;
  }

  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override {
    table.deselectRowAtIndexPath(path, true);
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    const auto& row = list_.dataArray_.at(static_cast<size_t>(path.row));
    std::weak_ptr<PLMissionActionFourTableView> weak = list_.self<PLMissionActionFourTableView>();
    const std::int64_t index = path.row;
    auto call = [weak, index](std::string action) {
      return [weak, index, action] {
        if (auto list = weak.lock()) list->seeDetail(action, index);
      };
    };
    switch (list_.type_) {
      case 0: {
        auto cell = dequeue<PLMissionContactCell>(table, "PLMissionContactCell", path);
        auto contact = row ? row->contactModel() : nullptr;
        cell->setModel(contact);
        const std::string time = contact ? contact->contactDateStr.value_or("") : "";
        cell->timeLabel().setText(time.empty() ? PLLocalizedText("pl_common_None") : time);
        cell->vline().setHidden(index + 1 == numberOfRowsInSection(table, 0));
        return cell;
      }
      case 1: {
        if (list_.isRepair_) {
          auto cell =
              dequeue<PLMissonSendOrderRepairCell>(table, "PLMissonSendOrderRepairCell", path);
          cell->setModel(row ? row->sendOrderRepairModel() : nullptr);
          return cell;
        }
        auto cell =
            dequeue<PLMissonSendOrderBuilderCell>(table, "PLMissonSendOrderBuilderCell", path);
        cell->setModel(row ? row->sendOrderBuilderModel() : nullptr);
        cell->setSendingBlock([weak, index](const std::string& title) {
          if (auto list = weak.lock()) list->seeDetail(title, index);
        });
        return cell;
      }
      case 2: {
        auto cell = dequeue<PLMissionPlanCell>(table, "PLMissionPlanCell", path);
        cell->setModel(row ? row->planModel() : nullptr);
        cell->setPlanBlock(call(""));
        return cell;
      }
      case 3: {
        auto cell = dequeue<PLMissionOfferCell>(table, "PLMissionOfferCell", path);
        cell->setModel(row ? row->offerModel() : nullptr);
        cell->setOfferBlock(call(""));
        cell->setOfferEditBlock(call("编辑"));
        return cell;
      }
      default: {
        auto cell = dequeue<PLMissionReportCell>(table, "PLMissionReportCell", path);
        cell->setModel(row ? row->reportModel() : nullptr);
        cell->setReportBlock(call(""));
        return cell;
      }
    }
  }

 private:
  PLMissionActionFourTableView& list_;
};

PLMissionActionFourTableView::PLMissionActionFourTableView() {
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setScrollEnabled(false);
  setBounces(false);
  orderTableHeaderView_ = std::make_shared<ui::View>();
  headerHeight_ = orderTableHeaderView_->heightAnchor().equalToConstant(kHeaderHeight);
  headerHeight_->setActive(true);
  repairButton_ = makeButtonwWithTitle("派单记录");
  builderButton_ = makeButtonwWithTitle("维修通知函");
  builderButton_->setTag(kBuilderButtonTag);
  for (const auto& button : {repairButton_, builderButton_})
    orderTableHeaderView_->addSubview(button);
  repairButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(*orderTableHeaderView_);
    make.width().equalTo(120);
  });
  builderButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(repairButton_->rightAnchor());
    make.top().bottom().equalTo(*orderTableHeaderView_);
    make.width().equalTo(120);
  });
  // The dispatches show first.
  repairButton_->setSelected(true);
  repairButton_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  lastBtn_ = repairButton_.get();
}

PLMissionActionFourTableView::~PLMissionActionFourTableView() = default;

void PLMissionActionFourTableView::awakeFromNib() {
  source_ = std::make_shared<Rows>(*this);
  setDataSource(source_);
  setDelegate(source_);
}

std::shared_ptr<ui::Button> PLMissionActionFourTableView::makeButtonwWithTitle(
    const std::string& title) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(PLColorFromHex("959595"));
  button->setTitleColor(PLColorFromHex("#00BA91"), ui::StateSelected);
  button->titleLabel().setFont(PLRegularFont(14));
  button->layer().setShadowColor(PLColorFromHex("#000000"));
  button->layer().setShadowOffset(ui::Size{0, 0});
  button->layer().setShadowOpacity(0.06);
  button->setBackgroundColor(ui::Color::clear());
  button->layer().setCornerRadius(18);
  ui::Button* raw = button.get();
  button->addAction([this, raw](ui::Control&) { repairBuilderChangedToShow(*raw); },
                    ui::TouchUpInside);
  return button;
}

void PLMissionActionFourTableView::setType(std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  type_ = type;
  basicSetByType(type);
}

void PLMissionActionFourTableView::basicSetByType(std::uint64_t type) {
  if (type == 1) {
    dataArray_ = !model_     ? PLMissionDetailDataModel::Rows{}
                 : isRepair_ ? model_->repairArray
                             : model_->builderArray;
    for (const char* file : {"PLMissonSendOrderRepairCell", "PLMissonSendOrderBuilderCell"})
      registerNib(ui::Nib::nibWithName(file), file);
    trueHeight_ = getHeightWithMin(minHeight_, dataArray_, kMargin);
    headerHeight_->setConstant(0);
    return;
  }
  const char* file = cellFileFor(type);
  if (!file) return;
  dataArray_.clear();
  if (model_) {
    switch (type) {
      case 0:
        dataArray_ = model_->contactArray;
        break;
      case 2:
        dataArray_ = model_->planArray;
        break;
      case 3:
        dataArray_ = model_->offerArray;
        break;
      default:
        dataArray_ = model_->reportArray;
        break;
    }
  }
  registerNib(ui::Nib::nibWithName(file), file);
  trueHeight_ = getHeightWithMin(minHeight_, dataArray_, type == 0 ? kContactMargin : kMargin);
}

double PLMissionActionFourTableView::getHeightWithMin(double minHeight,
                                                      const PLMissionDetailDataModel::Rows& rows,
                                                      double lastTopBottomMarginTotal) const {
  double sum = 0;
  for (const auto& row : rows)
    if (row) sum += row->cellHeight();
  return sum > minHeight ? sum + lastTopBottomMarginTotal : minHeight;
}

void PLMissionActionFourTableView::repairBuilderChangedToShow(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (lastBtn_ && lastBtn_->tag() == button.tag()) return;
  if (lastBtn_) {
    lastBtn_->setSelected(false);
    lastBtn_->setBackgroundColor(ui::Color::clear());
  }
  button.setSelected(true);
  button.setBackgroundColor(PLColorFromHex("#FFFFFF"));
  lastBtn_ = &button;
  const bool letters = button.tag() == kBuilderButtonTag;
  isRepair_ = !letters;
  if (model_) dataArray_ = letters ? model_->builderArray : model_->repairArray;
  trueHeight_ = getHeightWithMin(minHeight_, dataArray_, kMargin);
  if (orderBlcok_) orderBlcok_(button);
  reloadData();
}

void PLMissionActionFourTableView::seeDetail(const std::string& action, std::int64_t row) const {
  if (seeDetailBlock_) seeDetailBlock_(type_, action, row);
}
