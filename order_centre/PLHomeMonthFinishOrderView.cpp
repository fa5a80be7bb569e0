#include "order_centre/PLHomeMonthFinishOrderView.h"

#include <algorithm>

#include "manager_home/PLSwitchCityCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLShadowButton.h"

namespace {
constexpr const char* kFinishOrderCell = "cell";
constexpr double kFinishOrderGridHeight = 100;
}  // namespace

class PLHomeMonthFinishOrderView::Source final : public ui::CollectionViewDataSource,
                                                 public ui::CollectionViewDelegate {
 public:
  explicit Source(PLHomeMonthFinishOrderView& owner) : owner_(owner) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(owner_.dataSourceArrary_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& grid,
                                                                 const ui::IndexPath& p) override {
    auto cell = std::static_pointer_cast<PLSwitchCityCollectionViewCell>(
        grid.dequeueReusableCellWithReuseIdentifier(kFinishOrderCell, p));
    const auto item = static_cast<size_t>(p.item());
    cell->cellContentLab().setText(
        item < owner_.dataSourceArrary_.size() ? owner_.dataSourceArrary_[item] : "");
    const auto& chosen = owner_.dataSelectIndexs_;
    cell->showAsCurrent(std::find(chosen.begin(), chosen.end(), p.item()) != chosen.end());
    return cell;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& p) override {
    owner_.didSelectItem(p.item());
  }

 private:
  PLHomeMonthFinishOrderView& owner_;
};

PLHomeMonthFinishOrderView::PLHomeMonthFinishOrderView(const ui::Rect& frame)
    : ui::View(frame), yPoint_(frame.origin.y) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(PLRGBColor(0, 0, 0, 0.1));
  source_ = std::make_shared<Source>(*this);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->minimumInteritemSpacing = 15;
  layout->minimumLineSpacing = 10;
  layout->itemSize = {(PLScreenWidth() - 60) / 3, 32};
  layout->sectionInset = {20, 15, 20, 15};
  orderCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  auto& grid = *orderCollectionView_;
  grid.setDataSource(source_);
  grid.setDelegate(source_);
  grid.setBackgroundColor(ui::Color::whiteColor());
  grid.registerClass<PLSwitchCityCollectionViewCell>(kFinishOrderCell);
  addSubview(orderCollectionView_);
  grid.makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*this);
    make.height().equalTo(kFinishOrderGridHeight);
  });

  const auto height = static_cast<double>(heightButton_);
  const ui::Rect half(0, 0, PLScreenWidth() / 2, height);
  resetButton_ = PLShadowButton::filterButton(half, " 重置", "house_reset", PLThemeGreenColor(),
                                              ui::Color::whiteColor());
  resetButton_->addAction(
      [this](ui::Control&) {
        auto keep = shared_from_this();
        touchReset();
      },
      ui::TouchUpInside);
  addSubview(resetButton_);
  resetButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this);
    make.top().equalTo(grid.bottomAnchor());
    make.height().equalTo(height);
    make.width().equalTo(*this).multipliedBy(0.5);
  });

  confirmButton_ = PLShadowButton::filterButton(half, " 确认", "online_confirmwhite",
                                                ui::Color::whiteColor(), PLThemeGreenColor());
  confirmButton_->addAction(
      [this](ui::Control&) {
        auto keep = shared_from_this();
        touchAction();
      },
      ui::TouchUpInside);
  addSubview(confirmButton_);
  confirmButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().height().equalTo(*resetButton_);
    make.left().equalTo(resetButton_->rightAnchor());
    make.right().equalTo(*this);
    make.width().equalTo(*resetButton_);
  });
}

PLHomeMonthFinishOrderView::~PLHomeMonthFinishOrderView() = default;

void PLHomeMonthFinishOrderView::show() {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().keyWindowPtr();
  if (!window) return;
  window->addSubview(self<ui::View>());
  remakeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*window);
    make.top().equalTo(*window).offset(yPoint_.value_or(0));
  });
  window->setNeedsLayout();
}

void PLHomeMonthFinishOrderView::touchReset() {
  OS_ASSERT_MAIN_THREAD();
  dataSelectIndexs_ = {0};
  orderCollectionView_->reloadData();
}

void PLHomeMonthFinishOrderView::touchAction() {
  OS_ASSERT_MAIN_THREAD();
}

void PLHomeMonthFinishOrderView::didSelectItem(int64_t item) {
  auto& chosen = dataSelectIndexs_;
  if (item == 0) {
    chosen = {0};
  } else {
    if (std::find(chosen.begin(), chosen.end(), 0) != chosen.end()) chosen.clear();
    if (std::find(chosen.begin(), chosen.end(), item) != chosen.end())
      chosen.erase(std::remove(chosen.begin(), chosen.end(), item), chosen.end());
    else
      chosen.push_back(item);
    if (chosen.empty()) chosen = {0};
  }
  orderCollectionView_->reloadData();
}
