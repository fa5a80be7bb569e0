#pragma once
// The card of one check-acceptance problem in the problem summary and the search by number: the
// problem text with its remark, the location, the acceptance part and degree, the recorder and
// stage, the review state (not at the initial check) and the creation time, with a corner tag
// for a problem recorded on this device ("newTag") or changed here ("uploadTag"). Reuse
// identifier "PLProblemTableViewCell"; its height follows its texts. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "storage/db/cka/PLCkaOrderModel.h"

class PLProblemTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLProblemTableViewCell";

  PLProblemTableViewCell();

  const std::shared_ptr<PLCkaOrderModel>& model() const { return model_; }
  void setModel(const std::shared_ptr<PLCkaOrderModel>& model);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& builderLab() const { return *builderLab_; }
  ui::Label& projectLab() const { return *projectLab_; }
  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& gradeLab() const { return *gradeLab_; }
  ui::Label& timeLab() const { return *timeLab_; }
  ui::Label& statusLab() const { return *statusLab_; }
  ui::Label& creatTimeLab() const { return *creatTimeLab_; }
  ui::ImageView& tagImageView() const { return *tagImageView_; }

  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  // Lays the labels out at the width and answers the height they need.
  double place(double width, bool apply);

  std::shared_ptr<PLCkaOrderModel> model_;
  std::shared_ptr<ui::View> shadow_;
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> builderLab_;
  std::shared_ptr<ui::Label> projectLab_;
  std::shared_ptr<ui::Label> nameLab_;
  std::shared_ptr<ui::Label> gradeLab_;
  std::shared_ptr<ui::Label> timeLab_;
  std::shared_ptr<ui::Label> statusLab_;
  std::shared_ptr<ui::Label> creatTimeLab_;
  std::shared_ptr<ui::ImageView> tagImageView_;
};
