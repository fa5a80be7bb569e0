/*
 * Shows a general maintenance notice and, when an answer was handed over, replaces its text with
 * one naming the start and end times. The dictionary is read once, in viewDidLoad, so it has to be
 * set before the view loads; a later call leaves the text as it is.
 */
#include "account/PLSystemMaintenanceViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLSystemMaintenanceViewController> PLSystemMaintenanceViewControllerRegistration(
    "PLSystemMaintenanceViewController");
}  // namespace

PLSystemMaintenanceViewController::PLSystemMaintenanceViewController() = default;
PLSystemMaintenanceViewController::~PLSystemMaintenanceViewController() = default;

void PLSystemMaintenanceViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // The interface file: a title and the notice's text, centred on white.
  auto root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  const double w = PLScreenWidth();
  auto title = std::make_shared<ui::Label>(ui::Rect(30, PLScreenHeight() * 0.3, w - 60, 30));
  title->setText("系统维护中");
  title->setFont(PLSemiboldFont(20));
  title->setTextColor(PLColorFromHex("#333333"));
  title->setTextAlignment(ui::TextAlignment::Center);
  root->addSubview(title);
  // Until this runs the label is null and contentLabel() must not be called. On a screen 800 high
  // the title spans 240 to 270 and this text starts at 286.
  contentLabel_ =
      std::make_shared<ui::Label>(ui::Rect(30, PLScreenHeight() * 0.3 + 46, w - 60, 80));
  contentLabel_->setText("系统正在维护，请稍后再试");
  contentLabel_->setFont(PLRegularFont(15));
  contentLabel_->setTextColor(PLColorFromHex(PLGray666Hex));
  contentLabel_->setTextAlignment(ui::TextAlignment::Center);
  contentLabel_->setNumberOfLines(0);
  root->addSubview(contentLabel_);

  // Without an answer the general text above stays.
  if (timeDictionary_.is_null()) return;
  auto member = [&](const char* key) -> std::optional<std::string> {
    return os::stringValue(os::member(timeDictionary_, key));
  };
  // A missing time reads "无": with only a start of 22:00 the range becomes "22:00~无".
  contentLabel_->setText(
      os::format("更新时间：%@~%@，期间现场助手系统将停止运行，给您带来不便，敬请谅解！",
                 member("start").value_or("无"), member("end").value_or("无")));
}
