#pragma once
// QR codes (ISO/IEC 18004, error correction level M) of texts, drawn with sharp modules.
// Main thread (drawing); generation alone is safe on any thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"

namespace PLString {

// A generated QR image: one point per module, a quiet zone of one module on each side included.
struct QRImage {
  int width = 0;           // modules across, quiet zone included
  std::vector<bool> dark;  // row by row, top row first
  bool isDark(int x, int y) const { return dark[static_cast<size_t>(y) * width + x]; }
};

// The QR code of the text's UTF-8 bytes; nullopt when the text cannot be encoded.
std::optional<QRImage> generateQRCode(const std::string& text);
// The QR code drawn `size.width` wide (the height is not used).
std::shared_ptr<ui::Image> getQRCode(const std::string& text, ui::Size size);
// The QR image enlarged without interpolation to `side` (grey levels, scale 1).
std::shared_ptr<ui::Image> createNonInterpolatedUIImageFormCIImage(const QRImage& qr, double side);

}  // namespace PLString
