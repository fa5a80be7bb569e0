/*
 * Places a caption and a horizontally scrolling chip strip whose width is calculated from its
 * texts. setTags does the whole update: it filters the texts into listDatas_, adds up chip widths
 * and gaps, sets the width constraint and reloads the collection. setListDatas only stores its
 * texts; it neither filters them nor resizes the strip.
 */
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"

#include "customers/portrait/PLTagChipSource.h"
#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

PLUserPortraitPreviewTowRowTableViewCell::PLUserPortraitPreviewTowRowTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  noContentView_ = std::make_shared<PLNoContentInfromationView>();

  leftNameLab_ = std::make_shared<ui::Label>();
  leftNameLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  leftNameLab_->setText("点亮标签");
  contentView().addSubview(leftNameLab_);
  leftNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.top().equalTo(contentView()).offset(18);
    make.width().equalTo(56);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  // With horizontal scrolling the line spacing is the gap between neighbouring columns of chips.
  // setTags counts the same 6, so the two must change together.
  layout->minimumLineSpacing = 6;
  layout->minimumInteritemSpacing = 6;
  // A non-zero estimate is what makes the flow layout take each chip's size from the chip itself.
  layout->estimatedItemSize = {55, 22};
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = {};
  source_ = std::make_shared<PLTagChipSource>(listDatas_, "cell");
  itemCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemCollectionView_->setDataSource(source_);
  itemCollectionView_->setDelegate(source_);
  itemCollectionView_->setClipsToBounds(true);
  itemCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  itemCollectionView_->setShowsHorizontalScrollIndicator(false);
  itemCollectionView_->registerClass<PLUserPortraitListTagCollectionViewCell>("cell");
  contentView().addSubview(itemCollectionView_);
  itemCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(contentView()).offset(17);
    make.right().equalTo(contentView()).offset(-15);
    make.bottom().equalTo(contentView()).offset(-16);
    // Starts at 0, so a row that was never given tags shows no strip.
    widthConstraint_ = make.width().equalTo(0).constraints().front();
  });
}

PLUserPortraitPreviewTowRowTableViewCell::~PLUserPortraitPreviewTowRowTableViewCell() = default;

void PLUserPortraitPreviewTowRowTableViewCell::setTags(const std::vector<std::string>& tags) {
  listDatas_.clear();
  for (const auto& tag : tags)
    if (!tag.empty()) listDatas_.push_back(tag);
  const ui::Font font = PLFont(PLFontNameType::regular, 10);
  double width = 0;
  // Each chip is its text plus 16 of margins. Texts 20 and 30 wide give 36 + 46, and one gap of 6
  // makes 88.
  for (const auto& tag : listDatas_) width += PLString::pl_width(tag, font) + 16;
  // There is one gap fewer than chips. The test for empty is needed because size() is unsigned,
  // and 0 - 1 would wrap to a huge width.
  if (!listDatas_.empty()) width += 6 * static_cast<double>(listDatas_.size() - 1);
  widthConstraint_->setConstant(width);
  itemCollectionView_->reloadData();
}

double PLUserPortraitPreviewTowRowTableViewCell::stripWidth() const {
  return widthConstraint_->constant();
}
