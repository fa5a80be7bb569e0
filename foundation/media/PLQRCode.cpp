/*
 * Turns text into a grid of dark and light modules with libqrencode, then paints that grid into an
 * RGBA bitmap. The grid is a plain value that owns its modules, so generating and drawing can be
 * done apart; getQRCode chains the two and passes on a failed encoding as nullptr.
 */
#include "foundation/media/PLQRCode.h"
#include "platform/os/MainQueue.h"

#include <qrencode.h>

#include <cmath>

namespace PLString {

namespace {
constexpr int kQuietZone = 1;
}

std::optional<QRImage> generateQRCode(const std::string& text) {
  // The length is passed explicitly, so a NUL inside the text does not cut it short; version 0
  // lets the library choose the symbol size.
  QRcode* code =
      QRcode_encodeData(static_cast<int>(text.size()),
                        reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M);
  if (!code) return std::nullopt;
  QRImage qr;
  qr.width = code->width + 2 * kQuietZone;
  // Everything starts light, so the loop fills only the inner modules and the border stays as
  // quiet zone: 21 modules give a width of 23.
  qr.dark.assign(static_cast<size_t>(qr.width) * qr.width, false);
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      qr.dark[static_cast<size_t>(y + kQuietZone) * qr.width + x + kQuietZone] =
          (code->data[static_cast<size_t>(y) * code->width + x] & 1) != 0;
  // The library allocated the code, so it is freed here, after its modules have been copied.
  QRcode_free(code);
  return qr;
}

std::shared_ptr<ui::Image> getQRCode(const std::string& text, ui::Size size) {
  OS_ASSERT_MAIN_THREAD();
  auto qr = generateQRCode(text);
  if (!qr) return nullptr;
  return createNonInterpolatedUIImageFormCIImage(*qr, size.width);
}

std::shared_ptr<ui::Image> createNonInterpolatedUIImageFormCIImage(const QRImage& qr, double side) {
  OS_ASSERT_MAIN_THREAD();
  if (qr.width <= 0 || side <= 0) return nullptr;
  // Pixels per module, possibly fractional: side 230 over 23 modules gives 10, so pixels 0 to 9
  // show module 0.
  const double r = side / qr.width;
  const int pixels = static_cast<int>(std::lround(qr.width * r));
  std::vector<std::uint8_t> rgba(static_cast<size_t>(pixels) * pixels * 4);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      // Nearest neighbour: every pixel takes the grey of the module under it.
      const int mx = std::min(qr.width - 1, static_cast<int>(x / r));
      const int my = std::min(qr.width - 1, static_cast<int>(y / r));
      const std::uint8_t grey = qr.isDark(mx, my) ? 0 : 255;
      std::uint8_t* p = &rgba[(static_cast<size_t>(y) * pixels + x) * 4];
      p[0] = p[1] = p[2] = grey;
      p[3] = 255;
    }
  return std::make_shared<ui::Image>(pixels, pixels, 1.0, std::move(rgba));
}

}  // namespace PLString
