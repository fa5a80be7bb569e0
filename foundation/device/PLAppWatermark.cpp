/*
 * Turns a text into a tilted pattern repeated over the main window. A call measures and draws the
 * text as an image, draws that image turned into one tile, and sets the tile as the overlay's
 * pattern colour. Only the overlay view is kept between calls; the images are made anew.
 */
#include "foundation/device/PLAppWatermark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

// The one overlay of the process.
struct Overlay {
  // Empty until the first call that finds a main window.
  std::shared_ptr<ui::View> view;
};

}  // namespace

void PLAppWatermark::addWatermark(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  PLWatermarkModel model;
  // Without a text the model's default text stays in use.
  if (text) model.text = *text;
  addWatermarkWithModel(model);
}

void PLAppWatermark::addWatermarkWithModel(const PLWatermarkModel& model) {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().mainWindow();
  if (!window) return;
  // A reference, so the view made below is stored in the singleton itself.
  auto& overlay = os::Singleton<Overlay>::get().view;
  if (!overlay) overlay = std::make_shared<ui::View>();
  // The size is taken over at each call, so a resized window needs a new call.
  overlay->setFrame(window->bounds());
  // Added again, an overlay already in the window moves to the top.
  window->addSubview(overlay);
  overlay->setUserInteractionEnabled(false);
  auto text = watemarkWithModel(model);
  // An empty text yields no image; the clear colour then removes the previous pattern.
  overlay->setBackgroundColor(text ? ui::Color::withPatternImage(rotatedImage(*text, model))
                                   : ui::Color::clear());
}

std::shared_ptr<ui::Image> PLAppWatermark::watemarkWithModel(const PLWatermarkModel& model) {
  OS_ASSERT_MAIN_THREAD();
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(model.fontSize);
  attributes.foregroundColor = model.fontColor;
  attributes.kern = model.fontKerning;
  const ui::Size measured =
      ui::boundingRect(model.text, {ui::kGreatestFiniteMagnitude, ui::kGreatestFiniteMagnitude}, 0,
                       attributes)
          .size;
  // Rounded up so the edge isn't cut: 41.2 becomes 42.
  const ui::Size size{std::ceil(measured.width), std::ceil(measured.height)};
  if (size.width <= 0 || size.height <= 0) return nullptr;
  ui::GraphicsContext ctx(size, false, ui::Screen::main().scale());
  ctx.drawText(ui::AttributedString(model.text, attributes), ui::Rect({0, 0}, size),
               *attributes.font, model.fontColor);
  return ctx.takeImage();
}

std::shared_ptr<ui::Image> PLAppWatermark::rotatedImage(const ui::Image& image,
                                                        const PLWatermarkModel& model) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  // A screen 390 wide with 3 columns gives tiles 130 wide; the lower bound of 1 prevents a
  // division by zero.
  const ui::Size tile{screen.width() / static_cast<double>(std::max<int64_t>(model.columns, 1)),
                      screen.height() / static_cast<double>(std::max<int64_t>(model.rows, 1))};
  ui::GraphicsContext ctx(tile, false, ui::Screen::main().scale());
  // The origin moves to the centre before the turn; in reverse order the shift itself would be
  // turned and the text would leave the centre.
  ctx.translate(tile.width / 2, tile.height / 2);
  ctx.rotate(model.rotatingAngle * std::numbers::pi / 180);
  const ui::Size text = image.size();
  // Starting at minus half the size centres the image on that origin: 40 by 12 is drawn from (-20,
  // -6).
  ctx.drawImage(image, ui::Rect(-text.width / 2, -text.height / 2, text.width, text.height));
  return ctx.takeImage();
}
