#pragma once
// A ring of shares: one gradient-coloured segment per fraction, starting at twelve o'clock and
// following clockwise in the given order (fractions are not scaled to the full turn). An
// optional opening sweep reveals it; a tap on a segment thickens it with a spring and reports
// its index. Without data it draws one grey ring and ignores taps. Drawn when laid out after the
// data was sent in. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLHousePieChartView : public ui::View {
 public:
  using ArcBlock = std::function<void(int64_t index)>;

  PLHousePieChartView() : PLHousePieChartView(ui::Rect()) {}
  explicit PLHousePieChartView(const ui::Rect& frame);

  // Fractions of the full turn, one colour pair {"startKey", "endKey"} (hex texts) per segment,
  // whether the next draw sweeps, and the block told of every enlarged segment.
  void sendInRatios(const std::vector<double>& ratios, const os::Value& colors, bool needAnimation,
                    ArcBlock shouldBiggerPartClicked);
  // Thickens a segment as a tap does; ignored for a segment not drawn, without data, or when it
  // is already the enlarged one.
  void letSomePartBeingBigeerWithIndex(int64_t index);
  // Forgets the enlarged segment without changing the drawing.
  void resetSelectState();

  const std::vector<double>& ratios() const { return ratios_; }
  const os::Value& colors() const { return colors_; }
  bool displayAnimated() const { return displayAnimated_; }
  bool isThereNoData() const { return isThereNoData_; }
  const std::vector<std::shared_ptr<ui::GradientLayer>>& gras() const { return gras_; }
  int64_t biggestIndex() const { return biggestIndex_; }
  const std::vector<int64_t>& numbers() const { return numbers_; }
  const std::shared_ptr<ui::ShapeLayer>& animationLayer() const { return animationLayer_; }
  const std::shared_ptr<ui::GradientLayer>& insideCoverLayer() const { return insideCoverLayer_; }

  void layoutSubviews() override;
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

 private:
  void drawChart();
  void addIBackgroundmage();
  // Segment i's start and end, in turns from twelve o'clock.
  std::pair<double, double> segmentTurns(size_t index) const;
  void ensureNumbers();

  std::vector<double> ratios_;
  os::Value colors_ = os::Value::array();
  bool displayAnimated_ = false;
  bool isThereNoData_ = true;
  std::vector<std::shared_ptr<ui::GradientLayer>> gras_;
  int64_t biggestIndex_ = 0;
  std::vector<int64_t> numbers_;
  ArcBlock arcBlock_;
  std::shared_ptr<ui::ShapeLayer> animationLayer_;
  std::shared_ptr<ui::GradientLayer> insideCoverLayer_;
  std::shared_ptr<ui::ImageView> backgroundImageView_;
  bool needsChartDraw_ = false;
};
