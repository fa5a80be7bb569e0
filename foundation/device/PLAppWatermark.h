#pragma once
// The faint, slanted text repeated over every screen. PLAppWatermark lays one transparent overlay
// over the application's main window, which lets every touch through, and fills it with a tile
// made from a PLWatermarkModel. The overlay is made on first use and kept for the process; each
// call replaces its pattern and brings it to the top of the window again. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

class PLWatermarkModel final {
 public:
  std::string text = "这是水印";
  ui::Color fontColor = ui::Color::redColor().withAlpha(0.5);
  double fontSize = 10;
  double fontKerning = 3;      // points between characters
  double rotatingAngle = -45;  // degrees; negative turns the text to rise to the right
  int64_t rows = 3;
  int64_t columns = 3;
};

class PLAppWatermark final {
 public:
  // A model with its defaults and the text when one is given, then addWatermarkWithModel.
  static void addWatermark(const std::optional<std::string>& text);
  // Lays or renews the overlay. Without a main window nothing happens.
  static void addWatermarkWithModel(const PLWatermarkModel& model);
  // The text alone on a transparent canvas of its whole-point size (screen scale).
  static std::shared_ptr<ui::Image> watemarkWithModel(const PLWatermarkModel& model);
  // One tile of the pattern: the screen divided into columns and rows, the text image turned by
  // the model's angle about the tile's centre and cut at its edges. Rows and columns below 1 count
  // as 1.
  static std::shared_ptr<ui::Image> rotatedImage(const ui::Image& image,
                                                 const PLWatermarkModel& model);
};
