#include "analytics/PLPocketZServerProjectOfferBuyView.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kOfferBuyRowHeight = 55;
constexpr const char* kOfferBuyCell = "offerBuyCell";

// The nine property kinds, in row order.
std::optional<std::int64_t> figureOf(const PLHomePockertZServerProjectModel& record, int64_t row) {
  switch (row) {
    case 0:
      return record.houseNum;
    case 1:
      return record.parkingNum;
    case 2:
      return record.houtelNum;
    case 3:
      return record.logisticsNum;
    case 4:
      return record.martingNum;
    case 5:
      return record.apartmentNum;
    case 6:
      return record.officeNum;
    case 7:
      return record.moveBackNum;
    default:
      return record.businessNum;
  }
}

}  // namespace

PLPocketZServerProjectOfferBuyView::PLPocketZServerProjectOfferBuyView() {
  setBackgroundColor(ui::Color::whiteColor());
}

void PLPocketZServerProjectOfferBuyView::build() {
  if (built_) return;
  built_ = true;
  auto weak = weakSelf<PLPocketZServerProjectOfferBuyView>();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->registerClass<ui::TableViewCell>(kOfferBuyCell);
  tableView_->setDataSource(weak);
  tableView_->setDelegate(weak);
  addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });

  emptyView_ = std::make_shared<ui::View>();
  addSubview(emptyView_);
  emptyView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_taskList"));
  emptyView_->addSubview(image);
  image->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*emptyView_);
    make.top().equalTo(*emptyView_).offset(30);
  });
  auto label = std::make_shared<ui::Label>();
  label->setText("还没有相应类型的房间");
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex("#999999"));
  emptyView_->addSubview(label);
  label->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*emptyView_);
    make.top().equalTo(image->bottomAnchor()).offset(10);
  });
}

void PLPocketZServerProjectOfferBuyView::setItemsData(
    std::shared_ptr<PLHomePockertZServerProjectModel> record) {
  OS_ASSERT_MAIN_THREAD();
  build();
  itemsData_ = record ? std::move(record) : PLHomePockertZServerProjectModel::model();
  const bool rooms = itemsData_->roomStatusNum && *itemsData_->roomStatusNum != 0;
  tableView_->setHidden(!rooms);
  emptyView_->setHidden(rooms);
  tableView_->reloadData();
}

void PLPocketZServerProjectOfferBuyView::didMoveToSuperview() {
  if (!built_ && superview()) setItemsData(itemsData_);
}

int64_t PLPocketZServerProjectOfferBuyView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 9;
}

std::shared_ptr<ui::TableViewCell> PLPocketZServerProjectOfferBuyView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kOfferBuyCell, indexPath);
  const auto figure = figureOf(*itemsData_, indexPath.row);
  cell->textLabel()->setText(std::to_string(figure.value_or(0)));
  return cell;
}

std::optional<double> PLPocketZServerProjectOfferBuyView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kOfferBuyRowHeight;
}
