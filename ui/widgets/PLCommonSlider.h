#pragma once
// A slide-to-verify track: the user drags the thumb from the left end to the right end, a fill
// follows it and a hint text (with a shine over it) sits on the track. The position, 0 to 1, goes
// to the delegate while the finger moves and when it lifts; the owner decides what the end means
// and whether the thumb slides back on release (thumbBack). Make it with std::make_shared. Main
// thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "ui/widgets/PLSlideShadowAnimation.h"

class PLCommonSlider;

// Both messages are optional: the defaults do nothing.
class PLCommonSliderDelegate {
 public:
  virtual ~PLCommonSliderDelegate() = default;
  // While a drag moves the thumb.
  virtual void sliderValueChanging(PLCommonSlider& slider) { (void)slider; }
  // When the finger lifts, before the thumb slides back.
  virtual void sliderEndValueChanged(PLCommonSlider& slider) { (void)slider; }
};

class PLCommonSlider : public ui::View {
 public:
  PLCommonSlider() : PLCommonSlider(ui::Rect()) {}
  explicit PLCommonSlider(const ui::Rect& frame);

  // The hint; the first one puts the label between the fill and the thumb.
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  const ui::Font& font() const { return font_; }
  void setFont(const ui::Font& font);

  // Values below 1 move the thumb to the start, 1 and above to the end. Animated over 0.5 s,
  // the completion gets the animation's finished flag; not animated, it is not called.
  void setSliderValue(double value, bool animated);
  void setSliderValue(double value, bool animated, std::function<void(bool)> completion);

  void setColorForBackgroud(ui::Color background, ui::Color foreground, ui::Color thumb,
                            ui::Color border, ui::Color textColor);
  // The thumb takes the image's size and goes back to the start.
  void setThumbImage(ui::ImagePtr image);
  // The first image while sliding, the second once the thumb is within half its width of the end.
  void setThumbBeginImage(ui::ImagePtr beginImage, ui::ImagePtr finishImage);
  // While hidden, drags and taps act on the slider itself.
  void setThumbHidden(bool hidden);
  bool thumbHidden() const { return thumbHidden_; }
  // The first removes the corner radius and clipping (slider and thumb), the second the border.
  void removeRoundCorners(bool removeRoundCorners, bool removeBorder);

  // 0 to 1, set by every move of the thumb.
  double value() const { return value_; }
  // On release the thumb slides back to the start; when cleared, a move or release sends it to
  // the end instead.
  bool thumbBack() const { return thumbBack_; }
  void setThumbBack(bool back) { thumbBack_ = back; }
  ui::ImagePtr thumbImage() const { return thumbImage_; }
  ui::ImagePtr finishImage() const { return finishImage_; }
  void setDelegate(std::weak_ptr<PLCommonSliderDelegate> d) { delegate_ = std::move(d); }

  ui::ImageView& thumbImageView() const { return *thumbImageView_; }
  ui::View& foregroundView() const { return *foregroundView_; }
  // The view a drag must start on: the thumb, or the slider while the thumb is hidden.
  ui::View& touchView() const { return *touchView_; }
  ui::Label& label() const { return *label_; }
  // The shine over the hint; owners start and stop it.
  PLSlideShadowAnimation& shadowAnimation() const { return *shadowAnimation_; }

  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
  void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
  void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;

 private:
  void setupUI();
  // Puts the thumb's centre at x (within the track) and the fill's right edge there.
  void fillForeGroundViewWithPoint(ui::Point point);
  double thumbWidth() const;
  // Whether the touch started on the touch view (or a view inside it).
  bool startedOnTouchView(const ui::Touch& touch) const;

  std::shared_ptr<ui::ImageView> thumbImageView_;
  std::shared_ptr<ui::View> foregroundView_;
  ui::View* touchView_ = nullptr;
  bool thumbHidden_ = false;
  bool thumbBack_ = true;
  double value_ = 0;
  std::string text_;
  ui::Font font_ = ui::Font::systemFont(16);
  ui::ImagePtr thumbImage_;
  ui::ImagePtr finishImage_;
  std::shared_ptr<ui::Label> label_;
  bool labelAdded_ = false;
  std::shared_ptr<PLSlideShadowAnimation> shadowAnimation_;
  std::weak_ptr<PLCommonSliderDelegate> delegate_;
};
