#pragma once
// Everything the customer information record holds about one owner, on one scrolling page of six
// blocks (basic information, vocation, assets, family, traits, preferences) under a menu of their
// titles: a tapped title scrolls to its block and scrolling moves the selection along. The edit
// button opens the customer information form for the owner; after it reports an update the
// record is fetched again and the opener told. A failure hides the page and offers a retry on the
// empty state. An answer to a superseded fetch is dropped. Made in code or from an archive; the
// opener sets the owner, the customer id and its refresh, then pushes it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "customers/portrait/PLHomePocketZUserInforResultModel.h"
#include "customers/portrait/PLScreenshotBlockViewController.h"
#include "customers/portrait/PLUserPortraitPreviewAssetsView.h"
#include "customers/portrait/PLUserPortraitPreviewBasicInformationView.h"
#include "customers/portrait/PLUserPortraitPreviewFamilyView.h"
#include "customers/portrait/PLUserPortraitPreviewPreferenceView.h"
#include "customers/portrait/PLUserPortraitPreviewTraitView.h"
#include "customers/portrait/PLUserPortraitPreviewVocationView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/widgets/PLMenuView.h"

class PLCustomerPortraitPreviewViewController : public PLScreenshotBlockViewController,
                                                public ui::ScrollViewDelegate {
 public:
  // Once true the edit button was used on this device and shows its plain image.
  static constexpr const char* kEditedKey = "pl.home.customer.portrait.preview.key";

  PLCustomerPortraitPreviewViewController();
  ~PLCustomerPortraitPreviewViewController() override;

  const std::string& userId() const { return userId_; }
  void setUserId(std::string id) { userId_ = std::move(id); }
  const PLPropertyFileSearchKeywordOwnerListModel& personLists() const { return personLists_; }
  void setPersonLists(PLPropertyFileSearchKeywordOwnerListModel owner) {
    personLists_ = std::move(owner);
  }
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  const PLHomePocketZUserInforResultModel& viewModel() const { return viewModel_; }
  void setViewModel(PLHomePocketZUserInforResultModel record) { viewModel_ = std::move(record); }
  const std::shared_ptr<ui::Button>& rightBarButton() const { return rightBarButton_; }
  const std::function<void()>& updateSuccessBlock() const { return updateSuccessBlock_; }
  void setUpdateSuccessBlock(std::function<void()> block) {
    updateSuccessBlock_ = std::move(block);
  }

  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  ui::View& bgView() const { return *bgView_; }
  PLUserPortraitPreviewBasicInformationView& basicView() const { return *basicView_; }
  PLUserPortraitPreviewVocationView& vocationView() const { return *vocationView_; }
  PLUserPortraitPreviewAssetsView& assetsView() const { return *assetsView_; }
  PLUserPortraitPreviewFamilyView& familyView() const { return *familyView_; }
  PLUserPortraitPreviewTraitView& traitView() const { return *traitView_; }
  PLUserPortraitPreviewPreferenceView& preferenceView() const { return *preferenceView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  // The edit button's action: opens the form for the owner.
  void editePocketZInformation();
  // Hands the record's fields to the blocks.
  virtual void fillBlocks(const PLHomePocketZUserInforResultModel& record);
  // Fetches the record of `userId` and shows it.
  virtual void requestUserInfo();

 private:
  class Page;

  void buildPage();
  void menuChose(int64_t tag);

  std::string userId_;
  PLPropertyFileSearchKeywordOwnerListModel personLists_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<PLUserPortraitPreviewBasicInformationView> basicView_;
  std::shared_ptr<PLUserPortraitPreviewVocationView> vocationView_;
  std::shared_ptr<PLUserPortraitPreviewAssetsView> assetsView_;
  std::shared_ptr<PLUserPortraitPreviewFamilyView> familyView_;
  std::shared_ptr<PLUserPortraitPreviewTraitView> traitView_;
  std::shared_ptr<PLUserPortraitPreviewPreferenceView> preferenceView_;
  PLHomePocketZUserInforResultModel viewModel_;
  std::shared_ptr<ui::Button> rightBarButton_;
  std::function<void()> updateSuccessBlock_;
  // Counts the fetches; the answer of an earlier one is dropped.
  std::uint64_t round_ = 0;
};
