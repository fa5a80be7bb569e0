/*
 * Fills the record behind Device::current() with fixed names, a random vendor UUID and the host's
 * machine name, and makes an assignment to its orientation turn the interface through the
 * application.
 */
#include "platform/ui/Device.h"

#include <sys/utsname.h>

#include <random>

#include "platform/os/Format.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {
std::string randomUuid() {
  std::random_device rd;
  std::mt19937_64 gen(rd());
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  for (auto& x : b) x = static_cast<unsigned char>(byte(gen));
  // Marks the bytes as a random UUID: the high half of this byte becomes 4, so 0xAB turns into
  // 0x4B, and the next line sets the two variant bits.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  return os::format("%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3],
                    b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}
}  // namespace

DeviceOrientation& DeviceOrientation::operator=(InterfaceOrientation orientation) {
  // Stored before the check below, so a nested assignment keeps its value although it starts no
  // second turn.
  value_ = orientation;
  // A turn made while the interface turns (a screen laid out anew sets it again) waits for the
  // next appearance.
  static bool turning = false;
  if (turning) return *this;
  turning = true;
  Application::shared().updateInterfaceOrientation();
  turning = false;
  return *this;
}

Device& Device::current() { return os::Singleton<Device>::get(); }

Device::Device()
    : name("iPhone"),
      model("iPhone"),
      systemName("iOS"),
      systemVersion("16.0"),
      identifierForVendor(randomUuid()),
      advertisingIdentifier("00000000-0000-0000-0000-000000000000") {
  struct utsname info {};
  if (uname(&info) == 0) machineIdentifier = info.machine;
}

}  // namespace ui
