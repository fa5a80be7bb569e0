#pragma once
// Segments of equal width with a title or an image each; a tap selects the segment under the
// finger and sends "value changed" (a momentary control forgets the selection again).
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ui {

inline constexpr long kNoSegment = -1;

class SegmentedControl : public Control {
 public:
  explicit SegmentedControl(const std::vector<std::string>& titles = {});

  size_t numberOfSegments() const { return segments_.size(); }
  void insertSegment(const std::string& title, size_t index, bool animated = false);
  void insertSegment(ImagePtr image, size_t index, bool animated = false);
  void removeSegment(size_t index, bool animated = false);
  void removeAllSegments();
  std::string titleForSegment(size_t index) const;
  void setTitle(const std::string& title, size_t index);
  ImagePtr imageForSegment(size_t index) const;
  void setImage(ImagePtr image, size_t index);
  bool isEnabledForSegment(size_t index) const;
  void setEnabled(bool enabled, size_t index);
  long selectedSegmentIndex() const { return selected_; }
  void setSelectedSegmentIndex(long index);
  bool isMomentary() const { return momentary_; }
  void setMomentary(bool m) { momentary_ = m; }
  Color selectedSegmentTintColor() const { return selectedTint_; }
  void setSelectedSegmentTintColor(Color c) {
    selectedTint_ = c;
    refresh();
  }
  // Attributes of the titles in a state (normal or selected).
  void setTitleTextAttributes(const TextAttributes& attrs, unsigned state);
  TextAttributes titleTextAttributes(unsigned state) const;
  // Frame of a segment in the control's coordinates.
  Rect segmentFrame(size_t index) const;
  // The label showing a segment's title.
  Label* labelForSegment(size_t index) const;

  Size intrinsicContentSize() const override;
  void layoutSubviews() override;
  void touchesEnded(const Touches& touches, const Event& event) override;
  using Control::setEnabled;

 private:
  struct Segment {
    std::string title;
    ImagePtr image;
    bool enabled = true;
    std::shared_ptr<Label> label;
  };
  void refresh();
  std::vector<Segment> segments_;
  long selected_ = kNoSegment;
  bool momentary_ = false;
  Color selectedTint_ = Color::whiteColor();
  TextAttributes normalAttrs_;
  TextAttributes selectedAttrs_;
  bool hasSelectedAttrs_ = false;
};

}  // namespace ui
