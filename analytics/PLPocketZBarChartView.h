#pragma once
// A bar chart of the owner survey page (ages, life stages): ten fixed categories as bars over a
// dashed percentage grid whose top follows the largest share, with a caption. The page gives it
// the scope ids and asks it to load; the view sends its own statistic request and draws the
// answer. A tapped bar shows its share and head count; a second tap on it takes the mark off. The
// grid and the chart are laid out from the width at creation.
//
// A new load supersedes the view's unanswered one: a superseded answer, success or failure,
// changes nothing and shows nothing. Made through make() (the chart's data source and delegate
// is the view itself). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomeCirclePieModel.h"
#include "analytics/PLHomePocketZChartFlowLayout.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

class PLPocketZBarChartView : public ui::View,
                              public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // The ten categories in bar order; never replaced, loads rewrite them in place.
  const std::vector<std::shared_ptr<PLHomeCirclePieModel>>& itemDataArray() const {
    return itemDataArray_;
  }
  std::int64_t lastSelectIndex() const { return lastSelectIndex_; }
  ui::CollectionView* itemColloctionView() const { return itemColloctionView_.get(); }
  PLHomePocketZChartFlowLayout& flowLayout() const { return *flowLayout_; }

  // Loads the chart's statistic of the scope and redraws; with the indicator when asked to.
  void requestSurveyData(bool withLoading);
  // Draws an answer: counts and shares of the categories, the axis top and its labels. Rows
  // outside the ten are drawn nowhere but count in the total.
  void applySurveyRows(const Rows& rows);

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;

 protected:
  // What a chart asks for and shows.
  struct Kind {
    std::vector<const char*> names;  // the ten categories, by `serialno` - 1
    const char* caption;
    const char* dimName;
    // The company sent when the scope rule gives none.
    std::optional<std::string> companyDefault;
  };
  PLPocketZBarChartView(const ui::Rect& frame, Kind kind);
  // Builds the view; the maker calls it once the view is owned.
  void setupUI();

 private:
  Kind kind_;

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
