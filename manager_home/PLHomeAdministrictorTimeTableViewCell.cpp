#include "manager_home/PLHomeAdministrictorTimeTableViewCell.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr int64_t kPageCount = 3;
constexpr double kCardInset = 15;
constexpr double kCardHeight = 212;
constexpr double kTabsHeight = 44;
constexpr double kArrowSize = 12;
constexpr double kSiftWidth = 84;
constexpr double kSiftHeight = 30;

constexpr std::array<const char*, 4> kPeriods = {"近一周", "近一月", "近一季", "近一年"};

// A ring's half of the progress widget: the rate's text with "%" and its value on the ring. A
// rate the record lacks shows as "0%".
void showRate(PLHomeProgressInformationView& view, bool left,
              const std::optional<std::string>& rate) {
  const std::string text = rate.value_or("0");
  (left ? view.leftProgressLab() : view.rightProgressLab()).setText(text + "%");
  const double value = PLHomeAdminRateValue(text);
  if (left)
    view.setLeftProgress(value);
  else
    view.setRightProgress(value);
}

void showPage(PLHomeAdminTimeSubView& tile, const std::optional<std::string>& count,
              const std::optional<std::string>& left, const std::optional<std::string>& right) {
  tile.countNumbeLab().setText(count.value_or(""));
  tile.setNeedsLayout();
  if (auto circle = tile.circleView()) {
    showRate(*circle, true, left);
    showRate(*circle, false, right);
  }
}

}  // namespace

// The cell hears its pages' scrolling through this; the cell owns it and outlives it.
class PLHomeAdministrictorTimeTableViewCell::Pages final : public ui::ScrollViewDelegate {
 public:
  explicit Pages(PLHomeAdministrictorTimeTableViewCell& cell) : cell_(cell) {}
  void scrollViewDidScroll(ui::ScrollView&) override { cell_.pagesScrolled(); }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override { cell_.pagesCameToRest(); }

 private:
  PLHomeAdministrictorTimeTableViewCell& cell_;
};

PLHomeAdministrictorTimeTableViewCell::PLHomeAdministrictorTimeTableViewCell()
    : PLHomeAdministrictorTimeTableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {}

PLHomeAdministrictorTimeTableViewCell::PLHomeAdministrictorTimeTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  build();
}

PLHomeAdministrictorTimeTableViewCell::~PLHomeAdministrictorTimeTableViewCell() {
  bgScrollView_->setDelegate({});
}

std::string PLHomeAdministrictorTimeTableViewCell::periodText(int64_t timeIndex) {
  if (timeIndex < 0 || timeIndex >= static_cast<int64_t>(kPeriods.size())) return "";
  return kPeriods[static_cast<size_t>(timeIndex)];
}

void PLHomeAdministrictorTimeTableViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  const double pageWidth = PLScreenWidth() - 2 * kCardInset;

  titleNameLab_ = std::make_shared<ui::Label>();
  titleNameLab_->setFont(PLFont(PLFontNameType::semibold, 18));
  titleNameLab_->setText(PLLocalizedText("pl_home_admin_server_title_name"));
  content.addSubview(titleNameLab_);

  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_home_admin_arrow"));
  content.addSubview(arrowImgView_);

  timerSiftLab_ = std::make_shared<ui::Label>();
  timerSiftLab_->setFont(PLFont(PLFontNameType::regular, 14));
  timerSiftLab_->setTextColor(PLRGBColor(102, 102, 102));
  timerSiftLab_->setText(kPeriods[0]);
  content.addSubview(timerSiftLab_);

  // Over the label and the arrow, so that a tap anywhere on the pill asks for another period.
  siftButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  siftButton_->layer().setCornerRadius(15);
  siftButton_->layer().setBorderWidth(1);
  siftButton_->layer().setBorderColor(PLRGBColor(240, 240, 240));
  siftButton_->addTarget(
      this, [this](ui::Control&) { didSelectSiftView(); }, ui::TouchUpInside);
  content.addSubview(siftButton_);

  bgShadowView_ = std::make_shared<ui::View>();
  bgShadowView_->setBackgroundColor(ui::Color::whiteColor());
  ui::Layer& card = bgShadowView_->layer();
  card.setShadowColor(ui::Color::black());
  card.setShadowOpacity(0.08);
  card.setShadowRadius(5);
  card.setShadowPath(ui::BezierPath::rect({0, 3, pageWidth, 219.5}));
  content.addSubview(bgShadowView_);

  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, pageWidth, kTabsHeight));
  bgShadowView_->addSubview(navigationBarTopView_);
  // The menu is the cell's own child: its block cannot outlive the cell.
  navigationBarTopView_->setItemLeftMargin(7.5, 0, {79, 79, 79},
                                           {PLLocalizedText("pl_home_admin_server_room"),
                                            PLLocalizedText("pl_home_admin_server_customer"),
                                            PLLocalizedText("pl_home_admin_server_active")},
                                           "b4b4b4", "000000", PLFont(PLFontNameType::semibold, 16),
                                           0, [this](int64_t tag) { menuTapped(tag); });
  navigationBarTopView_->setLineBottomMargin(6.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultPage(0);

  tabsSeparator_ = std::make_shared<ui::View>();
  tabsSeparator_->setBackgroundColor(PLLightGrayBackgroundColor());
  bgShadowView_->addSubview(tabsSeparator_);

  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setPagingEnabled(true);
  pages_ = std::make_shared<Pages>(*this);
  bgScrollView_->setDelegate(pages_);
  bgShadowView_->addSubview(bgScrollView_);

  pagesContent_ = std::make_shared<ui::View>();
  bgScrollView_->addSubview(pagesContent_);

  itemRoomView_ = std::make_shared<PLHomeAdminTimeSubView>();
  itemPersonalView_ = std::make_shared<PLHomeAdminTimeSubView>();
  itemCustomerView_ = std::make_shared<PLHomeAdminTimeSubView>();
  for (const auto& tile : {itemRoomView_, itemPersonalView_, itemCustomerView_})
    pagesContent_->addSubview(tile);
  itemPersonalView_->titleNameLab().setText(
      PLLocalizedText("pl_home_admin_server_customer_title_name"));
  itemCustomerView_->titleNameLab().setText(
      PLLocalizedText("pl_home_admin_server_active_title_name"));
}

void PLHomeAdministrictorTimeTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();

  const ui::Size title = titleNameLab_->sizeThatFits({content.width(), 1e6});
  titleNameLab_->setFrame({kCardInset, 10, title.width, title.height});
  arrowImgView_->setFrame({content.width() - 26 - kArrowSize, 14, kArrowSize, kArrowSize});
  const double arrowMiddle = arrowImgView_->frame().midY();
  const ui::Size period = timerSiftLab_->sizeThatFits({content.width(), 1e6});
  timerSiftLab_->setFrame({arrowImgView_->frame().minX() - 1 - period.width,
                           arrowMiddle - period.height / 2, period.width, period.height});
  siftButton_->setFrame({content.width() - kCardInset - kSiftWidth, arrowMiddle - kSiftHeight / 2,
                         kSiftWidth, kSiftHeight});

  const double cardWidth = std::max(0.0, content.width() - 2 * kCardInset);
  bgShadowView_->setFrame({kCardInset, titleNameLab_->frame().maxY() + 17, cardWidth, kCardHeight});
  navigationBarTopView_->setFrame({0, 0, cardWidth, kTabsHeight});
  tabsSeparator_->setFrame({0, kTabsHeight - 6 - 0.5, cardWidth, 0.5});
  const double pagesHeight = kCardHeight - kTabsHeight;
  // Moving the frame keeps the offset: the page the user left stays in view.
  bgScrollView_->setFrame({0, kTabsHeight, cardWidth, pagesHeight});
  pagesContent_->setFrame({0, 0, cardWidth * kPageCount, pagesHeight});
  int64_t page = 0;
  for (const auto& tile : {itemRoomView_, itemPersonalView_, itemCustomerView_})
    tile->setFrame({cardWidth * static_cast<double>(page++), 0, cardWidth, pagesHeight});
  const ui::Size size{cardWidth * kPageCount, pagesHeight};
  if (bgScrollView_->contentSize().width != size.width ||
      bgScrollView_->contentSize().height != size.height)
    bgScrollView_->setContentSize(size);
}

double PLHomeAdministrictorTimeTableViewCell::pageWidth() const {
  const double width = bgScrollView_->bounds().width();
  return width > 0 ? width : PLScreenWidth() - 2 * kCardInset;
}

// ---- reactions ----

void PLHomeAdministrictorTimeTableViewCell::updateData(
    const std::shared_ptr<PLHomeOperationalIndicatorModel>& model, int64_t timeIndex) {
  OS_ASSERT_MAIN_THREAD();
  timerSiftLab_->setText(periodText(timeIndex));
  const PLHomeOperationalIndicatorModel none;
  const PLHomeOperationalIndicatorModel& m = model ? *model : none;
  showPage(*itemRoomView_, m.housingGuarantee, m.repairGroupRate, m.warrantyCompletionRate);
  showPage(*itemPersonalView_, m.customerComplaint, m.complaintGroupRate,
           m.complaintCompletionRate);
  showPage(*itemCustomerView_, m.activateCount, m.activateGroup, m.activateArea);
  setNeedsLayout();
}

void PLHomeAdministrictorTimeTableViewCell::didSelectSiftView() {
  OS_ASSERT_MAIN_THREAD();
  report(kSiftButton);
}

void PLHomeAdministrictorTimeTableViewCell::menuTapped(int64_t tag) {
  if (tag < 1 || tag > kPageCount) return;
  bgScrollView_->setContentOffset({pageWidth() * static_cast<double>(tag - 1), 0}, false);
  report(tag - 1);
}

void PLHomeAdministrictorTimeTableViewCell::pagesScrolled() {
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(bgScrollView_->contentOffset().x /
                                                                 (pageWidth() * kPageCount));
}

void PLHomeAdministrictorTimeTableViewCell::pagesCameToRest() {
  const auto page =
      static_cast<int64_t>(std::floor(bgScrollView_->contentOffset().x / pageWidth()));
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
  report(page);
}

void PLHomeAdministrictorTimeTableViewCell::report(int64_t value) {
  // A copy: the owner may replace its block while it runs.
  if (auto block = siftTimeDidSelectBlock_) block(value);
}
