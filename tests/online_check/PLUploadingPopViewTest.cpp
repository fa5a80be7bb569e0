// The upload card and its progress ring, as the upload screens show and drive them.
#include "online_check/PLUploadingPopView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "online_check/PLCircleProgressView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The card comes with a title and a message but no progress text and no cancel block, so a test
// that needs either sets it itself.
std::shared_ptr<PLUploadingPopView> uploadCard() {
  auto card = std::make_shared<PLUploadingPopView>(ui::Rect(0, 0, 280, 330));
  card->setTitle(std::string("拼命上传中，请耐心等待"));
  card->setMessage(std::string("离开当前页面将会终止上传"));
  return card;
}

// One card goes through all the values, so each must fully replace the one before: after 1.5 has
// shown 150%, -0.001 has to bring the text back to 0%.
TEST(PLUploadingPopView, TheRingAndThePercentageFollowTheProgress) {
  struct Case {
    double progress;
    const char* percent;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The text drops the fraction instead of rounding, so 0.999 reads 99% and 100% appears only at
  // 1. Nothing caps the top: 1.5 reads 150%. NaN and infinity read 0%.
  const Case cases[] = {{0, "0%"},     {0.5, "50%"},   {0.999, "99%"},       {1, "100%"},
                        {1.5, "150%"}, {-0.001, "0%"}, {std::nan(""), "0%"}, {inf, "0%"}};
  PopScene s;
  auto card = uploadCard();
  s.present(card);
  auto& ring = *card->uploadingView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    card->setProgress(c.progress);
    s.h.pump();
    EXPECT_TRUE(s.shows(c.percent));
    EXPECT_EQ(ring.percentLabel()->text(), c.percent);
    // Finite values reach the ring unclamped, so -0.001 is stored as it is although the text says
    // 0%. NaN could not be compared this way in any case, as it never equals itself.
    if (std::isfinite(c.progress)) {
      EXPECT_DOUBLE_EQ(ring.progress(), c.progress);
      EXPECT_DOUBLE_EQ(ring.shapeLayer().strokeEnd, c.progress);
    }
  }
}

TEST(PLUploadingPopView, TheCardStacksItsPartsDownToTheCancelButton) {
  PopScene s;
  auto card = uploadCard();
  card->setProgressText(std::string("正在上传1/3个素材"));
  s.present(card);
  for (const char* text :
       {"拼命上传中，请耐心等待", "离开当前页面将会终止上传", "正在上传1/3个素材", "取消"})
    EXPECT_TRUE(s.shows(text)) << text;
  auto ring = card->uploadingView();
  // A ring 140 wide centred in the 280 wide card runs from 70 to 210, which puts its middle at
  // 140.
  EXPECT_EQ(ring->frame().size, (ui::Size{140, 140}));
  EXPECT_DOUBLE_EQ(ring->frame().midX(), 140);
  EXPECT_DOUBLE_EQ(ring->frame().minY(), card->messageLabel()->frame().maxY() + 20);
  EXPECT_DOUBLE_EQ(card->progressLabel()->frame().minY(), ring->frame().maxY() + 8);
  // The button fills the bottom of the card: 330 high less 50 leaves its top at 280, over the full
  // width.
  EXPECT_EQ(card->cancelButton().frame(), ui::Rect(0, 280, 280, 50));
  EXPECT_DOUBLE_EQ(ring->lineWidth(), 10);
  EXPECT_DOUBLE_EQ(card->layer().cornerRadius(), 6);
}

TEST(PLUploadingPopView, CancelRunsTheBlockOncePerPressAndTheCardStays) {
  PopScene s;
  auto card = uploadCard();
  auto presenter = s.present(card);
  // A tap with cancelPressBlock unset must be harmless, since the block is optional.
  s.h.tap(&card->cancelButton());  // no block: nothing happens
  EXPECT_TRUE(presenter->isPresenting());
  int runs = 0;
  card->cancelPressBlock = [&] { ++runs; };
  s.h.tap(&card->cancelButton());
  EXPECT_EQ(runs, 1);
  s.h.tap(&card->cancelButton());
  EXPECT_EQ(runs, 2);
  // A dismissal would be animated, so a second passes before the card is checked to be still
  // there.
  s.h.advance(1);
  EXPECT_TRUE(presenter->isPresenting());
  EXPECT_TRUE(s.h.isVisible(card.get()));
}

TEST(PLUploadingPopView, NoTextClearsItsLabel) {
  PopScene s;
  auto card = uploadCard();
  card->setProgressText(std::string("正在上传2/3个素材"));
  s.present(card);
  // The texts are removed while the card is on screen, so labels that were already drawn have to
  // change.
  card->setTitle(std::nullopt);
  card->setMessage(std::nullopt);
  card->setProgressText(std::nullopt);
  s.h.pump();
  // A label ends up with an empty string, while title() below still reports that there is no
  // value.
  EXPECT_EQ(card->titleLabel()->text(), "");
  EXPECT_EQ(card->messageLabel()->text(), "");
  EXPECT_EQ(card->progressLabel()->text(), "");
  EXPECT_FALSE(s.shows("正在上传2/3个素材"));
  EXPECT_FALSE(card->title().has_value());
}

TEST(PLCircleProgressView, DrawsTheProgressFromTheTopOnceLaidOut) {
  WidgetScene s;
  auto ring = std::make_shared<PLCircleProgressView>(ui::Rect(10, 10, 100, 100));
  // The value has to be kept until the layers are laid out; the stroke end of 0.3 below shows that
  // it was.
  ring->setProgress(0.3);  // before any layout
  s.show(ring);
  const auto sublayers = ring->layer().sublayers();
  ASSERT_EQ(sublayers.size(), 2u);
  // The track below, the progress above it.
  EXPECT_EQ(sublayers[sublayers.size() - 2].get(), &ring->trackLayer());
  EXPECT_EQ(sublayers.back().get(), &ring->shapeLayer());
  const auto& progress = ring->shapeLayer();
  EXPECT_DOUBLE_EQ(progress.strokeEnd, 0.3);
  EXPECT_DOUBLE_EQ(progress.lineWidth, 2);
  EXPECT_EQ(progress.strokeColor, ui::Color::rgba255(0, 186, 145));
  EXPECT_EQ(progress.lineCap, ui::LineCap::Round);
  // In a rotation matrix b is the sine of the angle, and the sine of -90 degrees is -1.
  EXPECT_NEAR(progress.affineTransform().b, -1, 1e-12);  // a quarter turn back: starts at the top
  EXPECT_DOUBLE_EQ(ring->trackLayer().strokeEnd, 1);

  // A new width waits for the next layout; the progress does not.
  ring->setLineWidth(6);
  ring->setProgressColor(ui::Color::redColor());
  ring->setProgress(0.8);
  EXPECT_DOUBLE_EQ(ring->shapeLayer().lineWidth, 2);
  EXPECT_DOUBLE_EQ(ring->shapeLayer().strokeEnd, 0.8);
  ring->setNeedsLayout();
  s.h.pump();
  EXPECT_DOUBLE_EQ(ring->shapeLayer().lineWidth, 6);
  EXPECT_DOUBLE_EQ(ring->trackLayer().lineWidth, 6);
  EXPECT_EQ(ring->shapeLayer().strokeColor, ui::Color::redColor());
  // The second layout must leave the same two layers; otherwise old arcs would pile up under the
  // new ones.
  EXPECT_EQ(ring->layer().sublayers().size(), sublayers.size());  // drawn afresh, not added to
  EXPECT_DOUBLE_EQ(PLCircleProgressView::degreesToRadians(180), M_PI);
}

}  // namespace
