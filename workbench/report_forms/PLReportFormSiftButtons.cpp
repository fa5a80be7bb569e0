/*
 * Builds both foot buttons through one helper that fixes their size and varies title, image,
 * colours and tag.
 */
#include "workbench/report_forms/PLReportFormSiftButtons.h"

#include "foundation/media/PLColor.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace PLReportFormSiftButtons {
namespace {

std::shared_ptr<PLShadowButton> make(const std::string& title, const char* image,
                                     const char* titleHex, const char* backgroundHex, long tag) {
  // The frame starts at the origin, so the caller has to place the button; on a screen 390 wide it
  // is 195 by 56.
  auto button =
      PLShadowButton::filterButton({0, 0, PLScreenWidth() / 2, kHeight}, title, image,
                                   PLColorFromHex(titleHex), PLColorFromHex(backgroundHex));
  button->setTag(tag);
  return button;
}

}  // namespace

std::string confirmText() {
  return PLLocalizedText("pl_home_house_information_sift_sure");
}

std::shared_ptr<PLShadowButton> reset(long tag) {
  return make(PLLocalizedText("pl_common_reset"), "house_reset", PLMainGreenHex, PLWhiteHex, tag);
}

// The title is passed in, so a screen can use `confirmText` or words of its own.
std::shared_ptr<PLShadowButton> confirm(const std::string& title, long tag) {
  return make(title, "online_confirmwhite", PLWhiteHex, PLMainGreenHex, tag);
}

}  // namespace PLReportFormSiftButtons
