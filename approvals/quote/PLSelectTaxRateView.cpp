/*
 * Shows a row of tax rates over the key window, with a dimmed backdrop below it. initWithFrame()
 * creates and builds the view transparent, and show() attaches it to the window and fades it in. A
 * tap on a rate hands that rate to rateBlock_, a tap on the backdrop hands over an empty text, and
 * both then go through dismiss(), which fades out and detaches the view.
 */
#include "approvals/quote/PLSelectTaxRateView.h"

#include "approvals/quote/PLSelectTaxRateViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kRateCellIdentifier = "rateCell";
// Fits the wide layout exactly: a 32-point capsule with 16 points above and below. The narrow
// capsule of 28 leaves 4 points spare.
constexpr double kRateRowHeight = 64;
constexpr double kBelowSafeAreaTop = 72;
}  // namespace

std::shared_ptr<PLSelectTaxRateView> PLSelectTaxRateView::initWithFrame(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLSelectTaxRateView>(frame);
  // Building is kept out of the constructor because it calls weakSelf, which needs the shared
  // pointer made above.
  view->build();
  return view;
}

PLSelectTaxRateView::~PLSelectTaxRateView() {
  os::logDebug("弹框离去了");
}

void PLSelectTaxRateView::build() {
  const ui::Window* window = ui::Application::shared().keyWindow();
  const double width = window ? window->bounds().width() : 0;
  const ui::EdgeInsets insets = window ? window->safeAreaInsets() : ui::EdgeInsets{};
  // Without a key window the width is 0 and the small capsules are used.
  const bool wide = window && width >= 570;

  // The ten capsules exactly fill the width between the 15-point insets; on narrow windows the
  // spacing goes negative and neighbours overlap.
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->itemSize = wide ? ui::Size{50, 32} : ui::Size{40, 28};
  layout->sectionInset = ui::EdgeInsets{16, 15, 16, 15};
  const double count = static_cast<double>(datas_.size());
  // What remains of the width is split over the gaps, one fewer than the rates, so the list needs
  // at least two. With ten rates and no side insets, a 375-point window gives (375 - 30 - 400) /
  // 9, about -6.1, and a 570-point one gives (570 - 30 - 500) / 9, about 4.4.
  layout->minimumLineSpacing =
      (width - insets.left - insets.right - 30 - layout->itemSize.width * count) / (count - 1);

  itemView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemView_->setBackgroundColor(ui::Color::whiteColor());
  // Starts invisible, like the backdrop, so that show() has something to fade in.
  itemView_->setAlpha(0);
  itemView_->setDataSource(weakSelf<PLSelectTaxRateView>());
  itemView_->setDelegate(weakSelf<PLSelectTaxRateView>());
  itemView_->registerClass<PLSelectTaxRateViewCell>(kRateCellIdentifier);
  addSubview(itemView_);
  itemView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    make.height().equalTo(kRateRowHeight);
  });

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  // Added after the row so that the hairline is drawn on top of the row's upper edge.
  addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    make.height().equalTo(0.5);
  });

  backView_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  backView_->setBackgroundColor(ui::Color::black());
  backView_->setAlpha(0);
  auto weak = weakSelf<PLSelectTaxRateView>();
  backView_->addAction(
      [weak](ui::Control&) {
        // The view owns this button, so the action holds it weakly to avoid a cycle.
        if (auto self = weak.lock()) self->backViewClick();
      },
      ui::TouchUpInside);
  addSubview(backView_);
  backView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The backdrop begins under the row, so a tap between two capsules doesn't count as a tap
    // outside.
    make.top().equalTo(itemView_->bottomAnchor());
    make.left().right().bottom().equalTo(*this);
  });
}

void PLSelectTaxRateView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  // The view must be in the window before it is constrained to the window's guide, because
  // constraints need a common ancestor. Remaking them replaces any earlier set, so showing it
  // again doesn't pile them up.
  window->addSubview(self<PLSelectTaxRateView>());
  remakeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(window->safeAreaLayoutGuide()).offset(kBelowSafeAreaTop);
    make.left().right().bottom().equalTo(window->safeAreaLayoutGuide());
  });
  // The animation holds just the two subviews it changes, not the chooser itself.
  auto back = backView_;
  auto row = itemView_;
  ui::View::animate(
      kFadeDuration, 0, ui::AnimationCurveLinear,
      [back, row] {
        back->setAlpha(0.4);
        row->setAlpha(1);
      },
      nullptr);
}

void PLSelectTaxRateView::backViewClick() {
  OS_ASSERT_MAIN_THREAD();
  // The empty text tells the owner that no rate was picked. selectedRate_ stays as it was.
  if (rateBlock_) rateBlock_("");
  dismiss();
}

void PLSelectTaxRateView::dismiss() {
  OS_ASSERT_MAIN_THREAD();
  // The window keeps the chooser until the fade-out has ended, whoever else lets it go.
  auto keep = self<PLSelectTaxRateView>();
  // Removal waits for the completion, as detaching earlier would cut the fade short. The
  // completion ignores its argument, so the view is removed even if the animation was interrupted.
  ui::View::animate(
      kFadeDuration,
      [keep] {
        keep->backView_->setAlpha(0);
        keep->itemView_->setAlpha(0);
      },
      [keep](bool) { keep->removeFromSuperview(); });
}

int64_t PLSelectTaxRateView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(datas_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLSelectTaxRateView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLSelectTaxRateViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kRateCellIdentifier, indexPath));
  const std::string& rate = datas_.at(static_cast<size_t>(indexPath.item()));
  ui::Label& label = cell->cellNameLab();
  label.setText(rate + "%");
  // Compared as text, so the preset rate must be spelled as in the list: "6.0" would not mark "6".
  const bool selected = rate == selectedRate_;
  // Border and background are set for both states, since a reused cell may still carry the
  // highlight of another rate.
  label.layer().setBorderColor(PLColorFromHex(selected ? PLMainGreenHex : "#F0F0F0"));
  label.setBackgroundColor(selected ? PLColorFromHex(PLMainGreenHex).withAlpha(0.1)
                                    : PLColorFromHex(PLWhiteHex));
  return cell;
}

void PLSelectTaxRateView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                   const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<size_t>(indexPath.item());
  // A negative item turns into a huge index in the cast, so this one test covers both ends.
  if (index >= datas_.size()) return;
  // Stored before the reload, because the cells read selectedRate_ to choose their highlight. The
  // new mark can then show while the row fades out.
  selectedRate_ = datas_[index];
  collectionView.reloadData();
  if (rateBlock_) rateBlock_(selectedRate_);
  dismiss();
}
