/*
 * Builds a title line with a fold triangle over a grid of chips and works out the height they need
 * together. setTagArray is the step that redraws: it hands the tags and the choice stored earlier
 * to the grid and sets the grid's height constraint. heightForWidth reads that constraint, so the
 * height is right only after the tags were set. Taps leave through the two blocks, which are
 * looked up at the tap, so a reused cell answers with its latest ones.
 */
#include "customers/info_file/cells/PLUpdateCIFTagsTableViewCell.h"

#include "customers/info_file/cells/PLCIFCellStyle.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kTagsTitleTop = 12;
constexpr double kTagsTitleToLine = 12;
constexpr double kTagsLine = 0.5;
constexpr double kTagsFoldHeight = 44;
constexpr double kTagsGridTop = 15;
constexpr double kTagsGridMaxHeight = 500;

}  // namespace

PLUpdateCIFTagsTableViewCell::PLUpdateCIFTagsTableViewCell(ui::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // setupUI dereferences these three views, so they must exist before it runs. A virtual call in a
  // constructor reaches this class's setupUI, not an override in a derived cell.
  bottomLine_ = PLCIFCellStyle::hairline();
  titleLabel_ = PLCIFCellStyle::titleLabel();
  foldButton_ = ui::Button::make(ui::ButtonType::Custom);
  setupUI();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLUpdateCIFTagsTableViewCell::~PLUpdateCIFTagsTableViewCell() = default;

void PLUpdateCIFTagsTableViewCell::setTagArray(Texts tags) {
  tagArray_ = std::move(tags);
  reloadTags();
}

void PLUpdateCIFTagsTableViewCell::setupUI() {
  ui::View& content = contentView();
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(kTagsTitleTop);
    make.left().equalTo(content).offset(PLCommonMargin);
  });

  // The whole title line flips the triangle.
  foldButton_->setImage(ui::Image::named("mission_trangle_9x6.5"), ui::StateNormal);
  foldButton_->setImage(ui::Image::named("mission_trangle_9x6.5_gn"), ui::StateSelected);
  foldButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  foldButton_->addTarget(
      this, [this](ui::Control&) { shouldFoldCollectionView(); }, ui::TouchUpInside);
  // Added after the title label and laid over it, so the button is the view that gets the tap.
  content.addSubview(foldButton_);
  foldButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.height().equalTo(kTagsFoldHeight);
    make.centerY().equalTo(titleLabel_->centerYAnchor());
  });

  auto titleLine = PLCIFCellStyle::hairline();
  content.addSubview(titleLine);
  titleLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.top().equalTo(titleLabel_->bottomAnchor()).offset(kTagsTitleToLine);
    make.height().equalTo(kTagsLine);
  });

  const double width = PLScreenWidth();
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->headerReferenceSize = {width, 0.1};
  layout->footerReferenceSize = {width, 0.1};
  layout->sectionInset = {10, 15, 15, 15};
  collectionView_ = std::make_shared<PLMissionButtonsCollectionView>(ui::Rect(), layout);
  collectionView_->setChangeBlock([this](const Texts& chosen, const std::string&) {
    if (tagsBlock_) tagsBlock_(chosen);
  });
  content.addSubview(collectionView_);
  collectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(titleLine->bottomAnchor());
    make.left().right().equalTo(content);
    // This pin yields while the cell's height differs for a moment from what the grid needs, so
    // the required top and height still hold.
    make.bottom().equalTo(content).priorityHigh();
    // Starts at 0, so a cell without tags has no grid; reloadTags changes only this constant.
    gridHeightConstraint_ = make.height().equalTo(0).constraints().front();
  });

  content.addSubview(bottomLine_);
  bottomLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.bottom().equalTo(content);
    make.height().equalTo(kTagsLine);
  });
}

void PLUpdateCIFTagsTableViewCell::reloadTags() {
  const double chipWidth = PLScreenWidth() < 375 ? 66.25 : 80;
  collectionView_->setMarginsRL(PLCommonMargin, PLCIFTagItemHeight, chipWidth, PLCIFTagLineSpacing,
                                PLCIFTagColumnCount, kTagsGridMaxHeight, tagArray_, selectedArray_,
                                nullptr);
  const auto count = static_cast<int64_t>(tagArray_.size());
  // Rounds up to whole lines: 9 tags give (9 + 3) / 4 = 3 lines, 8 tags give 2. For 9 tags the
  // constant below is 15 + 42 * 3 = 141; for none it is 0, which leaves just the title line.
  const auto lines = (count + PLCIFTagColumnCount - 1) / PLCIFTagColumnCount;
  gridHeightConstraint_->setConstant(
      count == 0
          ? 0
          : kTagsGridTop + (PLCIFTagItemHeight + PLCIFTagLineSpacing) * static_cast<double>(lines));
  setNeedsLayout();
}

void PLUpdateCIFTagsTableViewCell::shouldFoldCollectionView() {
  // The state flips before the report, so the block receives the new one.
  foldButton_->setSelected(!foldButton_->isSelected());
  if (foldBlock_) foldBlock_(foldButton_->isSelected());
}

double PLUpdateCIFTagsTableViewCell::heightForWidth(double) {
  // With a title 20 high and no tags this is 12 + 20 + 12 + 0.5 = 44.5; 9 tags add 141 and give
  // 185.5. The width plays no part, because the column count is fixed.
  return kTagsTitleTop + titleLabel_->intrinsicContentSize().height + kTagsTitleToLine + kTagsLine +
         gridHeightConstraint_->constant();
}
