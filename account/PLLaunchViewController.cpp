#include "account/PLLaunchViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLView.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ImageView.h"
#include "shell/entry/AppDelegate.h"
#include "shell/entry/PLLauncher.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLLaunchViewController> PLLaunchViewControllerRegistration(
    "PLLaunchViewController");

constexpr int kPages = 3;
constexpr double kTrackWidth = 34;  // the indicator's track; the mark is 11.5 wide
constexpr double kMarkWidth = 11.5;

}  // namespace

PLLaunchViewController::PLLaunchViewController() = default;
PLLaunchViewController::~PLLaunchViewController() = default;

void PLLaunchViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  const double w = PLScreenWidth();

  // The interface file: the pages, the indicator under them and the try-now button.
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBounces(false);
  root->addSubview(scrollView_);
  for (int page = 0; page < kPages; ++page) {
    auto image = std::make_shared<ui::ImageView>(ui::Rect(page * w, 0, w, w));
    image->setImage(ui::Image::named("guide_" + std::to_string(page + 1)));
    image->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    scrollView_->addSubview(image);
  }
  indicatorView_ = std::make_shared<ui::View>();
  indicatorView_->setBackgroundColor(PLColorFromHex("#E6E6E6"));
  indicatorView_->layer().setCornerRadius(2);
  root->addSubview(indicatorView_);
  progressView_ = std::make_shared<ui::View>();
  progressView_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  progressView_->layer().setCornerRadius(2);
  indicatorView_->addSubview(progressView_);
  fastTryBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  fastTryBtn_->setTitle(std::string("立即体验"));
  fastTryBtn_->setTitleColor(ui::Color::whiteColor());
  fastTryBtn_->titleLabel().setFont(PLRegularFont(17));
  fastTryBtn_->addAction([this](ui::Control&) { fastTryClick(); }, ui::TouchUpInside);
  root->addSubview(fastTryBtn_);

  scrollView_->setDelegate(weakSelf<PLLaunchViewController>());
  lanchViewWidth_ = w;
  indicatorViewTop_ = w + 41.5 + 80;
  fastTryBtn_->setFrame(ui::Rect(27.5, indicatorViewTop_ + 60, w - 55, 44));
  PLView::createChangeColorWithStartColor(*fastTryBtn_, PLColorFromHex(PLTurquoiseHex),
                                          PLColorFromHex(PLMainGreenHex));
  applyLayout();
}

void PLLaunchViewController::applyLayout() {
  const double w = lanchViewWidth_;
  scrollView_->setFrame(ui::Rect(0, 0, w, w));
  scrollView_->setContentSize({w * kPages, w});
  indicatorView_->setFrame(ui::Rect((w - kTrackWidth) / 2, indicatorViewTop_, kTrackWidth, 4));
  progressView_->setFrame(ui::Rect(progressViewLeading_, 0, kMarkWidth, 4));
}

void PLLaunchViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double x = scrollView.contentOffset().x;
  const double w = lanchViewWidth_;
  if (x > 0 && x < w)
    progressViewLeading_ = x * 11.5 / w;
  else if (x > w && x < 2 * w)
    progressViewLeading_ = (x - w) * 11 / w + 11.5;
  else
    return;  // the mark stays where it is
  applyLayout();
}

void PLLaunchViewController::fastTryClick() {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& delegate : PLLauncher::defaultLauncher().launchInfo()) {
    if (auto native = std::dynamic_pointer_cast<AppDelegate>(delegate)) {
      native->autoLoginWithSkipType(std::nullopt);
      return;
    }
  }
}
