#pragma once
// The device the application runs on: names and versions, the machine identifier, identifiers,
// orientation, and the haptic feedback it was asked to give (recorded). Values are settable for
// tests; reset with the process.
#include <string>

namespace ui {

enum class InterfaceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeRight = 3, LandscapeLeft = 4 };
enum InterfaceOrientationMask : unsigned {
  OrientationMaskPortrait = 1 << 1,
  OrientationMaskPortraitUpsideDown = 1 << 2,
  OrientationMaskLandscapeRight = 1 << 3,
  OrientationMaskLandscapeLeft = 1 << 4,
  OrientationMaskLandscape = (1 << 3) | (1 << 4),
  OrientationMaskAll = 30,
  OrientationMaskAllButUpsideDown = 26,
};

class Screen;

// The device's orientation. Setting it is the device turning: the application turns the
// interface at once to what the screen shown allows (Application::updateInterfaceOrientation),
// so a screen that turns the device as it opens is built and laid out in the new orientation.
class DeviceOrientation final {
 public:
  DeviceOrientation& operator=(InterfaceOrientation orientation);
  operator InterfaceOrientation() const { return value_; }
  explicit operator int() const { return static_cast<int>(value_); }

 private:
  friend class Screen;  // the screen's own size sets it without turning anything
  InterfaceOrientation value_ = InterfaceOrientation::Portrait;
};

class Device final {
 public:
  static Device& current();
  Device();

  std::string name;           // "iPhone"
  std::string model;          // "iPhone"
  std::string systemName;     // "iOS"
  std::string systemVersion;  // "16.0"
  // The machine field of the system's uname record (this host's, e.g. "x86_64", unless set).
  std::string machineIdentifier;
  std::string identifierForVendor;    // a UUID made once per process
  std::string advertisingIdentifier;  // upper-case UUID; all zeros when tracking is limited
  DeviceOrientation orientation;
  bool proximityMonitoringEnabled = false;

  // Haptic feedback requests (impact, selection, notification), counted.
  void recordFeedback(const std::string& kind) {
    ++feedbackCount;
    lastFeedback = kind;
  }
  int feedbackCount = 0;
  std::string lastFeedback;
};

}  // namespace ui
