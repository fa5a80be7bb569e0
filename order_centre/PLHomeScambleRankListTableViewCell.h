#pragma once
// One engineer of the grab ranking: the head image with the place badge under it and the medal
// frame over it, the name and the grabbed-order count. Assigning a record fills the name, the
// count and the head image; the ranking screen sets the medal and the badge number itself.
//
// A record without a head-image key shows the start image; a download is applied only while the
// row still shows the record it was started for, so a reused row never shows an earlier
// engineer's face. Main thread only.
#include <memory>

#include "order_centre/PLOrderCenterScrambleRankingResultModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeScambleRankListTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeScambleRankListTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "cell");

  ui::ImageView& cellImgView() const { return *cellImgView_; }
  ui::Label& cellUserNameLab() const { return *cellUserNameLab_; }
  ui::Label& cellUserOrderLab() const { return *cellUserOrderLab_; }
  ui::Label& cellUserRankLab() const { return *cellUserRankLab_; }
  ui::ImageView& cellUserHeaderRankImgView() const { return *cellUserHeaderRankImgView_; }

  const std::shared_ptr<PLOrderCenterScrambleRankingResultModel>& cellData() const {
    return cellData_;
  }
  void setCellData(std::shared_ptr<PLOrderCenterScrambleRankingResultModel> record);

 private:
  void buildLayout();
  void updateContent();

  std::shared_ptr<ui::ImageView> cellImgView_;
  std::shared_ptr<ui::Label> cellUserNameLab_;
  std::shared_ptr<ui::Label> cellUserOrderLab_;
  std::shared_ptr<ui::Label> cellUserRankLab_;
  std::shared_ptr<ui::ImageView> cellUserHeaderRankImgView_;
  std::shared_ptr<PLOrderCenterScrambleRankingResultModel> cellData_;
};
