#pragma once
// A picker: wheels (components) of rows side by side, each with a selected row in the middle.
// The data source gives the counts; the delegate the widths, row heights, titles or row views,
// and hears when a person turns a wheel (selecting in code tells it nothing). A person turns a
// wheel as on a phone: a drag moves its rows with the finger and, released, runs on by the
// finger's speed (the scroll views' deceleration) to the nearest row; the wheel (mouse or
// trackpad) moves the rows under the pointer; a tap on a row brings it to the middle. The wheel
// settles kSettleDuration later and the delegate hears of the row then, when it changed. Only
// the rows inside the picker's bounds have views, and the picker clips to its bounds. The band
// that marks the selected rows is drawn by the wheel itself (no subviews of its own) in its
// selection-band colour, the system's when none is set. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace ui {

class PanGestureRecognizer;
class PickerView;
class TapGestureRecognizer;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int64_t numberOfComponentsInPickerView(PickerView& pickerView) = 0;
  virtual int64_t numberOfRowsInComponent(PickerView& pickerView, int64_t component) = 0;
};

// Every call is optional; sizes answer nullopt to take the picker's own.
class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::optional<double> widthForComponent(PickerView& pickerView, int64_t component) {
    (void)pickerView, (void)component;
    return std::nullopt;
  }
  virtual std::optional<double> rowHeightForComponent(PickerView& pickerView, int64_t component) {
    (void)pickerView, (void)component;
    return std::nullopt;
  }
  virtual std::optional<std::string> titleForRow(PickerView& pickerView, int64_t row,
                                                 int64_t component) {
    (void)pickerView, (void)row, (void)component;
    return std::nullopt;
  }
  virtual std::optional<AttributedString> attributedTitleForRow(PickerView& pickerView, int64_t row,
                                                                int64_t component) {
    (void)pickerView, (void)row, (void)component;
    return std::nullopt;
  }
  // A view for the row; `reusing` is a view this component showed before, free to be reused.
  virtual std::shared_ptr<View> viewForRow(PickerView& pickerView, int64_t row, int64_t component,
                                           std::shared_ptr<View> reusing) {
    (void)pickerView, (void)row, (void)component, (void)reusing;
    return nullptr;
  }
  virtual void didSelectRow(PickerView& pickerView, int64_t row, int64_t component) {
    (void)pickerView, (void)row, (void)component;
  }
};

class PickerView : public View {
 public:
  static constexpr double kDefaultHeight = 216;
  static constexpr double kDefaultRowHeight = 32;
  static constexpr double kComponentSpacing = 5;

  PickerView();
  explicit PickerView(const Rect& frame);

  std::weak_ptr<PickerViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<PickerViewDataSource> d);
  std::weak_ptr<PickerViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PickerViewDelegate> d);

  int64_t numberOfComponents();
  int64_t numberOfRowsInComponent(int64_t component);
  Size rowSizeForComponent(int64_t component);
  std::optional<Color> selectionBandColor() const { return selectionBandColor_; }
  void setSelectionBandColor(std::optional<Color> color) {
    selectionBandColor_ = color;
    setNeedsDisplay();
  }
  // Asks the data source again; selections stay, lowered into the new row counts.
  void reloadAllComponents();
  void reloadComponent(int64_t component);
  // Selects in code (clamped into the rows; the delegate is not told). A wheel a person is
  // turning stops where it is.
  void selectRow(int64_t row, int64_t component, bool animated = false);
  // The selected row, or -1 when the component has no rows. While a wheel turns it is the row
  // it was on before.
  int64_t selectedRowInComponent(int64_t component);
  // Whether a person is turning a wheel, or one has not settled yet.
  bool isTurning() const;
  // The wheel under a point of the picker's, or -1 between or beside the wheels.
  int64_t componentAt(Point location);
  // Where a row of a wheel stands in the picker's coordinates as the wheel is turned now.
  Rect rectForRow(int64_t row, int64_t component);
  // The title a person reads on a row: the delegate's title, its attributed title's text, or
  // the text of a label in its row view.
  std::optional<std::string> titleForRow(int64_t row, int64_t component);
  // The view of a row shown now (nullptr when it is not near the selection).
  View* viewForRow(int64_t row, int64_t component);

  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kDefaultHeight}; }
  void layoutSubviews() override;
  bool scrollWheel(Point location, Point delta) override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;
  // Where the band that marks the selected rows stands: across the picker, as tall as the
  // tallest wheel's row, in the middle. Empty without wheels.
  Rect selectionBandRect();
  // The band's colour as drawn: the one set, else the system's.
  Color selectionBandDrawnColor() const;

  // How long a released or tapped wheel takes to come to rest: the scroll views' deceleration.
  static const double kSettleDuration;

 private:
  struct Component {
    int64_t rows = 0;
    int64_t selected = 0;
    // The row in the middle as the wheel stands, in rows (fractional while a finger or the
    // mouse wheel holds it between rows); the selected row when at rest.
    double position = 0;
    bool settling = false;
    unsigned generation = 0;  // the turn the wheel is in; a later one makes a settling step stale
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> shown;  // row, view
  };
  void loadIfNeeded();
  std::shared_ptr<View> makeRowView(int64_t row, int64_t component, std::shared_ptr<View> reusing);
  // Each wheel's left edge and size, as laid out.
  std::vector<std::pair<double, Size>> columns();
  void setUpTouches();
  void handlePan();
  void handleTap();
  // Moves the wheel to `position` (clamped into its rows) without settling.
  void moveTo(int64_t component, double position);
  // The wheel runs to the row and comes to rest there after kSettleDuration.
  void settleAt(int64_t component, int64_t row);
  // The wheel at rest on its row: selected, and the delegate told when it changed.
  void settle(int64_t component, unsigned generation);

  std::weak_ptr<PickerViewDataSource> dataSource_;
  std::weak_ptr<PickerViewDelegate> delegate_;
  std::vector<Component> components_;
  bool loaded_ = false;
  std::optional<Color> selectionBandColor_;
  std::shared_ptr<PanGestureRecognizer> pan_;
  std::shared_ptr<TapGestureRecognizer> tap_;
  int64_t dragged_ = -1;  // the wheel under the finger
  unsigned turns_ = 0;    // counts turns, so each settling step knows whether it is still due
  double dragStart_ = 0;
  double bandHeight_ = 0;  // the tallest row, as last laid out
};

using PickerViewPtr = std::shared_ptr<PickerView>;

}  // namespace ui
