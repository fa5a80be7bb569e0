#pragma once
// The owner-type chart of the owner survey page: nine fixed types of people in two groups. The
// three main types ("业主", "二手业主", "同住人") show as a ring of three segments over a legend
// of icon, name, count and share; a main legend item and its ring segment select each other. The
// six further types show as a legend of names, counts and shares. Shares are taken within each
// group. The page gives it the scope ids and asks it to load; the view sends its own statistic
// request ("owner"). The legends' item widths come from the width at creation.
//
// A new load supersedes the view's unanswered one: a superseded answer, success or failure,
// changes nothing and shows nothing. Made through make() (the legends' data source and delegate
// is the view itself). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/os/Value.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "workbench/ranking/PLHousePieChartView.h"

class PLPockertZOwnerTypeView final : public ui::View,
                                      public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  static std::shared_ptr<PLPockertZOwnerTypeView> make(const ui::Rect& frame);
  // Use make().
  explicit PLPockertZOwnerTypeView(const ui::Rect& frame);

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // The nine types in their fixed order; never replaced, loads rewrite counts and shares.
  const Rows& dataArray() const { return dataArray_; }
  PLHousePieChartView& circlePieView() const { return *circlePieView_; }
  ui::CollectionView* itemCollectionView() const { return itemCollectionView_.get(); }
  ui::CollectionView* botomCollectionView() const { return botomCollectionView_.get(); }
  // The selected main type (0 to 2), -1 for none.
  std::int64_t indexSelect() const { return indexSelect_; }

  // Makes the nine rows with no count and no share.
  void setupDefaultData();
  // Loads the owner types of the scope and redraws; with the indicator when asked to.
  void requestSurveyData(bool withLoading);
  // Draws an answer: counts, shares within each group, the ring.
  void applySurveyRows(const Rows& rows);

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 private:
  void setupUI();

  std::string projectIdString_;
  std::string stageIdString_;
  std::string companyIdString_;
  std::string areaIdString_;
  Rows dataArray_;
  std::shared_ptr<PLHousePieChartView> circlePieView_;
  std::shared_ptr<ui::CollectionView> itemCollectionView_;
  std::int64_t indexSelect_ = -1;
  std::shared_ptr<ui::CollectionView> botomCollectionView_;
  PLPocketZLatestLoad loads_;
};
