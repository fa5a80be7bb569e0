/*
 * Steps a user through explanations by cutting holes in a dark layer and swapping the subviews
 * above it. One of the two addImages forms fills the parallel lists and shows the first step; from
 * then on the button calls tapClickedMaskView, which clears the old step, builds the next one or
 * dismisses the mask. isSingle_ chooses between one item per step and the groups counted in
 * orderArr_, and index_ is the current step in both. The veil is a single layer that stays in
 * place while its path is rebuilt for the step.
 */
#include "ui/widgets/PLGuideMaskView.h"

#include <numeric>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace {
constexpr const char* kNext = "下一步";
constexpr const char* kDone = "我知道了";
}  // namespace

std::shared_ptr<PLGuideMaskView> PLGuideMaskView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto mask = std::make_shared<PLGuideMaskView>(frame);
  // Run once a shared owner exists, because setUp takes a weak reference to the mask for the
  // button's action.
  mask->setUp();
  return mask;
}

PLGuideMaskView::PLGuideMaskView(const ui::Rect&) : ui::View(ui::Screen::main().bounds()) {}

ui::ShapeLayer& PLGuideMaskView::fillLayer() {
  // The mask's own layer owns the fill layer and fillLayer_ only observes it, so later calls find
  // the same one and create another only if it has gone.
  auto layer = fillLayer_.lock();
  if (!layer) {
    layer = ui::ShapeLayer::make();
    layer->setFrame(bounds());
    // With the even-odd rule a point inside the full-screen rectangle and one hole is enclosed
    // twice and stays clear. Where two holes of a step overlap, the count is three and the veil is
    // dark again, so holes shown together should not overlap.
    layer->evenOddFill = true;
    layer->fillColor = ui::Color(0, 0, 0, 0.7);
    this->layer().addSublayer(layer);
    fillLayer_ = layer;
  }
  return *layer;
}

ui::BezierPath PLGuideMaskView::generateOverlayPath() const {
  auto path = ui::BezierPath::rect(bounds());
  path.usesEvenOddFillRule = true;
  return path;
}

ui::BezierPath& PLGuideMaskView::overlayPath() {
  if (!overlayPath_) overlayPath_ = generateOverlayPath();
  return *overlayPath_;
}

void PLGuideMaskView::setUp() {
  index_ = 0;
  isSingle_ = true;
  setBackgroundColor(ui::Color::clear());
  fillLayer().path = overlayPath();
  double w = bounds().width();
  double h = bounds().height();
  nextButton_ = PLButton::createButtonByFrame(
      ui::Rect(0, h / 2, 140.5, 44), ui::Color::clear(), PLColorFromHex("#FFFFFF"),
      ui::Font::named("PingFangSC-Regular", 16), 1, ui::TextAlignment::Center, 0, std::nullopt,
      std::nullopt, std::string(kNext));
  // Only x is centred. On a screen 800 high the button runs from 400 to 444, its top edge on the
  // middle line.
  nextButton_->setCenter({w / 2, nextButton_->center().y});
  nextButton_->layer().setCornerRadius(22);
  nextButton_->setClipsToBounds(true);
  nextButton_->layer().setBorderColor(PLColorFromHex("#FFFFFF"));
  nextButton_->layer().setBorderWidth(1.5);
  std::weak_ptr<PLGuideMaskView> weak = self<PLGuideMaskView>();
  nextButton_->addAction(
      [weak](ui::Control&) {
        if (auto mask = weak.lock()) mask->tapClickedMaskView();
      },
      ui::TouchUpInside);
  addSubview(nextButton_);
}

void PLGuideMaskView::addImage(const ui::ImagePtr& image, const ui::Rect& frame) {
  auto view = std::make_shared<ui::ImageView>(image);
  view->setFrame(frame);
  view->setBackgroundColor(ui::Color::clear());
  addSubview(view);
}

void PLGuideMaskView::addtext(const std::string& text, const ui::Rect& frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setBackgroundColor(PLColorFromHex("#00BA91"));
  label->setFont(ui::Font::named("PingFangSC-Regular", 14));
  label->setNumberOfLines(0);
  label->layer().setCornerRadius(10);
  label->setClipsToBounds(true);
  label->setTextColor(PLColorFromHex("#FFFFFF"));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(text);
  addSubview(label);
}

void PLGuideMaskView::addTransparentPath(const ui::BezierPath& path) {
  // Adds to the holes already in the path, which is how a group shows several at once; refreshMask
  // must run between steps or the old ones stay open.
  overlayPath().append(path);
  fillLayer().path = overlayPath();
  fillLayer().setNeedsDisplay();
}

void PLGuideMaskView::refreshMask() {
  // Resets the stored path only. The layer gets the new one from the next addTransparentPath.
  overlayPath_ = generateOverlayPath();
}

void PLGuideMaskView::addImages(const std::vector<std::string>& images,
                                const std::vector<ui::Rect>& imageFrame,
                                const std::vector<std::string>& texts,
                                const std::vector<ui::Rect>& textFrame,
                                const std::vector<ui::Rect>& transparentRect,
                                GuideBlock withIndexsBlock) {
  OS_ASSERT_MAIN_THREAD();
  guideBlock_ = std::move(withIndexsBlock);
  // It is enough for either the pictures or the texts to match the holes in number: three holes
  // with three texts and no pictures pass. On a mismatch nothing is shown, though the block has
  // been stored already.
  if (images.size() != transparentRect.size() && texts.size() != transparentRect.size()) return;
  isSingle_ = true;
  // Pictures and holes are added to those already held and index_ is not reset, so this expects a
  // mask that has not been filled before.
  for (const auto& name : images) imageArr_.push_back(ui::Image::named(name));
  frameArr_ = imageFrame;
  textArr_ = texts;
  textFrameArr_ = textFrame;
  for (const auto& rect : transparentRect) {
    transparentPaths_.push_back(ui::BezierPath::roundedRect(rect, 0));
  }
  startStep();
}

