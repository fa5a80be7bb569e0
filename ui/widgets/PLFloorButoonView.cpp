/*
 * Builds a scrolling column of buttons over a sliding marker and keeps their colours in line with
 * the current step. A button's tag is its step index, and comparing its title with titleArray_ is
 * how the code learns that a step has a choice; no separate flag is kept. A tap goes through
 * btnClick, which filters it, tells the owner and starts the animation, and the animation ends in
 * setSelectType, where selectType_ changes. The marker's position is kept apart from selectType_,
 * so the two have to be moved together.
 */
#include "ui/widgets/PLFloorButoonView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"

namespace {

ui::ImagePtr imageAt(const std::vector<std::string>& names, int64_t index) {
  // Some owners pass fewer icons than steps: those steps show none.
  if (index < 0 || index >= static_cast<int64_t>(names.size())) return nullptr;
  return ui::Image::named(names[static_cast<size_t>(index)]);
}

}  // namespace

std::shared_ptr<PLFloorButoonView> PLFloorButoonView::make(const ui::Rect& frame,
                                                           std::vector<std::string> titleArray,
                                                           std::vector<std::string> whiteImgArray,
                                                           std::vector<std::string> greyImgArray,
                                                           std::vector<std::string> blackImgArray,
                                                           std::string animationImage,
                                                           SelectBlock buttonSelectTag) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLFloorButoonView>(frame);
  view->titleArray_ = std::move(titleArray);
  view->whiteImgArray_ = std::move(whiteImgArray);
  view->greyImgArray_ = std::move(greyImgArray);
  view->blackImgArray_ = std::move(blackImgArray);
  view->animationImgStr_ = std::move(animationImage);
  view->selectBolock_ = std::move(buttonSelectTag);
  // Five steps at 96 and six at 80 both come to 480 in height. Has to be set before setupUI, which
  // sizes the content, the marker and the buttons from it.
  view->btnHeight_ = view->titleArray_.size() <= 5 ? 96 : 80;
  // Called here and not in the constructor: the button actions take a weak reference to the view,
  // which needs a shared owner to exist first.
  view->setupUI();
  return view;
}

PLFloorButoonView::PLFloorButoonView(const ui::Rect& frame) : ui::View(frame) {}

ui::ImageView& PLFloorButoonView::animationImgView() {
  if (!animationImgView_) {
    animationImgView_ =
        std::make_shared<ui::ImageView>(ui::Image::named("online_selectbackground"));
    animationImgView_->setFrame(ui::Rect(0, 0, bounds().width(), btnHeight_));
  }
  return *animationImgView_;
}

void PLFloorButoonView::setupUI() {
  backgroundView_ = std::make_shared<ui::ScrollView>(bounds());
  backgroundView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  addSubview(backgroundView_);
  backgroundView_->setContentSize(
      ui::Size{bounds().width(), btnHeight_ * static_cast<double>(titleArray_.size())});
  animationImgView();
  // Added before the buttons so that it lies behind their icons and titles; the buttons have a
  // clear background and let it show through.
  backgroundView_->addSubview(animationImgView_);
  for (size_t i = 0; i < titleArray_.size(); ++i) createButtonWithIndex(i);
}

