#include "inspection/house/PLHouseProblemsFiltersCoverView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LeftAlignedFlowLayout.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

std::shared_ptr<ui::Button> filtersCoverBarButton(const ui::Rect& frame, const std::string& title,
                                                  const char* titleColor, const char* image) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title, ui::StateNormal);
  button->setTitleColor(PLColorFromHex(titleColor), ui::StateNormal);
  button->setImage(ui::Image::named(image), ui::StateNormal);
  button->titleLabel().setFont(PLRegularFont(16));
  button->setImageEdgeInsets(ui::EdgeInsets{0, -3, 0, 0});
  button->setTitleEdgeInsets(ui::EdgeInsets{0, 3, 0, 0});
  return button;
}

}  // namespace

void PLHouseProblemsFiltersCoverView::layoutAllSubviews() {
  OS_ASSERT_MAIN_THREAD();
  const double width = PLScreenWidth();
  const double height = PLScreenHeight();
  setFrame(ui::Rect(0, 0, width, height));

  bgView_ = std::make_shared<ui::View>(bounds());
  bgView_->setBackgroundColor(ui::Color::black());
  bgView_->setAlpha(0);
  std::weak_ptr<PLHouseProblemsFiltersCoverView> weak = weakSelf<PLHouseProblemsFiltersCoverView>();
  bgView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->dismissContactView();
      }));
  addSubview(bgView_);

  oneView_ = std::make_shared<ui::View>(ui::Rect(width, 0, kSideWidth, height));
  oneView_->setAlpha(0);
  auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->dismissContactView();
  });
  swipe->direction = ui::SwipeDirectionRight;
  oneView_->addGestureRecognizer(swipe);
  addSubview(oneView_);

  auto layout = std::make_shared<ui::LeftAlignedFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->sectionInset = ui::EdgeInsets{5, 15, 10, 25};
  problemsFiltersView_ = PLHouseProblemsFiltersView::initWithFrame(
      ui::Rect(0, 0, kSideWidth, height - kBarHeight), layout);
  problemsFiltersView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  problemsFiltersView_->knowledgeControl = knowledgeControl;
  oneView_->addSubview(problemsFiltersView_);

  auto bar = std::make_shared<ui::View>(ui::Rect(0, height - kBarHeight, kSideWidth, kBarHeight));
  bar->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bar->layer().setShadowColor(PLColorFromHex("#000000"));
  bar->layer().setShadowOffset(ui::Size{0, -10});
  bar->layer().setShadowOpacity(0.04);
  oneView_->addSubview(bar);
  resetButton_ =
      filtersCoverBarButton(ui::Rect(0, 0, 150, kBarHeight), PLLocalizedText("pl_common_reset"),
                            "#00BA91", "house_reset");
  resetButton_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  resetButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->touchReset();
      },
      ui::TouchUpInside);
  bar->addSubview(resetButton_);
  confirmButton_ = filtersCoverBarButton(ui::Rect(150, 0, 150, kBarHeight),
                                         PLLocalizedText("pl_home_house_information_sift_sure"),
                                         "#FFFFFF", "online_confirmwhite");
  confirmButton_->setBackgroundColor(PLColorFromHex("#00BA91"));
  confirmButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->touchAction();
      },
      ui::TouchUpInside);
  bar->addSubview(confirmButton_);
}

void PLHouseProblemsFiltersCoverView::setTouchFlitersResult(
    PLHouseProblemsFiltersView::ResultBlock block) {
  if (problemsFiltersView_) problemsFiltersView_->setTouchFlitersResult(std::move(block));
}

void PLHouseProblemsFiltersCoverView::setStatusArray(std::vector<std::string> statuses) {
  if (!problemsFiltersView_) return;
  problemsFiltersView_->statusArray = std::move(statuses);
  problemsFiltersView_->reloadData();
}

void PLHouseProblemsFiltersCoverView::setPositionArray(
    PLHouseProblemsFiltersView::Positions positions) {
  if (!problemsFiltersView_) return;
  problemsFiltersView_->positionArray = std::move(positions);
  problemsFiltersView_->reloadData();
}

void PLHouseProblemsFiltersCoverView::setPosPositionArray(
    PLHouseProblemsFiltersView::PosProductions parts) {
  if (!problemsFiltersView_) return;
  problemsFiltersView_->posPositionArray = std::move(parts);
  problemsFiltersView_->reloadData();
  problemsFiltersView_->judgePositionData();
}

void PLHouseProblemsFiltersCoverView::leftToScreenAnimation() {
  OS_ASSERT_MAIN_THREAD();
  setHidden(false);
  const double width = PLScreenWidth();
  auto one = oneView_;
  auto bg = bgView_;
  ui::View::animate(0.5, [one, bg, width] {
    auto frame = one->frame();
    frame.origin.x = width - kSideWidth;
    one->setFrame(frame);
    one->setAlpha(1);
    bg->setAlpha(0.5);
  });
}

void PLHouseProblemsFiltersCoverView::dismissContactView() {
  OS_ASSERT_MAIN_THREAD();
  const double width = PLScreenWidth();
  auto one = oneView_;
  auto bg = bgView_;
  std::weak_ptr<PLHouseProblemsFiltersCoverView> weak = weakSelf<PLHouseProblemsFiltersCoverView>();
  ui::View::animate(
      0.5,
      [one, bg, width] {
        bg->setAlpha(0);
        one->setAlpha(0);
        auto frame = one->frame();
        frame.origin.x = width;
        one->setFrame(frame);
      },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->setHidden(true);
        self->problemsFiltersView_->restoreConfirmed();
      });
}

void PLHouseProblemsFiltersCoverView::touchAction() {
  problemsFiltersView_->confirm();
  dismissContactView();
}

void PLHouseProblemsFiltersCoverView::touchReset() {
  problemsFiltersView_->reset();
}
