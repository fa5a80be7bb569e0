/*
 * Builds a card from a small table of entries, giving each one half of the width with a caption, a
 * figure, a picture and a transparent button over them. updateData reaches the figures by tag
 * through valueLabel, and a tap hands the button's tag to the stored callback.
 */
#include "manager_home/PLHomeAdminPocketZTableViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kCardHeight = 90;

// Figures and buttons lie in the same card, where viewWithTag searches, so their tags must differ:
// 5 and 6 against 1 and 2.
struct Entry {
  const char* name;
  const char* image;
  long valueTag;
  long buttonTag;
};
constexpr Entry kEntries[] = {
    {"服务业主", "home_servicecustomer", PLHomeAdminPocketZTableViewCell::kOwnersValueTag, 1},
    {"服务项目", "home_serviceproject", PLHomeAdminPocketZTableViewCell::kProjectsValueTag, 2},
};

}  // namespace

PLHomeAdminPocketZTableViewCell::PLHomeAdminPocketZTableViewCell()
    : PLHomeAdminPocketZTableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {}

PLHomeAdminPocketZTableViewCell::PLHomeAdminPocketZTableViewCell(ui::TableViewCellStyle style,
                                                                 const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // The accessors and valueLabel dereference the card unchecked, so it has to exist once
  // construction ends.
  build();
}

PLHomeAdminPocketZTableViewCell::~PLHomeAdminPocketZTableViewCell() = default;

void PLHomeAdminPocketZTableViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  const double cardWidth = PLScreenWidth() - 30;

  titleNameLab_ = std::make_shared<ui::Label>(ui::Rect(15, 0, 200, 25));
  titleNameLab_->setText("我的数据");
  titleNameLab_->setFont(PLFont(PLFontNameType::semibold, 18));
  content.addSubview(titleNameLab_);

  backgroundShadowView_ = std::make_shared<ui::View>(ui::Rect(15, 35, cardWidth, kCardHeight));
  backgroundShadowView_->setBackgroundColor(ui::Color::whiteColor());
  ui::Layer& shadow = backgroundShadowView_->layer();
  shadow.setShadowColor(ui::Color::black());
  shadow.setShadowOpacity(0.08);
  // Reaches from 5 to 102.5, which is 12.5 points below the card.
  shadow.setShadowPath(ui::BezierPath::rect({0, 5, cardWidth, kCardHeight + 7.5}));
  content.addSubview(backgroundShadowView_);
  ui::View& card = *backgroundShadowView_;

  auto divider = std::make_shared<ui::View>(ui::Rect(cardWidth / 2, 0, 0.5, kCardHeight));
  divider->setBackgroundColor(PLLightGrayBackgroundColor());
  card.addSubview(divider);

  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& entry = kEntries[i];
    // The left edge of the entry's half: 0 and 172.5 on a card 345 wide.
    const double offset = static_cast<double>(i) * cardWidth / 2;
    auto name = std::make_shared<ui::Label>(ui::Rect(offset + 17, 24, 50, 16));
    name->setText(entry.name);
    name->setFont(PLFont(PLFontNameType::regular, 12));
    name->setTextColor(PLRGBColor(153, 153, 153));
    card.addSubview(name);

    // Starts at 17 and is 83 wide, so it ends at 100, exactly where the picture begins.
    auto value = std::make_shared<ui::Label>(ui::Rect(offset + 17, 50, 83, 18));
    value->setTag(entry.valueTag);
    value->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
    value->setText("0");
    card.addSubview(value);

    auto picture = std::make_shared<ui::ImageView>(ui::Image::named(entry.image));
    picture->setFrame({static_cast<double>(i) * cardWidth / 2 + 100, 16, 60, 60});
    card.addSubview(picture);

    // The buttons are the cell's own children: their actions cannot outlive it.
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                               ui::Rect(offset, 0, cardWidth / 2, kCardHeight));
    button->setTag(entry.buttonTag);
    button->addTarget(
        this, [this](ui::Control& sender) { clickServerWithItem(sender); }, ui::TouchUpInside);
    // Added last within its entry, so it lies over the labels and the picture and takes the taps
    // on the whole half.
    card.addSubview(button);
  }
}

// Expects one of the two figure tags: the result is neither tested for null nor checked for its
// type.
ui::Label& PLHomeAdminPocketZTableViewCell::valueLabel(long tag) const {
  return static_cast<ui::Label&>(*backgroundShadowView_->viewWithTag(tag));
}

void PLHomeAdminPocketZTableViewCell::clickServerWithItem(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (didSelectIndexBlock_) {
    // Calls a copy, so the callback may replace or clear the stored one while it is still running.
    auto block = didSelectIndexBlock_;
    block(sender.tag());
  }
}

void PLHomeAdminPocketZTableViewCell::updateData(
    const std::shared_ptr<PLHomeResultCityModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  // An absent figure is written as empty text, so a value from an earlier record does not remain
  // beside a new one.
  valueLabel(kOwnersValueTag).setText(model->accountNum.value_or(""));
  valueLabel(kProjectsValueTag).setText(model->projectNum.value_or(""));
}
