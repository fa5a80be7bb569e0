/*
 * Shows a list of titles sized to its content and reports the chosen row through a callback. A
 * caller hands over titles and callback with setSiftData, then calls show; a row tap or a backdrop
 * tap takes the view off the window again. The nested Source answers the table and filters the
 * backdrop's touches, reading the owner's fields directly. lastSelectIndex_ outlives each closing:
 * it places the check mark and decides whether a tap counts as a new choice.
 */
#include "order_centre/PLHomeScambleRankListSiftView.h"

#include <cmath>

#include "order_centre/PLHomeScamblerankSiftTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

// Owned by the view through source_, with a plain reference back; a shared pointer here would make
// the two keep each other alive.
class PLHomeScambleRankListSiftView::Source final : public ui::TableViewDataSource,
                                                    public ui::TableViewDelegate,
                                                    public ui::GestureRecognizerDelegate {
 public:
  explicit Source(PLHomeScambleRankListSiftView& owner) : owner_(owner) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(owner_.dataArrary_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& p) override {
    auto cell = std::dynamic_pointer_cast<PLHomeScamblerankSiftTableViewCell>(
        table.dequeueReusableCellWithIdentifier("cell", p));
    // setDataArrary replaces the titles without reloading the table, so a row asked for here may
    // lie past the new end.
    if (p.row >= 0 && p.row < static_cast<int64_t>(owner_.dataArrary_.size()))
      cell->cellNameLab().setText(owner_.dataArrary_[static_cast<size_t>(p.row)]);
    // Set for both cases, because a reused cell still carries the state of its former row. At -1
    // no row is marked.
    cell->cellImgView().setHidden(p.row != owner_.lastSelectIndex_);
    return cell;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override {
    owner_.didSelectRow(p.row);
  }
  // Touches on the list belong to its rows; only the backdrop closes.
  bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& t) override {
    return !(t.view() && t.view()->isDescendantOf(owner_.siftTableView_.get()));
  }

 private:
  PLHomeScambleRankListSiftView& owner_;
};

PLHomeScambleRankListSiftView::PLHomeScambleRankListSiftView(const ui::Rect& frame, float topYPoint)
    : ui::View(frame), topYPoint_(topYPoint) {
  setBackgroundColor(PLRGBColor(0, 0, 0, 0.65));
  source_ = std::make_shared<Source>(*this);
  siftTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  siftTableView_->setDataSource(source_);
  siftTableView_->setDelegate(source_);
  siftTableView_->setRowHeight(kRowHeight);
  // An empty footer keeps the table from drawing separator lines below the last title.
  siftTableView_->setTableFooterView(std::make_shared<ui::View>());
  siftTableView_->registerClass<PLHomeScamblerankSiftTableViewCell>("cell");
  addSubview(siftTableView_);
  siftTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*this);
    // Two rows of 48, in force until setSiftData sets the real height.
    make.height().equalTo(96);
  });
  auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) {
    // The callback may release the caller's last pointer to this view; keep holds it until the
    // closing is done. didSelectRow does the same.
    auto keep = shared_from_this();
    removeItemView();
  });
  tap->setDelegate(source_);
  addGestureRecognizer(tap);
}

PLHomeScambleRankListSiftView::~PLHomeScambleRankListSiftView() = default;

void PLHomeScambleRankListSiftView::setSiftData(std::vector<std::string> titles,
                                                Result didSelectResult) {
  OS_ASSERT_MAIN_THREAD();
  dataArrary_ = std::move(titles);
  const double rows = kRowHeight * static_cast<double>(dataArrary_.size());
  // With a screen height of 667 and a top of 100.5, room is 566: 11 titles need 528 and get just
  // that, while 12 need 576 and fill the area. The top offset must therefore be set before this
  // call.
  const double room = std::trunc(PLScreenHeight() - static_cast<double>(topYPoint_));
  if (rows < room) {
    siftTableView_->remakeConstraints([&](ui::ConstraintMaker& make) {
      make.left().top().right().equalTo(*this);
      make.height().equalTo(rows);
    });
  } else {
    siftTableView_->remakeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
  }
  siftTableView_->reloadData();
  didSelectResult_ = std::move(didSelectResult);
}

void PLHomeScambleRankListSiftView::show() {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().keyWindowPtr();
  if (!window) return;
  // The check mark may have moved while the list was away (a row tap, the caller's choice).
  siftTableView_->reloadData();
  // The view has to be in the window before it can be constrained to it. The constraints are
  // remade so that show can be called again, also with a changed top offset.
  window->addSubview(self<ui::View>());
  remakeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*window);
    make.top().equalTo(*window).offset(static_cast<double>(topYPoint_));
  });
  window->setNeedsLayout();
}

void PLHomeScambleRankListSiftView::didSelectRow(int64_t row) {
  auto keep = shared_from_this();
  if (row != lastSelectIndex_ && didSelectResult_) {
    // Recorded before the call, so a callback that reads lastSelectIndex() sees the new row.
    // Without a callback nothing is recorded.
    lastSelectIndex_ = row;
    didSelectResult_(row);
  }
  removeFromSuperview();
}

void PLHomeScambleRankListSiftView::removeItemView() {
  auto keep = shared_from_this();
  // lastSelectIndex_ stays as it was, so -1 means that the earlier choice still holds.
  if (didSelectResult_) didSelectResult_(-1);
  removeFromSuperview();
}
