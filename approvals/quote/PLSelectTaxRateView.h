#pragma once
// The tax-rate chooser of a settlement quote: one row of rate capsules ("0%" … "17%") across the
// key window 72 points below its safe-area top, over a dimmed area reaching to the bottom. A tap
// on a rate hands that rate ("9") to rateBlock, a tap on the dimmed area hands "", and either
// closes the chooser; dismiss() closes it without telling anyone. It fades in and out over 0.2 s
// and leaves the window when the fade-out ends. One chooser per opening; made in code only,
// through initWithFrame. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLSelectTaxRateView : public ui::View,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegate {
 public:
  using RateBlock = std::function<void(const std::string& rate)>;
  static constexpr double kFadeDuration = 0.2;

  // Builds the rate row and the dimmed area, both transparent, sized for the key window as it is
  // now; the chooser is not on screen yet.
  static std::shared_ptr<PLSelectTaxRateView> initWithFrame(const ui::Rect& frame);
  explicit PLSelectTaxRateView(const ui::Rect& frame) : ui::View(frame) {}
  ~PLSelectTaxRateView() override;

  const RateBlock& rateBlock() const { return rateBlock_; }
  void setRateBlock(RateBlock block) { rateBlock_ = std::move(block); }
  // Compared with the offered rates as exact text: "9" marks "9%", "09" or "9.0" nothing.
  const std::string& selectedRate() const { return selectedRate_; }
  void setSelectedRate(std::string rate) { selectedRate_ = std::move(rate); }
  const std::vector<std::string>& datas() const { return datas_; }
  ui::Button* backView() const { return backView_.get(); }
  ui::CollectionView* itemView() const { return itemView_.get(); }

  void show();
  void backViewClick();
  void dismiss();

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  void build();

  RateBlock rateBlock_;
  std::string selectedRate_;
  const std::vector<std::string> datas_{"0", "3", "5", "6", "9", "10", "11", "13", "16", "17"};
  std::shared_ptr<ui::Button> backView_;
  std::shared_ptr<ui::CollectionView> itemView_;
};
