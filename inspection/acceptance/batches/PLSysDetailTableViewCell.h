#pragma once
// One signature row of the system detail: the side and engineer, the signing hint ("已签字",
// "去签字", "未签字" or "暂未配置…工程师" for a side without engineers) and the signature picture,
// which zooms over the whole window when tapped. The owner sets the marker, `signString` and
// `engineer_DC` first and the model last; setting the model lays the row out. Reuse identifier
// "PLSysDetailTableViewCell". Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"

class PLSysDetailTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLSysDetailTableViewCell";

  PLSysDetailTableViewCell();

  // "0" a property-side engineer, "1" the developer row, "地产" / "物业" a side without engineers.
  std::string engineer_owner;
  std::string signString;   // "未签字" while only signed / unsigned is shown
  std::string engineer_DC;  // "1": the user may sign the developer row as its engineer

  void setModel(std::shared_ptr<PLCkaBatchEngineerSysModel> model);
  const std::shared_ptr<PLCkaBatchEngineerSysModel>& model() const { return model_; }

  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& signLab() const { return *signLab_; }
  ui::ImageView& signImgView() const { return *signImgView_; }
  // The enlarged copy while the picture is zoomed.
  std::shared_ptr<ui::ImageView> imagView() const { return imagView_.lock(); }

  void layoutSubviews() override;
  void tapImageView();

 private:
  void closeZoom(const std::shared_ptr<ui::View>& layer);

  std::shared_ptr<PLCkaBatchEngineerSysModel> model_;
  std::shared_ptr<ui::Label> nameLab_;
  std::shared_ptr<ui::Label> signLab_;
  std::shared_ptr<ui::ImageView> signImgView_;
  std::weak_ptr<ui::ImageView> imagView_;
  ui::Rect lastFrame_;
  bool placeholder_ = false;
};
