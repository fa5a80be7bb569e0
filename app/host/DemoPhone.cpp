#include "app/host/DemoPhone.h"

#include <memory>
#include <vector>

#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/GraphicsContext.h"

namespace {

constexpr double kPhotoWidth = 640;
constexpr double kPhotoHeight = 480;

// A room corner as a field engineer photographs it: wall, floor, a window and a crack, in the
// colours of `wall` and `floor`, so every picture is told apart.
ui::ImagePtr drawRoom(ui::Color wall, ui::Color floor, double crackAt) {
  ui::GraphicsContext ctx({kPhotoWidth, kPhotoHeight}, true, 1);
  ctx.setFillColor(wall);
  ctx.fillRect({0, 0, kPhotoWidth, kPhotoHeight * 0.7});
  ctx.setFillColor(floor);
  ctx.fillRect({0, kPhotoHeight * 0.7, kPhotoWidth, kPhotoHeight * 0.3});
  ctx.setFillColor(ui::Color::rgba255(170, 210, 240));
  ctx.fillRect({kPhotoWidth * 0.55, kPhotoHeight * 0.15, kPhotoWidth * 0.3, kPhotoHeight * 0.3});
  ctx.setStrokeColor(ui::Color::rgba255(255, 255, 255));
  ctx.setLineWidth(8);
  ctx.strokeRect({kPhotoWidth * 0.55, kPhotoHeight * 0.15, kPhotoWidth * 0.3, kPhotoHeight * 0.3});
  ui::BezierPath crack;
  crack.moveTo({kPhotoWidth * crackAt, kPhotoHeight * 0.1});
  crack.lineTo({kPhotoWidth * (crackAt + 0.04), kPhotoHeight * 0.3});
  crack.lineTo({kPhotoWidth * (crackAt - 0.02), kPhotoHeight * 0.45});
  crack.lineTo({kPhotoWidth * (crackAt + 0.03), kPhotoHeight * 0.65});
  ctx.setStrokeColor(ui::Color::rgba255(90, 80, 70));
  ctx.setLineWidth(3);
  ctx.strokePath(crack);
  return ctx.image();
}

}  // namespace

void DemoPhone::equip() {
  OS_ASSERT_MAIN_THREAD();
  if (os::CaptureDevice::discover(os::CaptureDevicePosition::Back).empty()) {
    auto camera = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    // Drawn when the first photo is taken: most starts take none.
    camera->drawScene = [] {
      return drawRoom(ui::Color::rgba255(236, 228, 214), ui::Color::rgba255(150, 110, 80), 0.25);
    };
    os::CaptureDevice::all().push_back(camera);
  }
  // Drawn when the photo library is first used: most starts use none.
  os::PhotoLibrary::seedAssetsOnFirstUse([] {
    const struct {
      ui::Color wall, floor;
      double crackAt;
    } photos[kAlbumPhotos] = {
        {ui::Color::rgba255(225, 235, 225), ui::Color::rgba255(120, 120, 120), 0.2},
        {ui::Color::rgba255(240, 230, 200), ui::Color::rgba255(170, 130, 90), 0.35},
        {ui::Color::rgba255(220, 225, 240), ui::Color::rgba255(90, 100, 110), 0.15},
    };
    std::vector<os::Data> encoded;
    for (const auto& p : photos)
      encoded.push_back(drawRoom(p.wall, p.floor, p.crackAt)->jpegData(0.8));
    return encoded;
  });
}
