#pragma once
// The owner survey page ("概览") of the owner analytics root page: the scope's title strip (a tap
// opens the property chooser through the root page), a card with the scope's owner total
// ("总人数"), a five-item section menu and the chart of the chosen section. All five charts load
// together, each by its own request; the page itself asks only for the total. A new scope from
// the root page retitles the strip and reloads the total and every chart, the chart on show with
// the loading indicator. Switching sections sends nothing.
//
// The root page sets the scope texts and the strip's tap block before the view loads. A new total
// request supersedes the unanswered one (the charts drop their own superseded answers): such an
// answer, success or failure, changes nothing. Created by name ("PLPocketZSurveyViewController").
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/PLHomePocketZCityView.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPockertZOwnerTypeView.h"
#include "analytics/PLPocketZAgeView.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "analytics/PLPocketZQuasiSharpView.h"
#include "analytics/PLPocketZScopeTitle.h"
#include "analytics/PLPockrtZGenderView.h"
#include "analytics/PocketPropertySelectable.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPocketZSurveyViewController : public PLRootBackViewController,
                                      public PocketPropertySelectable {
 public:
  PLPocketZSurveyViewController();
  ~PLPocketZSurveyViewController() override;

  const std::string& companyNameString() const { return texts_.companyNameString; }
  void setCompanyNameString(std::string t) { texts_.companyNameString = std::move(t); }
  const std::string& companyIdString() const { return texts_.companyIdString; }
  void setCompanyIdString(std::string t) { texts_.companyIdString = std::move(t); }
  const std::string& areaIdString() const { return texts_.areaIdString; }
  void setAreaIdString(std::string t) { texts_.areaIdString = std::move(t); }
  const std::string& areaNameString() const { return texts_.areaNameString; }
  void setAreaNameString(std::string t) { texts_.areaNameString = std::move(t); }
  const std::string& projectIdString() const { return texts_.projectIdString; }
  void setProjectIdString(std::string t) { texts_.projectIdString = std::move(t); }
  const std::string& projectNameString() const { return texts_.projectNameString; }
  void setProjectNameString(std::string t) { texts_.projectNameString = std::move(t); }
  const std::string& stageIdString() const { return texts_.stageIdString; }
  void setStageIdString(std::string t) { texts_.stageIdString = std::move(t); }
  const std::string& stageNameString() const { return texts_.stageNameString; }
  void setStageNameString(std::string t) { texts_.stageNameString = std::move(t); }

  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  PLScrambleListShiftView& shiftNavBar() const { return *shiftNavBar_; }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  ui::Label& projectTotalLab() const { return *projectTotalLab_; }
  const std::optional<PLMissionChoosePropertyResult>& projectDic() const { return projectDic_; }
  ui::View& scrollBGView() const { return *scrollBGView_; }
  PLPockertZOwnerTypeView& ownerTypeView() const { return *ownerTypeView_; }
  PLPocketZQuasiSharpView& quasiSharpView() const { return *quasiSharpView_; }
  PLPockrtZGenderView& genderView() const { return *genderView_; }
  PLPocketZAgeView& pocketAgeView() const { return *pocketAgeView_; }
  PLHomePocketZCityView& pocketCityView() const { return *pocketCityView_; }
  std::int64_t currentIndexSelect() const { return currentIndexSelect_; }
  const std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>& itemModel() const {
    return itemModel_;
  }
  std::int64_t houseLastSelectRow() const { return houseLastSelectRow_; }

  void viewDidLoad() override;
  // A chooser answer from the root page; one without "lastIndex" is ignored.
  void applyPropertySelection(const std::optional<PLMissionChoosePropertyResult>& answer) override;
  std::string scopeTitle(const std::optional<PLMissionChoosePropertyResult>& answer) const;
  // Puts the chart of section `index` (0 to 4) in front.
  void selectSection(std::int64_t index);
  // Reloads the five charts, the one on show with the indicator.
  void reloadSections();
  // Asks for the scope's owner total.
  void requestProjectTotal();

 private:
  void buildCard();
  void buildMenu();
  void buildCharts();
  void menuTapped(std::int64_t number);
  // Hands the page's company, project and stage to every chart.
  void scopeCharts();
  void loadChart(std::int64_t section, bool withLoading);

  PLPocketZScopeTexts texts_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<PLScrambleListShiftView> shiftNavBar_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::Label> projectTotalLab_;
  std::optional<PLMissionChoosePropertyResult> projectDic_;
  std::shared_ptr<ui::View> scrollBGView_;
  std::shared_ptr<PLPockertZOwnerTypeView> ownerTypeView_;
  std::shared_ptr<PLPocketZQuasiSharpView> quasiSharpView_;
  std::shared_ptr<PLPockrtZGenderView> genderView_;
  std::shared_ptr<PLPocketZAgeView> pocketAgeView_;
  std::shared_ptr<PLHomePocketZCityView> pocketCityView_;
  std::int64_t currentIndexSelect_ = 0;
  std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel> itemModel_;
  std::int64_t houseLastSelectRow_ = 0;
  std::shared_ptr<ui::ImageView> cardView_;
  PLPocketZLatestLoad totals_;
};
