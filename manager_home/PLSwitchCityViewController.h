#pragma once
// Chooses the scope of the figures: one section per region of the user's level, whose header
// takes the whole region, and one cell per company of the region. A choice goes to the opener's
// block as {"cityId", "cityName", "cityType"} (2 for a region, 3 for a company, whose name loses
// a final "公司"), then the screen pops. The regions come from the report-form service. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/CollectionView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/report_forms/PLReportFormSearchProjectModel.h"

class PLSwitchCityViewController : public PLRootBackViewController,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegate {
 public:
  PLSwitchCityViewController();

  void setLastCityId(std::optional<std::string> id) { lastCityId_ = std::move(id); }
  const std::optional<std::string>& lastCityId() const { return lastCityId_; }
  void setDidSelectCityInfo(std::function<void(const os::Value&)> block) {
    didSelectCityInfo_ = std::move(block);
  }
  const std::vector<PLReportFormSearchProjectModel>& citiInfoArrary() const {
    return citiInfoArrary_;
  }
  ui::CollectionView* cityCollectionView() const { return cityCollectionView_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  unsigned supportedInterfaceOrientations() const override;
  bool shouldAutorotate() const override { return true; }

  void loadCityList();
  // A header's button: the whole region of that section.
  void collectionViewHeaderDidSelectSection(int64_t section);

  int64_t numberOfSectionsInCollectionView(ui::CollectionView& collectionView) override;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& collectionView, const std::string& kind,
      const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  void choose(const os::Value& city);

  std::optional<std::string> lastCityId_;
  std::function<void(const os::Value&)> didSelectCityInfo_;
  std::vector<PLReportFormSearchProjectModel> citiInfoArrary_;
  std::shared_ptr<ui::CollectionView> cityCollectionView_;
};
