#pragma once
// A full-screen coach-mark overlay: a dark veil with a clear rectangular hole per step, green
// explanation bubbles and optional pictures, and a button that steps through them ("下一步", then
// "我知道了"). After the last step it calls the block with 1 and fades out. It stores nothing:
// owners decide whether to show it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLGuideMaskView : public ui::View {
 public:
  using GuideBlock = std::function<void(int64_t)>;
  static constexpr double kFadeDuration = 0.3;

  // Always the size of the main screen, whatever the frame.
  static std::shared_ptr<PLGuideMaskView> make(const ui::Rect& frame = ui::Rect());
  explicit PLGuideMaskView(const ui::Rect& frame = ui::Rect());

  // One item per step; pictures are optional (empty names and frames).
  void addImages(const std::vector<std::string>& images, const std::vector<ui::Rect>& imageFrame,
                 const std::vector<std::string>& texts, const std::vector<ui::Rect>& textFrame,
                 const std::vector<ui::Rect>& transparentRect, GuideBlock withIndexsBlock);
  // Groups of items, `orderArr` items per step.
  void addImages(const std::vector<std::string>& images, const std::vector<ui::Rect>& imageFrame,
                 const std::vector<std::string>& texts, const std::vector<ui::Rect>& textFrame,
                 const std::vector<ui::Rect>& transparentRect, const std::vector<int64_t>& orderArr,
                 GuideBlock withIndexsBlock);
  // On the view, or on the key window when null; fades in.
  void showMaskViewInView(ui::View* view);
  void tapClickedMaskView();
  void dismissMaskView();

  const GuideBlock& guideBlock() const { return guideBlock_; }
  ui::ShapeLayer& fillLayer();
  ui::BezierPath& overlayPath();
  int64_t index() const { return index_; }
  bool isSingle() const { return isSingle_; }
  const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
  const std::vector<std::string>& textArr() const { return textArr_; }
  const std::vector<ui::BezierPath>& transparentPaths() const { return transparentPaths_; }

 private:
  void setUp();
  void addImage(const ui::ImagePtr& image, const ui::Rect& frame);
  void addtext(const std::string& text, const ui::Rect& frame);
  void addTransparentPath(const ui::BezierPath& path);
  void refreshMask();
  ui::BezierPath generateOverlayPath() const;
  void startStep();
  size_t stepCount() const;

  GuideBlock guideBlock_;
  std::weak_ptr<ui::ShapeLayer> fillLayer_;
  std::optional<ui::BezierPath> overlayPath_;
  std::vector<ui::BezierPath> transparentPaths_;
  std::vector<ui::ImagePtr> imageArr_;
  std::vector<ui::Rect> frameArr_;
  std::vector<std::string> textArr_;
  std::vector<ui::Rect> textFrameArr_;
  std::vector<int64_t> orderArr_;
  int64_t index_ = 0;
  bool isSingle_ = true;
  // Items of the groups already shown in the ordered form.
  int64_t shownItems_ = 0;
  std::shared_ptr<ui::Button> nextButton_;
};
