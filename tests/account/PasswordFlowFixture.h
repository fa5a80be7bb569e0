#pragma once
// What the password recovery and change screens' tests share: a signed-in user (the change
// flow's opener) or none, a navigation stack the screens are pushed on, the thumb drag of the
// slide check and a wait for the requests in flight.
#include <memory>
#include <string>

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/widgets/PLCommonSlider.h"

inline constexpr const char* kCodePath = "uaa/app/base/auth/getVerificationCode";
inline constexpr const char* kCheckPath = "uaa/app/base/auth/verifyCaptcha";
inline constexpr const char* kSavePath = "uaa/app/base/auth/savePassword";

class PasswordFlowFixture : public PersonalFixture {
 protected:
  // A plain screen as the stack's bottom; `screen` pushed over it.
  void show(std::shared_ptr<ui::ViewController> screen) {
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    nav->navigationBar().setTranslucent(false);  // as the application's bars are
    h->setRoot(nav);
    h->pump();
    nav->pushViewController(std::move(screen), false);
    h->advance(0.5);
  }
  // Puts a finger on the thumb and lifts it at the track's right end.
  void slideToEnd(PLCommonSlider& slider) {
    const double y = slider.bounds().height() / 2;
    const double from = slider.thumbImageView().frame().center().x;
    h->drag(slider.convertPointTo({from, y}, nullptr),
            slider.convertPointTo({slider.bounds().width() - 1, y}, nullptr));
    h->advance(0.6);
  }
  // Back at the start: the thumb rests at the left end.
  static bool atStart(PLCommonSlider& slider) {
    return slider.value() < 1 && slider.thumbImageView().frame().x() == 0;
  }
  ui::ViewController* top() const { return nav->topViewController(); }

  std::shared_ptr<ui::NavigationController> nav;
};
