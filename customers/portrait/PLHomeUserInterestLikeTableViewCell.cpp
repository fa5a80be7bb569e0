/*
 * Fills a row with a fixed list of tags, shown by a collection view on the platform's flow layout.
 * The constructor gives that collection a provisional height, which reloadItems later replaces
 * from the measured content.
 */
#include "customers/portrait/PLHomeUserInterestLikeTableViewCell.h"

#include "customers/portrait/PLTagChipSource.h"
#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "ui/style/PLConstants.h"

PLHomeUserInterestLikeTableViewCell::PLHomeUserInterestLikeTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // Two rounds of five tags give ten chips, each text appearing twice.
  for (int round = 0; round < 2; ++round)
    for (const char* tag : {"通情达理", "爱占些小便宜", "善解人意", "脾气小暴躁", "内向"})
      listDatas_.emplace_back(tag);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->minimumInteritemSpacing = 6;
  layout->minimumLineSpacing = 6;
  // A non-zero estimate is what makes the flow layout ask the chips for their own size.
  layout->estimatedItemSize = {56, 22};
  layout->sectionInset = {};
  source_ = std::make_shared<PLTagChipSource>(listDatas_, "subCell");
  itemView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemView_->setBackgroundColor(ui::Color::whiteColor());
  itemView_->setDataSource(source_);
  itemView_->registerClass<PLUserPortraitListTagCollectionViewCell>("subCell");
  // On the row itself, not its content.
  addSubview(itemView_);
  itemView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(*this).offset(15);
    make.right().equalTo(*this).offset(-15);
    // Kept so that reloadItems can change its constant; 20 holds until then.
    heightConstraint_ = make.height().equalTo(20).constraints().front();
  });
}

PLHomeUserInterestLikeTableViewCell::~PLHomeUserInterestLikeTableViewCell() = default;

void PLHomeUserInterestLikeTableViewCell::reloadItems() {
  itemView_->reloadData();
  // Forces the layout now, so that the content size read below belongs to the reloaded chips.
  layoutIfNeeded();
  setNeedsLayout();
  heightConstraint_->setConstant(itemView_->contentSize().height + 200);
}
