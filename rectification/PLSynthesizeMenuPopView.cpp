/*
 * Lays a shade and a list of texts over the key window's first view and reports the outcome
 * through one callback: the row's text for a choice, nullopt for a tap on the shade. Building goes
 * through initWithPoint, since the constructor only stores the geometry and setDataArray needs the
 * list view to exist. Visibility changes in two places, a flip in touchesBegan and a hide after a
 * choice; tapGesture only reports.
 */
#include "rectification/PLSynthesizeMenuPopView.h"

#include "missions/list/filters/PLFilterTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

namespace {
constexpr const char* kCellIdentifier = "PLFilterTableViewCell";
}  // namespace

std::shared_ptr<PLSynthesizeMenuPopView> PLSynthesizeMenuPopView::initWithPoint(
    ui::Point toPoint, const ui::Rect& toframe) {
  OS_ASSERT_MAIN_THREAD();
  // The subviews are made after make_shared has returned because both steps take shared or weak
  // pointers to the menu itself. The shade goes in first, so the list added after it lies on top
  // and gets its own touches.
  auto menu = std::make_shared<PLSynthesizeMenuPopView>(toPoint, toframe);
  menu->initSubView();
  menu->addViews();
  return menu;
}

PLSynthesizeMenuPopView::PLSynthesizeMenuPopView(ui::Point toPoint, const ui::Rect& toframe)
    : toPoint_(toPoint), toframe_(toframe) {}

void PLSynthesizeMenuPopView::initSubView() {
  // Without a key window, or with one that has no subviews, the menu is still built and returned,
  // but it is attached to nothing.
  if (auto* window = ui::Application::shared().keyWindow(); window && !window->subviews().empty()) {
    ui::View& host = *window->subviews().front();
    host.addSubview(self<PLSynthesizeMenuPopView>());
    makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(host).offset(toPoint_.y);
      make.left().right().bottom().equalTo(host.safeAreaLayoutGuide());
    });
  }
  shadeView_ = std::make_shared<ui::View>();
  shadeView_->setBackgroundColor(ui::Color(0, 0, 0, 0.1));
  // The menu owns the shade, which owns the recognizer and its closure. A strong capture here
  // would close that circle and keep the menu alive forever.
  std::weak_ptr<PLSynthesizeMenuPopView> weak = weakSelf<PLSynthesizeMenuPopView>();
  shadeView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto menu = weak.lock()) menu->tapGesture();
      }));
  addSubview(shadeView_);
  shadeView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

void PLSynthesizeMenuPopView::addViews() {
  // The frame counts from the menu's own top left corner, not the screen's: with toPoint.y 100 and
  // a frame y of 0 the list starts 100 points down the host view.
  tableView_ = std::make_shared<ui::TableView>(toframe_, ui::TableViewStyle::Plain);
  tableView_->setDelegate(self<PLSynthesizeMenuPopView>());
  tableView_->setDataSource(self<PLSynthesizeMenuPopView>());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  addSubview(tableView_);
}

void PLSynthesizeMenuPopView::setDataArray(std::vector<std::string> dataArray) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(dataArray);
  ui::Rect frame = tableView_->frame();
  // Three items give a height of 120 and none gives 0; the origin and width stay as they were.
  frame.size.height = kRowHeight * static_cast<double>(dataArray_.size());
  tableView_->setFrame(frame);
}

void PLSynthesizeMenuPopView::tapGesture() {
  OS_ASSERT_MAIN_THREAD();
  // The callback may drop the last outside reference to the menu, so this one keeps it alive until
  // the method returns.
  auto keep = self<PLSynthesizeMenuPopView>();
  if (block_) block_(std::nullopt);
}

void PLSynthesizeMenuPopView::touchesBegan(const ui::Touches&, const ui::Event&) {
  setHidden(!isHidden());
}

int64_t PLSynthesizeMenuPopView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLSynthesizeMenuPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLFilterTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier));
  if (!cell) cell = std::make_shared<PLFilterTableViewCell>();
  const auto row = static_cast<size_t>(indexPath.row);
  const std::string item = row < dataArray_.size() ? dataArray_[row] : "";
  cell->titleLab().setText(item);
  // A reused row clears the check of the row it showed before.
  cell->checkImg().setImage(
      CellText_ && *CellText_ == item ? ui::Image::named("mission_rightMark_green") : nullptr);
  return cell;
}

std::optional<double> PLSynthesizeMenuPopView::heightForRowAtIndexPath(ui::TableView&,
                                                                       const ui::IndexPath&) {
  return kRowHeight;
}

void PLSynthesizeMenuPopView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                      const ui::IndexPath& indexPath) {
  auto keep = self<PLSynthesizeMenuPopView>();
  tableView.deselectRowAtIndexPath(indexPath, true);
  const auto row = static_cast<size_t>(indexPath.row);
  if (block_ && row < dataArray_.size()) block_(dataArray_[row]);
  // The reload follows the callback, so a CellText set in there already moves the check. Hiding
  // comes last and so holds whatever visibility the callback set.
  tableView.reloadData();
  setHidden(true);
}
