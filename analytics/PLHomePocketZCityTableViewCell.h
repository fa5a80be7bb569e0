#pragma once
// A row of the owner ranking lists, of two kinds. A city row: a rank badge, a province's name
// and "N人/S%" figure, and under them, when the province is open, its cities with their owner
// counts. A nature row (property overview): an icon, a purchase kind's name and count, and the
// counts it is made of. The row sets its inner list's data itself. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLHomePocketZServerPropertyModel.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLHomePocketZCityTableViewCell : public ui::TableViewCell, public ui::TableViewDataSource {
 public:
  enum class cellType : std::int64_t { cityType = 0, natureType = 1 };

  PLHomePocketZCityTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  cellType cellShowType() const { return cellShowType_; }
  void setCellShowType(cellType type) {
    cellShowType_ = type;
    setNeedsLayout();
  }
  std::int64_t currentIndex() const { return currentIndex_; }
  const std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>& listDataItem() const {
    return listDataItem_;
  }
  const std::shared_ptr<PLHomePocketZServerPropertyModel>& listPropertyData() const {
    return listPropertyData_;
  }

  // A nature row of type 0 to 5 (another type keeps the icon and texts).
  void setNatureData(std::shared_ptr<PLHomePocketZServerPropertyModel> model, std::int64_t type);
  // A city row: the province at rank `index` (0 first), or the placeholder without one.
  void setCityData(std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel> model,
                   std::int64_t index);

  ui::View& bgView() const { return *bgView_; }
  ui::ImageView& topImgView() const { return *topImgView_; }
  ui::Label& cityNameLab() const { return *cityNameLab_; }
  ui::Label& cityTotalLab() const { return *cityTotalLab_; }
  ui::ImageView& arrowImgView() const { return *arrowImgView_; }
  ui::TableView& listView() const { return *listView_; }
  ui::View& lineView() const { return *lineView_; }
  ui::View& topLineView() const { return *topLineView_; }

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  // The inner list asks this row for its rows once the row is owned.
  void adoptList();

  cellType cellShowType_ = cellType::cityType;
  std::int64_t currentIndex_ = 0;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::ImageView> topImgView_;
  std::shared_ptr<ui::Label> cityNameLab_;
  std::shared_ptr<ui::Label> cityTotalLab_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel> listDataItem_;
  std::shared_ptr<PLHomePocketZServerPropertyModel> listPropertyData_;
  std::shared_ptr<ui::TableView> listView_;
  std::shared_ptr<ui::View> lineView_;
  std::shared_ptr<ui::View> topLineView_;
  ui::ConstraintPtr totalCentre_;
};
