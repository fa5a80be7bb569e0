/*
 * Draws a grid of choice buttons on a sheet that slides up from the bottom edge, and reports the
 * picked title and tag through a callback. showInView records the earlier choice, lets contentView
 * build the sheet, and adds it to the host view beside the dimmed layer. btnClick moves the
 * highlight, calls the callback and closes, while a tap on the layer goes straight to disMissView.
 * A tag is 10 plus the position in options, and btnArray_ keeps the same order, so a tag leads
 * back to its button.
 */
#include "inspection/house/PLDeliveryKeysPopView.h"

#include <utility>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kKeysSheetHeight = 300;
constexpr double kKeysDuration = 0.3;
}  // namespace

const std::vector<std::string>& PLDeliveryKeysPopView::options() {
  static const std::vector<std::string> rows = {"无",   "一把", "两把", "三把", "四把", "五把",
                                                "六把", "七把", "八把", "九把", "十把"};
  return rows;
}

PLDeliveryKeysPopView::PLDeliveryKeysPopView(const ui::Rect& frame, Result result)
    : ui::View(frame), result_(std::move(result)) {
  setBackgroundColor(ui::Color(0, 0, 0, 0.65));
}

void PLDeliveryKeysPopView::drawSelected(ui::Button& button, bool selected) {
  button.layer().setBorderColor(PLColorFromHex(selected ? "#00BA91" : "#F0F0F0"));
  button.setBackgroundColor(selected ? PLColorFromHex("#00BA91").withAlpha(0.09)
                                     : PLColorFromHex("#FFFFFF"));
}

const std::shared_ptr<ui::View>& PLDeliveryKeysPopView::contentView() {
  if (contentView_) return contentView_;
  const double width = PLScreenWidth();
  contentView_ = std::make_shared<ui::View>(ui::Rect(0, PLScreenHeight(), width, kKeysSheetHeight));
  contentView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto title = std::make_shared<ui::Label>(ui::Rect((width - 150) / 2, 20, 150, 25));
  title->setText("选择钥匙留底数量");
  title->setFont(PLFontNamed("PingFangSC-Semibold", 18));
  title->setTextColor(PLColorFromHex("#000000"));
  title->setTextAlignment(ui::TextAlignment::Center);
  contentView_->addSubview(title);
  // At a width of 375 b is 105.5, so the columns start at 15, 135.5 and 256, and the last one ends
  // at 361.5.
  const double b = (width - 58.5) / 3;
  std::weak_ptr<PLDeliveryKeysPopView> weak = weakSelf<PLDeliveryKeysPopView>();
  // Rows start at y 65 and are 55 apart, so the eleven options fill four rows that end at 270 of
  // the sheet's 300. A thirteenth option would start at 285 and run over the edge.
  for (std::size_t i = 0; i < options().size(); ++i) {
    auto button = std::make_shared<ui::Button>(
        ui::ButtonType::Custom,
        ui::Rect(15 + static_cast<double>(i % 3) * (b + 15),
                 title->frame().maxY() + 20 + static_cast<double>(i / 3) * 55, b, 40));
    button->setTitle(options()[i], ui::StateNormal);
    button->setTitleColor(PLColorFromHex("#666666"), ui::StateNormal);
    button->titleLabel().setFont(PLRegularFont(14));
    button->layer().setCornerRadius(20);
    button->layer().setBorderWidth(1);
    button->setTag(static_cast<long>(10 + i));
    drawSelected(*button, button->tag() == lastIndex_);
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    contentView_->addSubview(button);
    btnArray_.push_back(button);
  }
  return contentView_;
}

void PLDeliveryKeysPopView::showInView(ui::View* view, std::int64_t lastIndex) {
  if (!view) return;
  // Must come before contentView(), which reads lastIndex_ while it draws the buttons.
  lastIndex_ = lastIndex;
  std::weak_ptr<PLDeliveryKeysPopView> weak = weakSelf<PLDeliveryKeysPopView>();
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->disMissView();
  }));
  view->addSubview(self<ui::View>());
  // The sheet is a sibling above the layer, not its child, so taps on it do not reach the closing
  // gesture and it does not fade with the layer.
  auto sheet = contentView();
  view->addSubview(sheet);
  const double height = PLScreenHeight();
  ui::View::animate(kKeysDuration, [sheet, height] {
    auto frame = sheet->frame();
    frame.origin.y = height - kKeysSheetHeight;
    sheet->setFrame(frame);
  });
}

void PLDeliveryKeysPopView::btnClick(ui::Button& button) {
  drawSelected(button, true);
  // Zero stands for no earlier choice. Tag 13 gives index 3; a value from 1 to 9 would wrap to a
  // huge index and fail the size check.
  if (lastIndex_ > 0 && lastIndex_ != button.tag()) {
    const auto previous = static_cast<std::size_t>(lastIndex_ - 10);
    if (previous < btnArray_.size()) drawSelected(*btnArray_[previous], false);
  }
  lastIndex_ = button.tag();
  // Copies: closing the sheet releases the button.
  const std::string title = button.currentTitle().value_or("");
  const auto tag = lastIndex_;
  if (result_) result_(title, tag);
  disMissView();
}

void PLDeliveryKeysPopView::disMissView() {
  // The strong reference keeps this view alive until the animation ends, even if its owner lets go
  // of it meanwhile. contentView_ is read directly because the accessor would build a missing
  // sheet.
  auto self = this->self<PLDeliveryKeysPopView>();
  auto sheet = contentView_;
  const double height = PLScreenHeight();
  ui::View::animate(
      kKeysDuration,
      [self, sheet, height] {
        self->setAlpha(0);
        if (sheet) {
          auto frame = sheet->frame();
          frame.origin.y = height;
          sheet->setFrame(frame);
        }
      },
      [self, sheet](bool) {
        if (sheet) sheet->removeFromSuperview();
        self->removeFromSuperview();
        self->btnArray_.clear();
      });
}
