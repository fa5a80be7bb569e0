#pragma once
// The form row of a tag field: a bold title line with a fold triangle, and below it a grid of
// tag chips, four to a line. Any number of chips may be chosen; after every chip tap the row hands
// the whole choice, in the order chosen, to the tags block. The triangle only flips and reports
// its new state to the fold block: the owner opens or closes the row. Owners set the title, then
// selectedArray, then tagArray (which shows both), then the blocks. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

// What the form sizes an open tags row from: chip height, gap between chip lines, chips per line.
inline constexpr double PLCIFTagItemHeight = 32;
inline constexpr double PLCIFTagLineSpacing = 10;
inline constexpr int64_t PLCIFTagColumnCount = 4;

class PLUpdateCIFTagsTableViewCell : public ui::TableViewCell {
 public:
  using Texts = std::vector<std::string>;
  using TagsBlock = std::function<void(const Texts& chosen)>;
  // True: the row is to be opened.
  using FoldBlock = std::function<void(bool open)>;

  explicit PLUpdateCIFTagsTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFTagsTableViewCell() override;

  const Texts& tagArray() const { return tagArray_; }
  // Shows the tags with selectedArray as the choice.
  virtual void setTagArray(Texts tags);
  const Texts& selectedArray() const { return selectedArray_; }
  // Read only when tagArray is set next.
  virtual void setSelectedArray(Texts chosen) { selectedArray_ = std::move(chosen); }
  const TagsBlock& CIFTagsBlock() const { return tagsBlock_; }
  virtual void setCIFTagsBlock(TagsBlock block) { tagsBlock_ = std::move(block); }
  const FoldBlock& CIFFoldBlock() const { return foldBlock_; }
  virtual void setCIFFoldBlock(FoldBlock block) { foldBlock_ = std::move(block); }

  ui::View& bottomLine() const { return *bottomLine_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  PLMissionButtonsCollectionView& collectionView() const { return *collectionView_; }
  ui::Button& foldButton() const { return *foldButton_; }

  // The title line, its separator and the grid.
  double heightForWidth(double width) override;

 protected:
  virtual void setupUI();
  virtual void reloadTags();
  virtual void shouldFoldCollectionView();

 private:
  Texts tagArray_;
  Texts selectedArray_;
  std::shared_ptr<ui::View> bottomLine_;
  std::shared_ptr<ui::Label> titleLabel_;
  TagsBlock tagsBlock_;
  FoldBlock foldBlock_;
  std::shared_ptr<PLMissionButtonsCollectionView> collectionView_;
  std::shared_ptr<ui::Button> foldButton_;
  ui::ConstraintPtr gridHeightConstraint_;
};
