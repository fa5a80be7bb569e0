#include "manager_home/PLHomeAdminTimeSubView.h"

#include <cctype>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kTileInset = 15;
constexpr double kTitleTop = 18;
constexpr double kRingsTop = 56;

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Skips digits from `i`; answers whether there was at least one.
bool digits(const std::string& text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i > start;
}

bool isPlainDecimal(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool whole = digits(text, i);
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits(text, i);
  }
  if (!whole && !fraction) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits(text, i)) return false;
  }
  return i == text.size();
}

}  // namespace

double PLHomeAdminRateValue(const std::string& text) {
  if (!isPlainDecimal(text)) return 0;
  const double value = os::textDoubleValue(text);
  return std::isfinite(value) ? value : 0;
}

PLHomeAdminTimeSubView::PLHomeAdminTimeSubView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());

  titleNameLab_ = std::make_shared<ui::Label>();
  titleNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  titleNameLab_->setText(PLLocalizedText("pl_home_admin_server_room_title_name"));
  addSubview(titleNameLab_);

  unitLab_ = std::make_shared<ui::Label>();
  unitLab_->setText("件");
  unitLab_->setTextColor(PLRGBColor(153, 153, 153));
  addSubview(unitLab_);

  countNumbeLab_ = std::make_shared<ui::Label>();
  countNumbeLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 22));
  countNumbeLab_->setText("0");
  addSubview(countNumbeLab_);

  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(separator_);

  setCircleView(std::make_shared<PLHomeProgressInformationView>(ui::Rect()));
}

PLHomeAdminTimeSubView::~PLHomeAdminTimeSubView() = default;

void PLHomeAdminTimeSubView::setCircleView(std::shared_ptr<PLHomeProgressInformationView> view) {
  OS_ASSERT_MAIN_THREAD();
  if (circleView_) circleView_->removeFromSuperview();
  circleView_ = std::move(view);
  if (circleView_) addSubview(circleView_);
  setNeedsLayout();
}

void PLHomeAdminTimeSubView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  const ui::Size title = titleNameLab_->sizeThatFits({b.width(), 1e6});
  titleNameLab_->setFrame({kTileInset, kTitleTop, title.width, title.height});
  const double titleMiddle = kTitleTop + title.height / 2;
  // The count ends where the unit begins, both centred on the title's line.
  const ui::Size unit = unitLab_->sizeThatFits({b.width(), 1e6});
  unitLab_->setFrame({b.width() - kTileInset - unit.width, titleMiddle - unit.height / 2,
                      unit.width, unit.height});
  const ui::Size count = countNumbeLab_->sizeThatFits({b.width(), 1e6});
  countNumbeLab_->setFrame({unitLab_->frame().minX() - count.width, titleMiddle - count.height / 2,
                            count.width, count.height});
  separator_->setFrame({0, kRingsTop, b.width(), 0.5});
  if (circleView_)
    circleView_->setFrame({0, kRingsTop, b.width(), std::max(0.0, b.height() - kRingsTop)});
}
