#pragma once
// Chooses the scope of the figures the opener shows: one grid section per entry of the user's
// level (the group entry first for the group role "AP03"), whose header's "全部数据" takes the
// whole entry, and one pill per company of the entry; the company whose id is the opener's
// current one is highlighted. A choice goes to the opener's block as {"cityId", "cityName",
// "cityType"} (2 for an entry, named by its title or else the opener's current name; 3 for a
// company, whose name loses a final "公司"), then the screen pops. The entries come from the
// report-form service once, when the view loads, under the full-screen loading indicator; the
// first entry of a user below the group level is relabelled with the user's own region. Opened
// by the report forms and the manager home. Registered under its class name. Main thread only.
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

  // ---- set by the opener ----
  const std::optional<std::string>& lastCityId() const { return lastCityId_; }
  void setLastCityId(std::optional<std::string> id) { lastCityId_ = std::move(id); }
  const std::optional<std::string>& lastCityName() const { return lastCityName_; }
  void setLastCityName(std::optional<std::string> name) { lastCityName_ = std::move(name); }
  const std::function<void(const os::Value&)>& didSelectCityInfo() const {
    return didSelectCityInfo_;
  }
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
  // The action of a header's button, whose tag is its section plus one: the whole entry.
  void collectionViewHeaderDidSelectSectionWithSender(const ui::Control& sender);

  // ---- the grid ----
  int64_t numberOfSectionsInCollectionView(ui::CollectionView& collectionView) override;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& collectionView, const std::string& kind,
      const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;
  std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView& collectionView,
                                                       ui::CollectionViewLayout& layout,
                                                       int64_t section) override;
  std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& collectionView,
                                                          ui::CollectionViewLayout& layout,
                                                          int64_t section) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  const PLReportFormSearchProjectModel* companyAt(const ui::IndexPath& indexPath) const;
  void choose(const os::Value& city);

  std::optional<std::string> lastCityId_;
  std::optional<std::string> lastCityName_;
  std::function<void(const os::Value&)> didSelectCityInfo_;
  std::vector<PLReportFormSearchProjectModel> citiInfoArrary_;
  std::shared_ptr<ui::CollectionView> cityCollectionView_;
};
