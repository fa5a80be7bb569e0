#pragma once
// The style shared by the screens: screen metrics, hex colour texts, the common margin, the pop-up
// animation duration, the application's three fonts and the colours made from RGB components; and
// a few request paths, notification names, object-storage folders and a user-defaults key that
// belong to the features using them, kept here so that every feature takes the same text.
//
// The metrics and the colours are made once, on first use, from any thread; the metrics are then
// fixed for the process (a later change of the screen size is not seen). Fonts and colours are
// asked for on the main thread.
#include <cstdint>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

// Screen metrics: the main screen's bounds, read once.
double PLScreenWidth();
double PLScreenHeight();

inline constexpr const char* PLBlackHex = "#000000";
inline constexpr const char* PLGray999Hex = "#999999";
inline constexpr const char* PLWhiteHex = "#FFFFFF";
inline constexpr const char* PLGrayE6Hex = "#E6E6E6";
inline constexpr const char* PLGrayF5Hex = "#F5F5F5";
inline constexpr const char* PLMainGreenHex = "#00BA91";  // the main green
inline constexpr const char* PLTurquoiseHex =
    "#19DDC8";  // start of the turquoise-to-green gradients
inline constexpr const char* PLGrayC8Hex = "#C8C8C8";
inline constexpr const char* PLGray666Hex = "#666666";

// Seconds of the pop-up animations.
inline constexpr double PLPopupAnimationDuration = 0.28;
// Points; the layout margin, used as a constraint offset.
inline constexpr double PLCommonMargin = 15.0;

// The application's fonts.
enum class PLFontNameType : std::uint8_t {
  regular = 0,        // "PingFangSC-Regular"
  semibold = 1,       // "PingFangSC-Semibold"
  dinCondensedC = 2,  // "BebasNeue-Regular", carried among the application's resources
};
inline constexpr PLFontNameType PLFontDefaultType = PLFontNameType::regular;
inline constexpr double PLFontDefaultSize = 14;

// The font name of a kind.
std::string PLFontName(PLFontNameType type);
// A font that cannot be created gives the system font of the size (logged), instead of stopping.
ui::Font PLRegularFont(double size);
ui::Font PLSemiboldFont(double size);
ui::Font PLFontNamed(const std::string& name, double size);
ui::Font PLFont(PLFontNameType type = PLFontDefaultType, double size = PLFontDefaultSize);

// A colour from red, green and blue 0...255 and an alpha 0...1.
inline constexpr double PLRGBColorDefaultAlpha = 1.0;
ui::Color PLRGBColor(double red, double green, double blue, double alpha = PLRGBColorDefaultAlpha);

// Colours made once, on first use.
const ui::Color& PLThemeGreenColor();           // RGB 0, 186, 145 (#00BA91)
const ui::Color& PLLightGrayBackgroundColor();  // RGB 240, 240, 240
const ui::Color& PLPickerGrayColor();           // RGB 153, 153, 153
const ui::Color& PLSecondaryTextColor();        // RGB 153, 153, 153
const ui::Color& PLPaleGrayBackgroundColor();   // #F5F5F5

// Object-storage folders.
inline constexpr const char* PLSnatchOSSDirectory = "new/snatch";
inline constexpr const char* PLOnlineInspectionOSSDirectory = "new/onlineInspection";
// Notifications.
inline constexpr const char* PLMissionSomethingChangedNotification =
    "com.missionSomethingChanged.notification.pelor";
inline constexpr const char* PLUpdatePhoneNumberNotification =
    "com.personal.updatephonenumer.notification.pelor";
inline constexpr const char* PLRoomStatusChangeNotification =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
// Request paths, joined to the base address as they are (some begin with "/", some do not).
inline constexpr const char* PLQuoteApproveOrderDetailPath = "/app/fee/quote/approve/order/detail";
inline constexpr const char* PLEvaluateTemplatePath = "pc/cc/app/datacenter/api/evaluateTemplate";
inline constexpr const char* PLEvaluatePath = "/pc/cc/app/datacenter/api/evaluate";
inline constexpr const char* PLGetNewVerificationCodePath =
    "uaa/app/base/auth/getNewVerificationCode";
inline constexpr const char* PLVerifyCaptchaPath = "uaa/app/base/auth/verifyCaptcha";
inline constexpr const char* PLSaveAppUserPath = "uaa/app/base/auth/saveAppUser";
// User-defaults key of the chosen server base address.
inline constexpr const char* PLAppURLConfigKey = "app_url_config_key";
