#pragma once
// The province ranking of the owner survey page: the five provinces with the most owners in the
// scope, each with its owner count and its share among the five; a tap on a province opens it to
// the owner counts of its cities, asked for the first time it opens, and a second tap closes it.
// While a province's cities load, a cover over the list takes its touches.
//
// Each load decides at its start what it asks for: the cities of the province being opened, or
// the provinces. A load of the provinces (the page's loads always are) supersedes every unanswered
// request of the view; a city answer lands only in the province list it was asked from. Whatever
// a city request's end, its cover goes and the next load asks for provinces; a failed one closes
// its province again. Made through make() (the list's data source and delegate is the view
// itself). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/base/PLLoading.h"

class PLHomePocketZCityView final : public ui::View,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  static std::shared_ptr<PLHomePocketZCityView> make(const ui::Rect& frame);
  // Use make().
  explicit PLHomePocketZCityView(const ui::Rect& frame);

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // The provinces of the last province answer.
  const Rows& listDataArray() const { return listDataArray_; }
  ui::TableView& listTableView() const { return *listTableView_; }
  // The province whose cities are being asked for next, -1 for the provinces.
  std::int64_t currentIndex() const { return currentIndex_; }
  // The cover of a city request (made on first use).
  PLLoadingView& loadingView();

  // Asks for the provinces, or the cities of the province at `currentIndex`; the global
  // indicator shows for provinces when asked to.
  void loadCityRanking(bool showLoading);
  // The page's load: always the provinces.
  void requestSurveyData(bool withLoading);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void loadProvinces(bool showLoading);
  void loadCities(std::int64_t row);
  void applyProvinces(const Rows& rows);

  std::string projectIdString_;
  std::string stageIdString_;
  std::string companyIdString_;
  std::string areaIdString_;
  Rows listDataArray_;
  std::shared_ptr<ui::TableView> listTableView_;
  std::int64_t currentIndex_ = -1;
  std::shared_ptr<PLLoadingView> loadingView_;
  PLPocketZLatestLoad provinceLoads_;
  // Counts province loads begun: a city answer lands only while no newer one has begun.
  std::uint64_t provinceRound_ = 0;
};
