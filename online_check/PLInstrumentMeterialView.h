#pragma once
// The photo of one meter reading: a 50 x 50 picture of the material in the bottom-left corner,
// or the camera icon while there is none, and a warning mark in the top-right corner exactly
// while the material's approval status is 2. Main thread only.
#include <memory>
#include <optional>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "storage/db/house/PLInspectMaterialModel.h"

class PLInstrumentMeterialView : public ui::View {
 public:
  explicit PLInstrumentMeterialView(const ui::Rect& frame = ui::Rect());

  const std::optional<PLInspectMaterialModel>& model() const { return model_; }
  // Shows the new material (or the camera icon for none).
  void setModel(std::optional<PLInspectMaterialModel> model);
  ui::ImagePtr image() const { return imageView_ ? imageView_->image() : nullptr; }

  const std::shared_ptr<ui::ImageView>& imageView();
  const std::shared_ptr<ui::ImageView>& warningIcon();

  virtual void setupSubviews();
  virtual void configure(const std::optional<PLInspectMaterialModel>& model);

 private:
  std::optional<PLInspectMaterialModel> model_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::ImageView> warningIcon_;
};
