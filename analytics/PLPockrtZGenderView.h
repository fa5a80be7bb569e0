#pragma once
// The gender chart of the owner survey page: "男", "女" and "不详" as a ring of three segments
// over a two-column legend of icon, name, count and share. A legend item and its ring segment
// select each other; a new load keeps the selection. The page gives it the scope ids and asks it
// to load; the view sends its own statistic request ("gender"). Answer rows of no gender (serial
// numbers other than 1 to 3) are drawn nowhere and left out of the total.
//
// A new load supersedes the view's unanswered one: a superseded answer, success or failure,
// changes nothing and shows nothing. Made through make() (the legend's data source and delegate
// is the view itself). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"
#include "workbench/ranking/PLHousePieChartView.h"

class PLPockrtZGenderView final : public ui::View,
                                  public ui::CollectionViewDataSource,
                                  public ui::CollectionViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  static std::shared_ptr<PLPockrtZGenderView> make(const ui::Rect& frame);
  // Use make().
  explicit PLPockrtZGenderView(const ui::Rect& frame);

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // The three genders in legend order; made once, loads rewrite counts and shares in place.
  const Rows& dataArray() const { return dataArray_; }
  PLHousePieChartView& circlePieView() const { return *circlePieView_; }
  ui::CollectionView* itemCollectionView() const { return itemCollectionView_.get(); }
  // The highlighted gender (0 to 2), -1 for none.
  std::int64_t indexSelect() const { return indexSelect_; }

  // Makes the three rows with no count and no share.
  void setupDefaultRows();
  // Loads the genders of the scope and redraws; with the indicator when asked to.
  void requestGenderData(bool isAnimation);
  // The same, as the survey page asks every chart.
  void requestSurveyData(bool withLoading) { requestGenderData(withLoading); }
  // Draws an answer: counts, shares of the total, the ring.
  void applyGenderRows(const Rows& rows);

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
  PLPocketZLatestLoad loads_;
};
