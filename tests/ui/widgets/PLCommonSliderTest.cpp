#include "ui/widgets/PLCommonSlider.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/ui/Animation.h"
#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct Report {
  bool end;
  double value;
  double thumbX;
};

struct RecordingDelegate : PLCommonSliderDelegate {
  void sliderValueChanging(PLCommonSlider& slider) override {
    reports.push_back({false, slider.value(), slider.thumbImageView().frame().x()});
    if (acceptAtEnd && slider.value() == 1) slider.setThumbBack(false);
  }
  void sliderEndValueChanged(PLCommonSlider& slider) override {
    reports.push_back({true, slider.value(), slider.thumbImageView().frame().x()});
  }
  std::vector<Report> reports;
  // As the owners do: at the end the thumb stays there.
  bool acceptAtEnd = false;
  std::vector<Report> ends() const {
    std::vector<Report> out;
    for (const auto& r : reports)
      if (r.end) out.push_back(r);
    return out;
  }
};

// A 300 x 40 slider with the 40-point thumb of no image.
struct SliderScene : WidgetScene {
  SliderScene() {
    slider->setDelegate(delegate);
    slider->setText("按住滑块滑动到最右边");
    show(slider);
  }
  ui::Point at(double x) { return slider->convertPointTo({x, 20}, nullptr); }
  // A finger put on the thumb's centre and moved to x on the track, still down.
  std::shared_ptr<ui::Touch> dragThumbTo(double x, int steps = 10) {
    const ui::Rect thumb = slider->thumbImageView().frame();
    return h.drag(at(thumb.center().x), at(x), 0.3, steps, false);
  }
  ui::Rect thumb() { return slider->thumbImageView().frame(); }
  double fillWidth() { return slider->foregroundView().frame().width(); }

