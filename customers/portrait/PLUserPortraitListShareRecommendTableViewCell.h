#pragma once
// The portrait's shared-recommendation card: the number of customers the owner recommended
// successfully beside the title, with a tap area (arrowBtn, wired by the portrait) over the count
// and the arrow, and three columns below: shares, recommendations and success rate (labels
// tagged 5, 6 and 7), all shown as the server sends them. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "customers/portrait/PLUserPhotoWechatModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUserPortraitListShareRecommendTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitListShareRecommendTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::View& bgView() const { return *bgView_; }
  ui::Label& cellCountLab() const { return *cellCountLab_; }
  ui::Button& arrowBtn() const { return *arrowBtn_; }

  // Without a model: "-" and "0", "0", "0%".
  void setShareModel(const std::optional<PLQBIShareModel>& model);

 private:
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> cellCountLab_;
  std::shared_ptr<ui::Button> arrowBtn_;
};
