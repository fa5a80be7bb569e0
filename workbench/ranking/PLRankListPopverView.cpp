/*
 * Builds one view class in two separate forms, each from its own factory. The list form is laid
 * out late: showToPoint sets the final frame, rebuilds the rows, stores the block and puts shade
 * and list into the key window's first subview. A row tap passes through chose to the block and
 * then joins the path of a shade tap, tapGesture, which ends in remove. The card form is built
 * completely inside its factory and uses neither rows nor shade; its close button only runs the
 * block given to setDismissClick.
 */
#include "workbench/ranking/PLRankListPopverView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/PLTargitExplainCell.h"

namespace {
double screenWidth() {
  return ui::Screen::main().bounds().width();
}
}  // namespace

std::shared_ptr<PLRankListPopverView> PLRankListPopverView::popoverRankListView(
    const std::vector<std::string>& contents) {
  OS_ASSERT_MAIN_THREAD();
  auto list = std::make_shared<PLRankListPopverView>();
  list->rankListTitles_ = contents;
  // A provisional height: three choices give 108 points here and 144 once showToPoint applies
  // kRowHeight.
  list->setFrame(ui::Rect(0, 0, screenWidth(), 36.0 * static_cast<double>(contents.size())));
  return list;
}

std::shared_ptr<PLRankListPopverView> PLRankListPopverView::explainCard(double width,
                                                                        double height) {
  OS_ASSERT_MAIN_THREAD();
  auto card = std::make_shared<PLRankListPopverView>();
  card->setFrame(ui::Rect(0, 0, width, height));
  card->configTargitExplainUI(width, height);
  return card;
}

// ---- filter list ----

std::shared_ptr<ui::View> PLRankListPopverView::shadeView() {
  OS_ASSERT_MAIN_THREAD();
  // The shade is built once and then reused, so its position is fixed by the first call. pointY_
  // and the list's height have to be final before that. With pointY_ 100 and three rows of 48 the
  // shade starts at 244 and, on a screen 800 high, is 556 high. A pointY_ of 0 makes it cover the
  // whole screen, and the max keeps the height from going negative.
  if (!shadeView_) {
    const ui::Rect screen = ui::Screen::main().bounds();
    const double top = pointY_ == 0 ? 0 : pointY_ + frame().height();
    shadeView_ = std::make_shared<ui::View>(
        ui::Rect(0, top, screen.width(), std::max(0.0, screen.height() - top)));
    shadeView_->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    std::weak_ptr<PLRankListPopverView> weak = weakSelf<PLRankListPopverView>();
    shadeView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto list = weak.lock()) list->tapGesture();
        }));
  }
  return shadeView_;
}

void PLRankListPopverView::showToPoint(const std::vector<int64_t>& lastChoosed,
                                       std::function<void(const std::vector<int64_t>&)> block,
                                       double x, double y) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(ui::Color::whiteColor());
  // Must come before shadeView(), which reads the frame's height. Without titles the frame stays
  // as it was and no rows are made.
  if (!rankListTitles_.empty())
    setFrame(
        ui::Rect(x, y, screenWidth(), kRowHeight * static_cast<double>(rankListTitles_.size())));
  makeRankListView(lastChoosed);
  filterTaskBlock_ = std::move(block);
  auto* window = ui::Application::shared().keyWindow();
  // Without a host the rows are built and the block is stored, but nothing appears.
  if (!window || window->subviews().empty()) return;
  ui::View& host = *window->subviews().front();
  // The shade goes in first so that the list lies above it and gets its own taps.
  host.addSubview(shadeView());
  host.addSubview(self<PLRankListPopverView>());
}

