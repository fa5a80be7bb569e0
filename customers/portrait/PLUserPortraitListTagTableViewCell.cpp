/*
 * Lays out the tag row as two overlapping views, a horizontal chip collection and a centred
 * placeholder, and setTags picks which one is visible. The chips come from a PLTagChipSource that
 * is given listDatas_ and a colour rule looking only at the tag's text. New tags are stored first
 * and the collection is reloaded after.
 */
#include "customers/portrait/PLUserPortraitListTagTableViewCell.h"

#include "customers/portrait/PLTagChipSource.h"
#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

// The marks of the customer information record.
bool isMark(const std::string& tag) {
  // The whole text must match: "同行" is a mark and gets the red, while "同行者" is not and gets the
  // green.
  return tag == "同行" || tag == "关系" || tag == "意见领袖";
}

}  // namespace

PLUserPortraitListTagTableViewCell::PLUserPortraitListTagTableViewCell(ui::TableViewCellStyle style,
                                                                       std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->minimumLineSpacing = 6;
  layout->minimumInteritemSpacing = 6;
  // Only a starting estimate; a chip's final size comes from its text plus the chip's own margins.
  layout->estimatedItemSize = {55, 22};
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = {0, 15, 0, 0};

  source_ = std::make_shared<PLTagChipSource>(listDatas_, "cell", [](const std::string& tag) {
    return isMark(tag) ? PLRGBColor(255, 117, 95) : PLThemeGreenColor();
  });
  itemCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  itemCollectionView_->setShowsHorizontalScrollIndicator(false);
  itemCollectionView_->setDataSource(source_);
  itemCollectionView_->setDelegate(source_);
  itemCollectionView_->registerClass<PLUserPortraitListTagCollectionViewCell>("cell");
  contentView().addSubview(itemCollectionView_);
  itemCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(contentView()).insets({8, 0, 9, 0});
  });

  noContentView_ = std::make_shared<PLNoContentInfromationView>();
  noContentView_->setHidden(true);
  noContentView_->noContentRemark()->setText("暂无标签");
  contentView().addSubview(noContentView_);
  noContentView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(contentView());
    make.size().equalTo(ui::Size{200, 150});
  });
}

PLUserPortraitListTagTableViewCell::~PLUserPortraitListTagTableViewCell() = default;

void PLUserPortraitListTagTableViewCell::setTags(const std::vector<std::string>& tags) {
  // The early return leaves listDatas_ and the chips as they were, so listDatas() can still hold
  // tags while the placeholder shows.
  if (tags.empty()) {
    noContentView_->setHidden(false);
    itemCollectionView_->setHidden(true);
    return;
  }
  // Undoes an earlier empty call on a reused row.
  itemCollectionView_->setHidden(false);
  noContentView_->setHidden(true);
  listDatas_ = tags;
  itemCollectionView_->reloadData();
}
