#pragma once
// "常用功能", the common-functions row of the home pages: one horizontal row of picture tiles, each
// a shortcut to the order centre, the property file, the ranking or the message centre. Which
// tiles show, and in which order, follows the signed-in user's role (the whole permission text
// compared with one code); a red badge on a tile shows a count (orders waiting to be grabbed,
// unread messages) or the mark "新" on the property file while the user never opened it from a
// home page. A tap reports the tile's position in the row to the delegate, which opens the
// function. The tiles are worked out afresh every time the host gives new data. Registered by
// class with the host's table. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeOtherModel.h"
#include "workbench/home/PLHomeResultModel.h"

class PLHomeCommonFunctionTableViewCellDelegate {
 public:
  virtual ~PLHomeCommonFunctionTableViewCellDelegate() = default;
  // The tapped tile's position in the row, from 0.
  virtual void homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(int64_t itemIndex) = 0;
};

// A tile's badge: a red pill with a white text, as wide as its text.
class CellIconView : public ui::View {
 public:
  CellIconView();
  ui::Label& contentLab() const { return *contentLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> contentLab_;
};

// One tile: the function's picture with its title and subtitle over it, the badge at its top
// right.
class PLHomeCommonFunctionCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLHomeCommonFunctionCollectionViewCell();
  ui::ImageView& bgImgView() const { return *bgImgView_; }
  CellIconView& iconView() const { return *iconView_; }
  ui::Label& cellConentLab() const { return *cellConentLab_; }
  ui::Label& cellTitleLab() const { return *cellTitleLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> bgImgView_;
  std::shared_ptr<CellIconView> iconView_;
  std::shared_ptr<ui::Label> cellConentLab_;
  std::shared_ptr<ui::Label> cellTitleLab_;
};

class PLHomeCommonFunctionTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLHomeCommonFunctionTableViewCell";
  // The user-defaults key set once the property file was opened from a home page.
  static constexpr const char* kPropertyFileNewKey = "com.home.property.file.new.key";
  // The property file was opened from a home page: the key is stored the first time.
  static void notePropertyFileOpened();
  // Function indexes: what a tile opens.
  enum Function : int64_t { OrderCentre = 0, PropertyFile = 1, Ranking = 2, MessageCentre = 3 };

  PLHomeCommonFunctionTableViewCell();
  explicit PLHomeCommonFunctionTableViewCell(ui::TableViewCellStyle style,
                                             const std::string& reuseIdentifier = "");
  ~PLHomeCommonFunctionTableViewCell() override;

  ui::Label& cellTitleNameLab() const { return *cellTitleNameLab_; }
  ui::CollectionView& cellCollectionView() const { return *cellCollectionView_; }
  void setDelegate(std::weak_ptr<PLHomeCommonFunctionTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::shared_ptr<PLHomeOtherModel>& engineerModel() const { return engineerModel_; }
  const std::shared_ptr<PLHomeResultModel>& administractorModel() const {
    return administractorModel_;
  }
  // True once the administrator data was given; it never turns back.
  bool isAdmim() const { return isAdmim_; }

  // Keeps the engineer home data (nullptr too) and shows the tiles again.
  void configEngneerModelWithEngneerModel(std::shared_ptr<PLHomeOtherModel> engneerModel);
  // Keeps the administrator home data (nullptr too) and shows the tiles again.
  void configAdministractorModel(std::shared_ptr<PLHomeResultModel> administractorModel);

  // The number of tiles for the signed-in user and the data given.
  int64_t numberOfTiles() const;
  // The function of the tile at a position.
  int64_t functionAt(int64_t position) const;
  // The function the tile at a position shows for the signed-in user, given the engineer data
  // the row was configured with (nullptr when none): what a host opens for a reported tap.
  static int64_t functionAt(int64_t position, const std::shared_ptr<PLHomeOtherModel>& engineer);

  void layoutSubviews() override;

 private:
  class Grid;
  void build();
  void fill(PLHomeCommonFunctionCollectionViewCell& tile, int64_t position) const;

  std::weak_ptr<PLHomeCommonFunctionTableViewCellDelegate> delegate_;
  std::shared_ptr<ui::Label> cellTitleNameLab_;
  std::shared_ptr<ui::CollectionView> cellCollectionView_;
  std::shared_ptr<Grid> grid_;
  std::shared_ptr<PLHomeOtherModel> engineerModel_;
  std::shared_ptr<PLHomeResultModel> administractorModel_;
  bool isAdmim_ = false;
};
