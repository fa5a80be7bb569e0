#pragma once
// A progress HUD over a view: a rounded box with an indicator (or a custom view, a progress
// fraction, or text only), a label and a details label, centred (plus an offset). It covers the
// view and takes its touches while shown. Hidden after a delay when asked; removed from its
// superview on hide unless told otherwise.
#include <functional>
#include <memory>

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"

namespace ui {

enum class HUDMode { Indeterminate, Determinate, CustomView, Text };

class ProgressHUD : public View {
 public:
  explicit ProgressHUD(const Rect& frame);
  // Makes a HUD covering the view, adds it and shows it.
  static std::shared_ptr<ProgressHUD> showOn(View& view, bool animated);
  // Hides the top HUD of the view; false when there is none.
  static bool hideFor(View& view, bool animated);
  static ProgressHUD* hudFor(const View& view);

  HUDMode mode() const { return mode_; }
  void setMode(HUDMode m);
  Label& label() const { return *label_; }
  Label& detailsLabel() const { return *details_; }
  View& bezelView() const { return *bezel_; }
  std::shared_ptr<View> customView() const { return custom_; }
  void setCustomView(std::shared_ptr<View> v);
  double progress() const { return progress_; }
  void setProgress(double p);
  Point offset() const { return offset_; }
  void setOffset(Point p) {
    offset_ = p;
    setNeedsLayout();
  }
  double margin() const { return margin_; }
  void setMargin(double m) { margin_ = m; }
  Size minSize() const { return minSize_; }
  void setMinSize(Size s) { minSize_ = s; }
  bool removeFromSuperViewOnHide() const { return removeOnHide_; }
  void setRemoveFromSuperViewOnHide(bool on) { removeOnHide_ = on; }
  std::function<void()> completionBlock;

  void show(bool animated);
  void hide(bool animated);
  void hide(bool animated, double afterDelay);
  bool isShown() const { return shown_; }

  void layoutSubviews() override;

 private:
  void refresh();
  HUDMode mode_ = HUDMode::Indeterminate;
  std::shared_ptr<View> bezel_;
  std::shared_ptr<ActivityIndicatorView> indicator_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<Label> details_;
  std::shared_ptr<View> custom_;
  double progress_ = 0;
  Point offset_;
  double margin_ = 20;
  Size minSize_;
  bool removeOnHide_ = true;
  bool shown_ = false;
  unsigned hideGeneration_ = 0;
};

}  // namespace ui