size_t PLGuideMaskView::stepCount() const {
  // Pictures decide the number of steps when there are some; the texts do so only without them.
  return imageArr_.empty() ? textArr_.size() : imageArr_.size();
}

// Shows the pictures, text and hole of the current step of the one-item-per-step form.
void PLGuideMaskView::startStep() {
  auto i = static_cast<size_t>(index_);
  addImage(i < imageArr_.size() ? imageArr_[i] : nullptr,
           i < frameArr_.size() ? frameArr_[i] : ui::Rect());
  if (i < textArr_.size())
    addtext(textArr_[i], i < textFrameArr_.size() ? textFrameArr_[i] : ui::Rect());
  if (i < transparentPaths_.size()) addTransparentPath(transparentPaths_[i]);
}

void PLGuideMaskView::addImages(const std::vector<std::string>& images,
                                const std::vector<ui::Rect>& imageFrame,
                                const std::vector<std::string>& texts,
                                const std::vector<ui::Rect>& textFrame,
                                const std::vector<ui::Rect>& transparentRect,
                                const std::vector<int64_t>& orderArr, GuideBlock withIndexsBlock) {
  OS_ASSERT_MAIN_THREAD();
  guideBlock_ = std::move(withIndexsBlock);
  int64_t total = std::accumulate(orderArr.begin(), orderArr.end(), int64_t{0});
  // Pictures, frames and holes must be equal in number and the group sizes must add up to it: {2,
  // 1} needs three items and shows items 0 and 1, then item 2. With sizes of zero or more, this
  // keeps the unchecked indexing below and in tapClickedMaskView within the lists.
  if (imageFrame.size() != images.size() || transparentRect.size() != images.size() ||
      total != static_cast<int64_t>(images.size()) || orderArr.empty()) {
    return;
  }
  isSingle_ = false;
  orderArr_ = orderArr;
  for (const auto& name : images) imageArr_.push_back(ui::Image::named(name));
  frameArr_ = imageFrame;
  textArr_ = texts;
  textFrameArr_ = textFrame;
  for (const auto& rect : transparentRect) {
    transparentPaths_.push_back(ui::BezierPath::roundedRect(rect, 0));
  }
  shownItems_ = 0;
  for (int64_t e = 0; e < orderArr_[0]; ++e) {
    auto item = static_cast<size_t>(e);
    addImage(imageArr_[item], frameArr_[item]);
    addTransparentPath(transparentPaths_[item]);
  }
  if (!textArr_.empty() && !textFrameArr_.empty()) addtext(textArr_[0], textFrameArr_[0]);
}

void PLGuideMaskView::tapClickedMaskView() {
  OS_ASSERT_MAIN_THREAD();
  ++index_;
  size_t steps = isSingle_ ? stepCount() : orderArr_.size();
  // With two steps the first tap makes index_ 1, shows the last step and changes the button's
  // title; the second makes it 2 and dismisses. A mask without items is dismissed by the first
  // tap.
  if (static_cast<size_t>(index_) >= steps) {
    shownItems_ = 0;
    dismissMaskView();
    return;
  }
  refreshMask();
  // A copy: removing a view drops the mask's reference to it.
  auto views = subviews();
  for (const auto& view : views) view->removeFromSuperview();
  // The loop above took the button out too; nextButton_ kept it alive, and without this line there
  // would be nothing left to tap.
  addSubview(nextButton_);
  if (static_cast<size_t>(index_) + 1 == steps) nextButton_->setTitle(std::string(kDone));
  if (isSingle_) {
    startStep();
    return;
  }
  auto k = static_cast<size_t>(index_);
  // Skips the group just left, so shownItems_ is the first item of this one. For {2, 1, 3} the
  // second tap takes it from 2 to 3 and shows items 3 to 5.
  shownItems_ += orderArr_[k - 1];
  for (int64_t e = shownItems_; e < shownItems_ + orderArr_[k]; ++e) {
    auto item = static_cast<size_t>(e);
    addTransparentPath(transparentPaths_[item]);
    addImage(imageArr_[item], frameArr_[item]);
  }
  // A group without a text shows none.
  if (k < textArr_.size() && k < textFrameArr_.size()) addtext(textArr_[k], textFrameArr_[k]);
}

void PLGuideMaskView::showMaskViewInView(ui::View* view) {
  OS_ASSERT_MAIN_THREAD();
  // Made transparent before it is attached, so the fade starts from nothing. Without a host the
  // mask stays like this and unattached.
  setAlpha(0);
  ui::View* host = view ? view : ui::Application::shared().keyWindow();
  if (!host) return;
  host->addSubview(self<PLGuideMaskView>());
  ui::View::animate(kFadeDuration, [this] { setAlpha(1); });
}

void PLGuideMaskView::dismissMaskView() {
  OS_ASSERT_MAIN_THREAD();
  // Called before the fade begins, and also when the owner dismisses the mask before the last
  // step.
  if (guideBlock_) guideBlock_(1);
  // Held by the completion so that the mask outlives the fade even if its owner lets go of it
  // meanwhile.
  auto keep = self<PLGuideMaskView>();
  ui::View::animate(
      kFadeDuration, [this] { setAlpha(0); }, [keep](bool) { keep->removeFromSuperview(); });
}