void PLFloorButoonView::createButtonWithIndex(size_t index) {
  double width = bounds().width();
  double top = btnHeight_ * static_cast<double>(index);
  auto button = PLButton::createButtonByFrame(
      ui::Rect(0, top, width, btnHeight_ - 0.5), ui::Color::clear(), PLColorFromHex("#C8C8C8"),
      ui::Font::named("PingFangSC-Regular", 14), 2, ui::TextAlignment::Center,
      static_cast<int64_t>(index),
      index < whiteImgArray_.size() ? std::optional<std::string>(whiteImgArray_[index])
                                    : std::nullopt,
      std::nullopt, titleArray_[index]);
  button->setAdjustsImageWhenHighlighted(false);
  // Laid out first: the insets are measured on the image's and the title's laid-out sizes.
  button->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*button, 0, 2);
  // Weak because the view owns the button and the button owns this action; a strong reference
  // would keep both alive for good.
  std::weak_ptr<PLFloorButoonView> weak = self<PLFloorButoonView>();
  button->addAction(
      [weak](ui::Control& control) {
        if (auto view = weak.lock()) view->btnClick(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  backgroundView_->addSubview(button);
  auto separator = std::make_shared<ui::View>(ui::Rect(0, top + btnHeight_ - 0.5, width, 0.5));
  separator->setBackgroundColor(PLColorFromHex("#E6E6E6"));
  separator->setAlpha(0.5);
  backgroundView_->addSubview(separator);
  buttonArray_.push_back(button);
}

void PLFloorButoonView::setSelectType(int64_t selectType) {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& button : buttonArray_) {
    int64_t k = button->tag();
    std::string title = button->titleForState(ui::StateNormal).value_or("");
    // A title that differs from the step's own counts as a choice, so steps after the current one
    // can be black too. With step 1 current and a choice written only on step 3 of four, the
    // colours are black, white, grey, black. Writing a title does not recolour by itself; that
    // happens on the next call.
    bool chosen = k >= 0 && k < static_cast<int64_t>(titleArray_.size()) &&
                  title != titleArray_[static_cast<size_t>(k)];
    if (k == selectType) {
      button->setTitleColor(PLColorFromHex("#FFFFFF"), ui::StateNormal);
      button->setImage(imageAt(whiteImgArray_, k), ui::StateNormal);
    } else if (k < selectType || chosen) {
      button->setTitleColor(PLColorFromHex("#000000"), ui::StateNormal);
      button->setImage(imageAt(blackImgArray_, k), ui::StateNormal);
    } else {
      button->setTitleColor(PLColorFromHex("#C8C8C8"), ui::StateNormal);
      button->setImage(imageAt(greyImgArray_, k), ui::StateNormal);
    }
  }
  selectType_ = selectType;
}

void PLFloorButoonView::setSelectFromIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  auto& marker = animationImgView();
  ui::Rect frame = marker.frame();
  frame.origin.y = btnHeight_ * static_cast<double>(index);
  marker.setFrame(frame);
  setSelectType(index);
}

void PLFloorButoonView::operateAnimationWithTag(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  auto marker = animationImgView_;
  double width = bounds().width();
  std::weak_ptr<PLFloorButoonView> weak = self<PLFloorButoonView>();
  ui::View::animate(
      kMoveDuration,
      [marker, width] {
        ui::Rect frame = marker->frame();
        frame.origin.x += width;
        marker->setFrame(frame);
      },
      [weak, marker, width, tag](bool) {
        auto view = weak.lock();
        if (!view) return;
        ui::Rect frame = marker->frame();
        // The move is relative, so the marker must stand on selectType_ when this runs, and
        // setSelectType(tag) must come after it. At height 96, going from step 1 to step 3 adds
        // 192. The jump happens while the marker is outside the column: it left on the right and
        // comes back in from the left.
        frame.origin.y += view->btnHeight_ * static_cast<double>(tag - view->selectType_);
        frame.origin.x = -width;
        marker->setFrame(frame);
        ui::View::animate(kMoveDuration, [marker, width] {
          ui::Rect slid = marker->frame();
          slid.origin.x += width;
          marker->setFrame(slid);
        });
        view->setSelectType(tag);
      });
}

void PLFloorButoonView::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  int64_t k = button.tag();
  if (k == selectType_) return;
  bool chosen =
      k >= 0 && k < static_cast<int64_t>(titleArray_.size()) &&
      button.titleForState(ui::StateNormal).value_or("") != titleArray_[static_cast<size_t>(k)];
  // A later step opens only once it has a choice.
  if (k > selectType_ && !chosen) return;
  // The owner is told before the animation begins, so selectType() read inside the block still
  // gives the step being left. A tap on the current step or on a later one without a choice does
  // not get this far.
  if (selectBolock_) selectBolock_(k, *this);
  operateAnimationWithTag(k);
}
