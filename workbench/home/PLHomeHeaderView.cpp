#include "workbench/home/PLHomeHeaderView.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "ui/style/PLConstants.h"

namespace {

// No afternoon here: the home pages greet in three bands.
std::string greetingForHour(int hour) {
  if (hour >= 6 && hour <= 11) return "早上好";
  if (hour >= 12 && hour <= 17) return "中午好";
  return "晚上好";
}

// First match wins, in the order the role codes rank.
std::string roleImageName(const std::string& permission) {
  struct Role {
    const char* code;
    const char* image;
  };
  static constexpr Role kRoles[] = {
      {"AP01", "home_engineer"},
      {"AP02", "home_cooperater"},
      {"AP06", "home_customer"},
      {"AP07", "home_cooperater"},
  };
  for (const auto& role : kRoles)
    if (permission.find(role.code) != std::string::npos) return role.image;
  return "home_manager";
}

}  // namespace

PLHomeHeaderView::PLHomeHeaderView(const ui::Rect& frame) : ui::View(frame) {
  configUI();
}

void PLHomeHeaderView::configUI() {
  OS_ASSERT_MAIN_THREAD();
  const double width = PLScreenWidth();
  auto user = PLSingleton::shareInstance().user();

  const int hour = os::textIntValue(PLString::getCurrentTimeWithFormatterString("HH"));
  titleLabel_ = std::make_shared<ui::Label>(ui::Rect(15, 20, width - 85, 33.5));
  titleLabel_->setFont(PLFontNamed("PingFangSC-Semibold", 24));
  titleLabel_->setTextColor(PLColorFromHex("#000000"));
  titleLabel_->setTextAlignment(ui::TextAlignment::Left);
  titleLabel_->setText(os::format("%@，%@", greetingForHour(hour).c_str(),
                                  PLStringOrDefault(user ? user->name : std::nullopt, "").c_str()));
  addSubview(titleLabel_);

  auto holder = std::make_shared<ui::View>(ui::Rect(width - 57, 13, 44, 44));
  holder->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  holder->layer().setCornerRadius(22);
  holder->layer().setShadowColor(PLColorFromHex("#000000"));
  holder->layer().setShadowOpacity(0.06);
  holder->layer().setShadowOffset(ui::Size{0, 3});
  addSubview(holder);

  iconImgView_ = std::make_shared<ui::ImageView>(ui::Rect(2, 2, 40, 40));
  iconImgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  iconImgView_->layer().setCornerRadius(20);
  iconImgView_->setClipsToBounds(true);
  iconImgView_->setImage(ui::Image::named(roleImageName(user ? user->permission() : "")));
  holder->addSubview(iconImgView_);

  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, holder->frame());
  button->addAction([this](ui::Control&) { showUserInfo(); }, ui::TouchUpInside);
  addSubview(button);
}

void PLHomeHeaderView::showUserInfo() {
  OS_ASSERT_MAIN_THREAD();
  if (didShowUserInfo_) didShowUserInfo_();
}
