#pragma once
// Cache management ("清除缓存"): the sizes of four kinds of local data (the builder-company table,
// the downloaded inspection batches, the images, the online room-check materials) with a check row
// each, and a clean button that removes the checked kinds after a confirmation. Batches, images
// and materials are kept while any batch list holds unsent changes or a sync runs: the removal
// then reports failure instead of losing work. Made from the storyboard "Personal" with the
// identifier "PLPersonalCacheManageViewController". Main thread only; measuring and removing run
// synchronously.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLRightAnimationButton.h"

// User-defaults markers of the builder-company table: account id to text.
inline constexpr const char* kPLMissionResponserUptimeKey = "missionResponserUptime";
inline constexpr const char* kPLMissionResponserDBTotalKey = "missionResponserDBTotal";

class PLPersonalCacheManageViewController final : public PLRootBackViewController {
 public:
  PLPersonalCacheManageViewController();
  ~PLPersonalCacheManageViewController() override;

  // The four row views, check buttons and size labels, by kind (tags 10 to 13).
  const std::vector<std::shared_ptr<ui::View>>& cacheView() const { return cacheView_; }
  const std::vector<std::shared_ptr<PLRightAnimationButton>>& selectBtn() const {
    return selectBtn_;
  }
  const std::vector<std::shared_ptr<ui::Label>>& cacheLabel() const { return cacheLabel_; }
  ui::View& bottomView() const { return *bottomView_; }
  ui::Button& cleanBtn() const { return *cleanBtn_; }
  // One selection flag (0 or 1) per kind.
  const std::vector<int64_t>& flagArray() const { return flagArray_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Measures the four kinds and writes the size labels.
  void configCacheSize();
  // Toggles the kind of the tapped row view.
  void tapClick(const ui::View& row);
  // The clean button accepts touches exactly while some kind is checked.
  void judgeCleanButtonState();
  // Asks whether to clean.
  void cleanBtnClick();
  // Removes what is checked and tells how it went.
  void cleanMemory();
  // Resets the builder-company markers of the signed-in account.
  void resetZero();
  static void saveUserDefaultsForKey(const std::string& key, const std::string& value);

 private:
  void buildView();

  std::vector<std::shared_ptr<ui::View>> cacheView_;
  std::vector<std::shared_ptr<PLRightAnimationButton>> selectBtn_;
  std::vector<std::shared_ptr<ui::Label>> cacheLabel_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> cleanBtn_;
  std::vector<int64_t> flagArray_;
};