void PLRankListPopverView::makeRankListView(const std::vector<int64_t>& lastChoosed) {
  const double w = screenWidth();
  // Showing the list again replaces the earlier rows instead of stacking new ones on them.
  for (auto& row : rows_) row->removeFromSuperview();
  rows_.clear();
  // The list owns its rows and the rows own their recognizers, so a strong capture would form a
  // cycle and keep the list alive.
  std::weak_ptr<PLRankListPopverView> weak = weakSelf<PLRankListPopverView>();
  for (size_t i = 0; i < rankListTitles_.size(); ++i) {
    const auto index = static_cast<int64_t>(i);
    auto row =
        std::make_shared<ui::View>(ui::Rect(0, kRowHeight * static_cast<double>(i), w, kRowHeight));
    row->setTag(index);
    row->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, index](ui::GestureRecognizer&) {
          if (auto list = weak.lock()) list->chose(index);
        }));
    auto title = std::make_shared<ui::Label>();
    title->setFrame(ui::Rect(15, 14, 150, 20));
    title->setFont(PLFontNamed("PingFangSC-Regular", 14));
    title->setTextColor(PLColorFromHex("#000000"));
    title->setText(rankListTitles_[i]);
    row->addSubview(title);
    auto mark = std::make_shared<ui::ImageView>(ui::Image::named("online_listselect"));
    // 39 is the 24-point mark plus a 15-point right margin, matching the title's left one; 12
    // above and below centre it in the 48-point row.
    mark->setFrame(ui::Rect(w - 39, 12, 24, 24));
    // Several rows can be checked at once; an index in lastChoosed beyond the titles matches no
    // row.
    mark->setHidden(std::find(lastChoosed.begin(), lastChoosed.end(), index) == lastChoosed.end());
    row->addSubview(mark);
    auto line = std::make_shared<ui::View>(ui::Rect(0, 47.5, w, 0.5));
    line->setBackgroundColor(PLRGBColor(230, 230, 230, 0.5));
    row->addSubview(line);
    addSubview(row);
    rows_.push_back(row);
  }
}

void PLRankListPopverView::chose(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // The block may drop the last outside reference to the list, so this one keeps it alive until
  // tapGesture has run.
  auto keep = self<PLRankListPopverView>();
  if (filterTaskBlock_) filterTaskBlock_({index});
  tapGesture();
}

// Also runs after a choice, so the delegate gets didTapShadowView for row taps too, after the
// block has been called.
void PLRankListPopverView::tapGesture() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = self<PLRankListPopverView>();
  if (auto delegate = delegate_.lock()) delegate->didTapShadowView();
  remove();
}

void PLRankListPopverView::remove() {
  OS_ASSERT_MAIN_THREAD();
  // The shade exists only once shadeView() has been called; removing it keeps the object for the
  // next showing.
  if (shadeView_) shadeView_->removeFromSuperview();
  removeFromSuperview();
}

// ---- explanation card ----

void PLRankListPopverView::configTargitExplainUI(double width, double height) {
  setBackgroundColor(ui::Color::clear());
  // The bottom 60 points are left for the close image. With a height of 460 the card is 400 high:
  // 40 for the title and 360 (height - 100) for the scrolling body.
  auto card = std::make_shared<ui::View>(ui::Rect(0, 0, width, height - 60));
  card->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  card->layer().setCornerRadius(12);
  card->setClipsToBounds(true);
  addSubview(card);

  auto title = std::make_shared<ui::Label>();
  title->setFrame(ui::Rect(0, 0, width, 40));
  title->setTextAlignment(ui::TextAlignment::Center);
  title->setFont(PLFontNamed("PingFangSC-Semibold", 16));
  title->setTextColor(PLColorFromHex("#000000"));
  title->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  title->setText("指标说明");
  card->addSubview(title);

  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect(0, 40, width, height - 100));
  scrollView_->setContentSize({width, PLTargitExplainCell::kContentHeight});
  // If the interface file yields no view, the card still appears with an empty scroll area.
  if (auto body = ui::Nib::loadFirst<ui::View>("PLTargitExplainCell")) {
    body->setFrame(ui::Rect(0, 0, width, PLTargitExplainCell::kContentHeight));
    scrollView_->addSubview(body);
  }
  card->addSubview(scrollView_);

  auto close = std::make_shared<ui::ImageView>(ui::Image::named("ranklist_close"));
  close->setFrame(ui::Rect(width / 2 - 14.5, height - 60, 29, 60));
  addSubview(close);
  closeButton_ = ui::Button::make(ui::ButtonType::Custom);
  // Centred like the image but 10 points wider on each side, for an easier tap.
  closeButton_->setFrame(ui::Rect(width / 2 - 24.5, height - 60, 49, 70));
  closeButton_->addAction(
      [this](ui::Control&) {
        // Read at tap time, because the card is already built when the caller can first set the
        // block. The view does not take itself off the screen here.
        if (dismissClick_) dismissClick_();
      },
      ui::TouchUpInside);
  addSubview(closeButton_);
}
