#pragma once
// The grid of option buttons that filters and forms pick texts from: the options as equal buttons
// in rows, the chosen ones marked. Single choice replaces the chosen option; multiple choice
// toggles options, with the unlimited option (the localised "pl_common_Unlimited") excluding all
// others and coming back when the last other option is removed. Options are compared as texts.
// Owners set the rules and blocks, then configure with setMarginsRL(), and read currentArray() on
// confirm. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"

class PLMissionButtonsCollectionView : public ui::CollectionView {
 public:
  using Texts = std::vector<std::string>;
  // The tapped option that cannot be chosen.
  using CannotItemClickBlock = std::function<void(const std::string& item)>;
  // The chosen options after a change, and the tapped option.
  using ChangeBlock = std::function<void(const Texts& chosen, const std::string& item)>;
  // The height the owner gives the grid.
  using HeightBlock = std::function<void(double height)>;

  static constexpr const char* kCellIdentifier = "PLMissionFilterCollectionCell";

  // Without a layout the default flow layout is installed.
  explicit PLMissionButtonsCollectionView(
      const ui::Rect& frame = ui::Rect(),
      std::shared_ptr<ui::CollectionViewLayout> layout = nullptr);
  ~PLMissionButtonsCollectionView() override;

  // Stores the measures, shows `dataArray` less shouldNotShowItems(), reports
  // min(height, lastMaxHeight) to the block when given, takes a non-empty `choosedArray` as the
  // choice (an empty one keeps the earlier choice) and reloads.
  void setMarginsRL(double lrMargin, double itemHeight, double itemWidth, double vMarginH,
                    int64_t columnNumber, double lastMaxHeight, const Texts& dataArray,
                    const Texts& choosedArray, HeightBlock lastTrueHeightBack);
  // Reloads the cells without implicit animations.
  void reloadSelf();

  double lrMargin() const { return lrMargin_; }
  double itemHeight() const { return itemHeight_; }
  double itemWidth() const { return itemWidth_; }
  double vMarginH() const { return vMarginH_; }
  int64_t columnNumber() const { return columnNumber_; }
  double frameMaxHeight() const { return frameMaxHeight_; }
  // The options shown, in order.
  const Texts& dataArray() const { return dataArray_; }
  // The chosen options, in the order they were chosen.
  const Texts& currentArray() const { return currentArray_; }
  void setCurrentArray(Texts chosen) { currentArray_ = std::move(chosen); }
  bool isSimple() const { return isSimple_; }
  void setIsSimple(bool simple) { isSimple_ = simple; }
  const Texts& shouldNotShowItems() const { return shouldNotShowItems_; }
  void setShouldNotShowItems(Texts items) { shouldNotShowItems_ = std::move(items); }
  const Texts& cannotChoosedItems() const { return cannotChoosedItems_; }
  void setCannotChoosedItems(Texts items) { cannotChoosedItems_ = std::move(items); }
  void setCannotItemClickBlock(CannotItemClickBlock block) {
    cannotItemClickBlock_ = std::move(block);
  }
  void setChangeBlock(ChangeBlock block) { changeBlock_ = std::move(block); }

  // The horizontal space between the buttons of a row: what the row leaves, shared between the
  // gaps and cut to whole points; 0 with one button per row (no gap to share).
  double interitemSpacing() const;

 private:
  class Source;
  friend class Source;
  static std::shared_ptr<ui::CollectionViewLayout> defaultLayout();
  void chooseItem(const std::string& item);

  std::shared_ptr<Source> source_;
  double lrMargin_ = 0;
  double itemHeight_ = 0;
  double itemWidth_ = 0;
  double vMarginH_ = 0;
  int64_t columnNumber_ = 0;
  double frameMaxHeight_ = 0;
  Texts dataArray_;
  Texts currentArray_;
  bool isSimple_ = false;
  Texts shouldNotShowItems_;
  Texts cannotChoosedItems_;
  CannotItemClickBlock cannotItemClickBlock_;
  ChangeBlock changeBlock_;
};
