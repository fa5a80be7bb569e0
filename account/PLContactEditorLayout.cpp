/*
 * Lays out the shared top of a contact editing screen in one pass, from the width its root has at
 * that moment, and hands back the views the caller needs later. Nothing here recomputes those
 * frames, so the root must have its width before build() runs. The controller supplies a content
 * view that each layout pass keeps below the top safe area, and two free functions make the
 * matching green button.
 */
#include "account/PLContactEditorLayout.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

PLContactEditorLayout PLContactEditorLayout::build(ui::View& root, const Options& options) {
  const double w = root.bounds().width();
  PLContactEditorLayout out;
  auto header = std::make_shared<ui::ImageView>(ui::Rect(0, 0, w, w * options.headerRatio));
  header->setImage(ui::Image::named(options.headerImage));
  root.addSubview(header);

  out.tipEmalLab = std::make_shared<ui::Label>();
  out.tipEmalLab->setTextColor(ui::Color::whiteColor());
  out.tipEmalLab->setFont(PLSemiboldFont(14));
  out.tipEmalLab->setText(options.tip);
  // Measured after font and text are set, because the height depends on both. The hint is then
  // placed 5 below this label's bottom edge.
  const ui::Size tip = out.tipEmalLab->sizeThatFits({w - 30, 100});
  out.tipEmalLab->setFrame(ui::Rect(15, 6, w - 30, tip.height));
  header->addSubview(out.tipEmalLab);

  auto hint = std::make_shared<ui::Label>();
  hint->setTextColor(ui::Color::whiteColor());
  hint->setFont(PLRegularFont(12));
  hint->setNumberOfLines(options.hintLines);
  hint->setText(options.hint);
  const ui::Size hintSize = hint->sizeThatFits({w - 30, 100});
  hint->setFrame(ui::Rect(15, out.tipEmalLab->frame().maxY() + 5, w - 30, hintSize.height));
  header->addSubview(hint);

  // The input row, centred on its icon.
  const double iconTop = header->frame().maxY() + 17;
  auto icon = std::make_shared<ui::ImageView>(ui::Rect(15, iconTop, 11, 15.5));
  icon->setImage(ui::Image::named("login_phone"));
  root.addSubview(icon);
  auto divider = std::make_shared<ui::View>(ui::Rect(icon->frame().maxX() + 10, iconTop, 1, 15.5));
  divider->setBackgroundColor(PLRGBColor(230, 230, 230));
  root.addSubview(divider);
  const double fieldX = divider->frame().maxX() + 10;
  // With a header 150 high, iconTop is 167 and midY 174.75, so the field runs from 164.75 to
  // 184.75 and the bottom line sits at 199.75.
  const double midY = iconTop + 15.5 / 2;
  out.inputEmailText =
      std::make_shared<PLTintTextField>(ui::Rect(fieldX, midY - 10, w - 15 - fieldX, 20));
  out.inputEmailText->setKeyboardType(options.keyboard);
  out.inputEmailText->setFont(PLRegularFont(14));
  out.inputEmailText->setPlaceholder(options.placeholder);
  root.addSubview(out.inputEmailText);

  out.clearButton = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  // At a width of 375 the button covers 335 to 375 while the field ends at 360. Added after the
  // field, it lies on top and takes the touches where they overlap.
  out.clearButton->setFrame(ui::Rect(w - 40, midY - 20, 40, 40));
  out.clearButton->setImage(ui::Image::named("login_clean"), ui::StateNormal);
  out.clearButton->setHidden(true);
  root.addSubview(out.clearButton);

  out.botomLine =
      std::make_shared<ui::View>(ui::Rect(15, out.inputEmailText->frame().maxY() + 15, w - 30, 1));
  out.botomLine->setBackgroundColor(PLLightGrayBackgroundColor());
  root.addSubview(out.botomLine);
  return out;
}

void PLContactEditorViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  // Starts with the view's full bounds, so a subclass can read a width from content() before the
  // first layout pass.
  content_ = std::make_shared<ui::View>(view()->bounds());
  view()->addSubview(content_);
}

void PLContactEditorViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  if (!content_) return;
  const ui::Rect b = view()->bounds();
  const double top = view()->safeAreaInsets().top;
  // The clamp keeps the height from going negative when the inset exceeds the view; normally 812
  // high with a top inset of 88 leaves 724.
  content_->setFrame(ui::Rect(0, top, b.width(), std::max(0.0, b.height() - top)));
}

void PLContactEditorViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

ui::ImagePtr PLGreenButtonBackgroundImage() {
  auto image = ui::Image::named("house_updata_gn");
  return image ? image->resizable(ui::EdgeInsets{15, 50, 15, 50}, ui::ImageResizingMode::Stretch)
               : nullptr;
}

std::shared_ptr<ui::Button> PLGreenMainButton(const std::string& title, const ui::Rect& frame,
                                              std::function<void()> action) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title);
  button->setTitleColor(ui::Color::whiteColor());
  button->titleLabel().setFont(PLRegularFont(16));
  button->setBackgroundImage(PLGreenButtonBackgroundImage());
  // Half of a 44-high frame, which gives fully round ends; the radius does not follow other
  // heights. Clipping is what cuts the background image to these corners.
  button->layer().setCornerRadius(22);
  button->setClipsToBounds(true);
  // The button keeps the action and its captures, so a caller that owns the button should capture
  // itself weakly. The action must not be empty: calling an empty std::function throws.
  button->addAction([action = std::move(action)](ui::Control&) { action(); }, ui::TouchUpInside);
  return button;
}
