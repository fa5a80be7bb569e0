#include "ui/base/PLRequestIdStatusView.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLRequestStatusTableViewCell.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCellIdentifier = "cell";

}  // namespace

std::shared_ptr<PLRequestIdStatusView> PLRequestIdStatusView::create(const ui::Rect& frame) {
  auto view = std::make_shared<PLRequestIdStatusView>(frame);
  view->build();
  return view;
}

PLRequestIdStatusView::PLRequestIdStatusView(const ui::Rect& frame)
    : ui::View(frame), backgroundView_(std::make_shared<ui::View>()) {
  // Whatever the caller passed, the pop-up covers the screen.
  setFrame(ui::Screen::main().bounds());
}

PLRequestIdStatusView::~PLRequestIdStatusView() = default;

void PLRequestIdStatusView::build() {
  setBackgroundColor(PLRGBColor(0, 0, 0, 0.5));

  backgroundView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(backgroundView_);
  backgroundView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*this);
    make.size().equalTo(ui::Size{220, 44});
  });

  auto self = std::static_pointer_cast<PLRequestIdStatusView>(shared_from_this());
  statusTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  statusTableView_->setDelegate(
      std::shared_ptr<ui::TableViewDelegate>(self, static_cast<ui::TableViewDelegate*>(this)));
  statusTableView_->setDataSource(
      std::shared_ptr<ui::TableViewDataSource>(self, static_cast<ui::TableViewDataSource*>(this)));
  statusTableView_->setBackgroundColor(ui::Color::whiteColor());
  statusTableView_->setEstimatedRowHeight(0);
  statusTableView_->setEstimatedSectionHeaderHeight(0);
  statusTableView_->setEstimatedSectionFooterHeight(0);
  statusTableView_->registerClass<PLRequestStatusTableViewCell>(kCellIdentifier);
  // On the pop-up itself, over the white area and the same size.
  addSubview(statusTableView_);
  statusTableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*backgroundView_); });

  std::weak_ptr<PLRequestIdStatusView> weak = self;
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto view = weak.lock()) view->statusViewRemove();
  }));
}

void PLRequestIdStatusView::configDataSourceWithCellData(
    std::vector<std::string> rows, std::function<void(const std::string&)> copied) {
  OS_ASSERT_MAIN_THREAD();
  dataArrary_ = std::move(rows);
  if (statusTableView_) statusTableView_->reloadData();
  didSelectRowBlock_ = [copied = std::move(copied)](const std::string& text) {
    if (copied) copied(text);
  };
}

void PLRequestIdStatusView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  if (superview() == window)
    window->bringSubviewToFront(this);
  else
    window->addSubview(self<ui::View>());
}

void PLRequestIdStatusView::statusViewRemove() {
  OS_ASSERT_MAIN_THREAD();
  removeFromSuperview();
}

void PLRequestIdStatusView::btnDidSelectItemWithBtn(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  // The button sits in the cell's content view.
  std::optional<ui::IndexPath> path;
  ui::View* content = button.superview();
  if (auto* cell = dynamic_cast<ui::TableViewCell*>(content ? content->superview() : nullptr);
      cell && statusTableView_)
    path = statusTableView_->indexPathForCell(cell);
  size_t row = path ? static_cast<size_t>(path->row) : 0;
  if (row >= dataArrary_.size()) return;
  const std::string text = dataArrary_[row];
  ui::Pasteboard::general().setString(text);
  if (didSelectRowBlock_) didSelectRowBlock_(text);
  statusViewRemove();
}

int64_t PLRequestIdStatusView::numberOfRowsInSection(ui::TableView& tableView, int64_t section) {
  (void)tableView;
  (void)section;
  return static_cast<int64_t>(dataArrary_.size());
}

std::shared_ptr<ui::TableViewCell> PLRequestIdStatusView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLRequestStatusTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
  // A reused cell keeps its button: one copy action per button, as the platform's target-action
  // pairs are unique.
  auto& button = *cell->copyButton();
  button.removeTarget(this, ui::TouchUpInside);
  std::weak_ptr<PLRequestIdStatusView> weak =
      std::static_pointer_cast<PLRequestIdStatusView>(shared_from_this());
  button.addTarget(
      this,
      [weak](ui::Control& control) {
        if (auto view = weak.lock())
          view->btnDidSelectItemWithBtn(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  cell->cellLeftTextLab()->setText(dataArrary_[static_cast<size_t>(indexPath.row)]);
  return cell;
}
