#include "approvals/PLHomeApproveContentView.h"

#include "approvals/PLHomeApproveListCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/style/PLConstants.h"

class PLHomeApproveContentView::Table : public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  explicit Table(PLHomeApproveContentView& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return list_.dataSource_ ? static_cast<int64_t>(list_.dataSource_->size()) * 2 : 0;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    return indexPath.row % 2 == 0 ? kCardHeight : kGapHeight;
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    if (indexPath.row % 2 == 1) return PLHomeApproveListCell::dequeueGap(tableView);
    bool fresh = false;
    auto card = PLHomeApproveListCell::dequeueCard(tableView, fresh);
    if (fresh) {
      card->markImageView()->setHidden(true);
      card->approveButton()->setHidden(false);
    }
    const auto& record = list_.dataSource_->at(static_cast<size_t>(indexPath.row / 2));
    if (list_.type_ == 0)
      card->fillTransfer(*record);
    else
      card->fillQuote(*record);
    std::weak_ptr<PLHomeApproveContentView> weak = list_.weakSelf<PLHomeApproveContentView>();
    const std::int64_t orderId = record->orderId;
    card->setApproveBlock([weak, orderId] {
      auto list = weak.lock();
      if (list && list->clickCallBack_) list->clickCallBack_(list->type_, orderId);
    });
    return card;
  }

 private:
  PLHomeApproveContentView& list_;
};

PLHomeApproveContentView::PLHomeApproveContentView(const ui::Rect& frame)
    : ui::View(frame), table_(std::make_shared<Table>(*this)) {}

PLHomeApproveContentView::~PLHomeApproveContentView() = default;

const std::shared_ptr<ui::TableView>& PLHomeApproveContentView::tableView() {
  if (!tableView_)
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  return tableView_;
}

const std::shared_ptr<ui::View>& PLHomeApproveContentView::noDataView() {
  if (!noDataView_) noDataView_ = std::make_shared<ui::View>(ui::Rect());
  return noDataView_;
}

void PLHomeApproveContentView::setDataSource(std::optional<Rows> rows) {
  OS_ASSERT_MAIN_THREAD();
  dataSource_ = std::move(rows);
  const bool empty = !dataSource_ || dataSource_->empty();
  tableView()->setHidden(empty);
  noDataView()->setHidden(!empty);
}

void PLHomeApproveContentView::configUI() {
  OS_ASSERT_MAIN_THREAD();
  auto& table = *tableView();
  table.setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setDelegate(table_);
  table.setDataSource(table_);

  auto& empty = *noDataView();
  empty.setBackgroundColor(ui::Color::whiteColor());
  for (const auto& part : {noDataView_, std::static_pointer_cast<ui::View>(tableView_)}) {
    addSubview(part);
    part->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
  }
  empty.setHidden(true);

  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
  empty.addSubview(image);
  image->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(empty);
    make.size().equalTo(ui::Size{200, 115});
  });
  auto text = std::make_shared<ui::Label>();
  text->setFont(PLRegularFont(14));
  text->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  text->setTextAlignment(ui::TextAlignment::Center);
  text->setText("暂无审批数据～");
  empty.addSubview(text);
  text->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(image->bottomAnchor());
    make.left().equalTo(image->leftAnchor()).offset(16);
    make.right().equalTo(image->rightAnchor()).offset(-16);
  });
}
