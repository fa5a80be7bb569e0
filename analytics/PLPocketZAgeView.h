#pragma once
// The owner age chart of the owner survey page: ten fixed age brackets as bars over a dashed
// percentage grid, captioned "各年龄阶段人数与占比". The page gives it the scope ids and asks it
// to load; the view sends its own statistic request ("age") and draws the answer. A tapped bar
// shows its share and head count; a second tap on it takes the mark off. The grid and the chart
// are laid out from the width at creation.
//
// A new load supersedes the view's unanswered one: a superseded answer, success or failure,
// changes nothing and shows nothing. Made through make() (the chart's data source and delegate
// is the view itself). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomeCirclePieModel.h"
#include "analytics/PLHomePocketZChartFlowLayout.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLPocketZAgeView final : public ui::View,
                               public ui::CollectionViewDataSource,
                               public ui::CollectionViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  static std::shared_ptr<PLPocketZAgeView> make(const ui::Rect& frame);
  // Use make().
  explicit PLPocketZAgeView(const ui::Rect& frame);

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // The ten brackets in bar order; never replaced, loads rewrite them in place.
  const std::vector<std::shared_ptr<PLHomeCirclePieModel>>& itemDataArray() const {
    return itemDataArray_;
  }
  std::int64_t lastSelectIndex() const { return lastSelectIndex_; }
  ui::CollectionView* itemColloctionView() const { return itemColloctionView_.get(); }
  PLHomePocketZChartFlowLayout& flowLayout() const { return *flowLayout_; }

  // Loads the owners' ages of the scope and redraws; with the indicator when asked to.
  void requestSurveyData(bool withLoading);
  // Draws an answer: counts and shares of the brackets, the axis top and its labels.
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
  std::vector<std::shared_ptr<PLHomeCirclePieModel>> itemDataArray_;
  std::int64_t lastSelectIndex_ = -1;
  std::shared_ptr<ui::CollectionView> itemColloctionView_;
  std::shared_ptr<PLHomePocketZChartFlowLayout> flowLayout_ =
      std::make_shared<PLHomePocketZChartFlowLayout>();
  PLPocketZLatestLoad loads_;
};