  std::shared_ptr<PLCommonSlider> slider =
      std::make_shared<PLCommonSlider>(ui::Rect(20, 300, 300, 40));
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST(PLCommonSlider, TheThumbCentreFollowsTheFingerAndTheValueReachesOneNearTheEnd) {
  struct Case {
    double x;
    int steps;
    double value;
    ui::Rect thumb;
    double fill;
  };
  const Case cases[] = {
      {150, 10, (150.0 + 20) / 300, {130, 0, 40, 40}, 150},
      {280, 10, 1, {260, 0, 40, 40}, 280},
      // One move from the start to past the end: the thumb stops at the end of the track.
      {360, 1, 1, {260, 0, 40, 40}, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SliderScene s;
    auto touch = s.dragThumbTo(c.x, c.steps);
    EXPECT_NEAR(s.slider->value(), c.value, 1e-9);
    EXPECT_EQ(s.thumb(), c.thumb);
    EXPECT_DOUBLE_EQ(s.fillWidth(), c.fill);
    ASSERT_FALSE(s.delegate->reports.empty());
    EXPECT_FALSE(s.delegate->reports.back().end);
    EXPECT_NEAR(s.delegate->reports.back().value, c.value, 1e-9);
    s.h.release(touch);
  }
}

TEST(PLCommonSlider, AReleaseBeforeTheEndIsReportedThenTheThumbSlidesBack) {
  SliderScene s;
  s.h.release(s.dragThumbTo(160));
  ASSERT_EQ(s.delegate->ends().size(), 1u);
  // Reported where the finger left it, before the slide.
  EXPECT_NEAR(s.delegate->ends()[0].value, 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(s.delegate->ends()[0].thumbX, 140);
  // Then back to the start over half a second.
  EXPECT_EQ(s.thumb(), ui::Rect(0, 0, 40, 40));
  EXPECT_DOUBLE_EQ(s.fillWidth(), 20);
  auto slide = s.slider->thumbImageView().layer().animationForKey("position");
  ASSERT_NE(slide, nullptr);
  EXPECT_DOUBLE_EQ(slide->duration, 0.5);
  EXPECT_TRUE(s.slider->thumbBack());
}

TEST(PLCommonSlider, AnOwnerThatAcceptsTheEndKeepsTheThumbThere) {
  SliderScene s;
  s.delegate->acceptAtEnd = true;
  auto touch = s.dragThumbTo(285);
  // The move that reached the end already fills the whole track.
  EXPECT_DOUBLE_EQ(s.fillWidth(), 300);
  s.h.release(touch);
  s.h.advance(0.5);
  ASSERT_EQ(s.delegate->ends().size(), 1u);
  EXPECT_EQ(s.delegate->ends()[0].value, 1);
  EXPECT_EQ(s.thumb(), ui::Rect(260, 0, 40, 40));
  EXPECT_DOUBLE_EQ(s.fillWidth(), 300);
  EXPECT_EQ(s.slider->value(), 1);
}

TEST(PLCommonSlider, ASetValueGoesToEitherEnd) {
  struct Case {
    double value;
    double thumbX;
    double fill;
  };
  for (const auto& c :
       {Case{0.5, 0, 0}, Case{0.99, 0, 0}, Case{1, 260, 300}, Case{2, 260, 300}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.value);
    SliderScene s;
    s.slider->setSliderValue(1, false);
    s.slider->setSliderValue(c.value, false);
    EXPECT_EQ(s.thumb(), ui::Rect(c.thumbX, 0, 40, 40));
    EXPECT_DOUBLE_EQ(s.fillWidth(), c.fill);
    EXPECT_EQ(s.slider->value(), c.fill == 300 ? 1 : 20.0 / 300);
  }

  // Animated, the block hears of the end after half a second; without animation it is not called.
  SliderScene s;
  std::vector<bool> finished;
  s.slider->setSliderValue(1, true, [&](bool f) { finished.push_back(f); });
  EXPECT_EQ(s.thumb().x(), 260);
  s.h.advance(0.45);
  EXPECT_TRUE(finished.empty());
  s.h.advance(0.1);
  EXPECT_EQ(finished, std::vector<bool>{true});
  s.slider->setSliderValue(0, false, [&](bool f) { finished.push_back(f); });
  s.h.advance(1);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(s.thumb().x(), 0);
}

TEST(PLCommonSlider, ADragMustStartOnTheThumbWhileItShows) {
  SliderScene s;
  s.h.drag(s.at(150), s.at(250));
  EXPECT_TRUE(s.delegate->reports.empty());
  EXPECT_EQ(s.thumb(), ui::Rect(0, 0, 40, 40));
  EXPECT_DOUBLE_EQ(s.fillWidth(), 0);

  // Hidden, the track itself takes the finger: a touch fills to it at once.
  s.slider->setThumbHidden(true);
  auto touch = s.h.drag(s.at(100), s.at(150), 0.3, 10, false);
  EXPECT_DOUBLE_EQ(s.fillWidth(), 150);
  EXPECT_FALSE(s.delegate->reports.empty());
  s.h.release(touch);
  ASSERT_EQ(s.delegate->ends().size(), 1u);
  EXPECT_NEAR(s.delegate->ends()[0].value, 170.0 / 300, 1e-9);
  EXPECT_DOUBLE_EQ(s.fillWidth(), 20);
}

TEST(PLCommonSlider, TheFinishImageShowsFromHalfAThumbBeforeTheEnd) {
  SliderScene s;
  auto sliding = testPicture(50, 40, false);
  auto finish = testPicture(50, 40, true);
  s.slider->setThumbBeginImage(sliding, finish);
  // The thumb takes the image's width and the start.
  EXPECT_EQ(s.thumb(), ui::Rect(0, 0, 50, 40));
  auto touch = s.dragThumbTo(274);
  EXPECT_EQ(s.slider->thumbImageView().image(), sliding);
  EXPECT_EQ(s.thumb().x(), 249);
  s.h.window->touchMove(touch, s.at(275));
  s.h.pump();
  EXPECT_EQ(s.slider->thumbImageView().image(), finish);
  EXPECT_EQ(s.slider->value(), 1);
  s.h.release(touch);
}

TEST(PLCommonSlider, TheHintLiesBetweenTheFillAndTheThumb) {
  SliderScene s;
  auto& subviews = s.slider->subviews();
  ASSERT_EQ(subviews.size(), 3u);
  EXPECT_EQ(subviews[0].get(), &s.slider->foregroundView());
  EXPECT_EQ(subviews[1].get(), &s.slider->label());
  EXPECT_EQ(subviews[2].get(), &s.slider->thumbImageView());
  s.slider->setText("验证通过");
  EXPECT_EQ(s.slider->subviews().size(), 3u);
  EXPECT_TRUE(s.shows("验证通过"));
  EXPECT_EQ(s.slider->label().frame(), ui::Rect(0, 0, 300, 40));
  EXPECT_EQ(s.slider->label().font().pointSize(), 16);

  // The platform's colours until the owner gives its own.
  EXPECT_EQ(s.slider->backgroundColor(), ui::Color::darkGray());
  EXPECT_EQ(s.slider->foregroundView().backgroundColor(), ui::Color(1, 0.5, 0));
  s.slider->setColorForBackgroud(PLColorFromHex("#F0F0F0"), PLColorFromHex("#00BA91"),
                                 ui::Color::clear(), ui::Color::clear(), PLColorFromHex("#666666"));
  EXPECT_EQ(s.slider->foregroundView().backgroundColor(), PLColorFromHex("#00BA91"));
  EXPECT_EQ(s.slider->label().textColor(), PLColorFromHex("#666666"));

  // The shine sweeps a 40-point band over the hint once started.
  EXPECT_EQ(s.slider->shadowAnimation().animatedView().get(), &s.slider->label());
  EXPECT_EQ(s.slider->shadowAnimation().shadowWidth(), 40);
  s.slider->shadowAnimation().start();
  EXPECT_NE(s.slider->label().layer().mask(), nullptr);

  EXPECT_TRUE(s.slider->clipsToBounds());
  s.slider->removeRoundCorners(true, true);
  EXPECT_FALSE(s.slider->clipsToBounds());
  EXPECT_EQ(s.slider->layer().cornerRadius(), 0);
  EXPECT_EQ(s.slider->thumbImageView().layer().cornerRadius(), 0);
}

}  // namespace
