#pragma once
// A picker: wheels (components) of rows side by side, each with a selected row in the middle.
// The data source gives the counts; the delegate the widths, row heights, titles or row views,
// and hears when a person turns a wheel (selecting in code tells it nothing). Only the rows
// around each selected row have views, laid out as the wheel shows them. The band that marks the
// selected rows is drawn by the wheel itself (no subviews of its own) in its selection-band
// colour, the system's when none is set. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace ui {

class PickerView;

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
  void setSelectionBandColor(std::optional<Color> color) { selectionBandColor_ = color; }
  // Asks the data source again; selections stay, lowered into the new row counts.
  void reloadAllComponents();
  void reloadComponent(int64_t component);
  // Selects in code (clamped into the rows; the delegate is not told).
  void selectRow(int64_t row, int64_t component, bool animated = false);
  // The selected row, or -1 when the component has no rows.
  int64_t selectedRowInComponent(int64_t component);
  // A person turns the wheel to the row: it is selected and the delegate told.
  void selectRowAsUser(int64_t row, int64_t component);
  // The title a person reads on a row: the delegate's title, its attributed title's text, or
  // the text of a label in its row view.
  std::optional<std::string> titleForRow(int64_t row, int64_t component);
  // The view of a row shown now (nullptr when it is not near the selection).
  View* viewForRow(int64_t row, int64_t component);

  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kDefaultHeight}; }
  void layoutSubviews() override;

 private:
  struct Component {
    int64_t rows = 0;
    int64_t selected = 0;
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> shown;  // row, view
  };
  void loadIfNeeded();
  std::shared_ptr<View> makeRowView(int64_t row, int64_t component, std::shared_ptr<View> reusing);

  std::weak_ptr<PickerViewDataSource> dataSource_;
  std::weak_ptr<PickerViewDelegate> delegate_;
  std::vector<Component> components_;
  bool loaded_ = false;
  std::optional<Color> selectionBandColor_;
};

using PickerViewPtr = std::shared_ptr<PickerView>;

}  // namespace ui
