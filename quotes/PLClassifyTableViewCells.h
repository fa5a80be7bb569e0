#pragma once
// The two rows of the classification chooser: a classification with the count of its ticked
// sub-classifications, and a sub-classification with its check box. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLEngineeringModel.h"

class PLClassifyLeftTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "leftCell";
  static constexpr double kHeight = 50;

  explicit PLClassifyLeftTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);

  ui::Label& lab() const { return *lab_; }
  ui::Label& labNum() const { return *labNum_; }
  const std::shared_ptr<PLEngineeringModel>& model() const { return model_; }
  // Shows the title and the ticked count, which it also stores in the node's numSelect.
  void setModel(std::shared_ptr<PLEngineeringModel> model);
  void setSelected(bool selected, bool animated = false) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> lab_;
  std::shared_ptr<ui::Label> labNum_;
  std::shared_ptr<PLEngineeringModel> model_;
};

class PLClassifyRightTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "rightCell";
  static constexpr double kHeight = 50;

  explicit PLClassifyRightTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);

  ui::Label& lab() const { return *lab_; }
  ui::ImageView& img() const { return *img_; }
  const std::shared_ptr<PLSubEngineeringModel>& subModelData() const { return subModelData_; }
  void setSubModelData(std::shared_ptr<PLSubEngineeringModel> model);
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> lab_;
  std::shared_ptr<ui::ImageView> img_;
  std::shared_ptr<PLSubEngineeringModel> subModelData_;
};
