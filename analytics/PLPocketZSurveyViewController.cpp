/*
 * Shows the owner survey of a scope as five charts stacked in one area, with the chosen one
 * brought to the front by the menu, and a headcount on a card above. The scope texts in texts_ are
 * the common source: scopeCharts copies them into the charts, while the headcount request reads
 * them directly. They must therefore be up to date before anything is loaded, both at first
 * display and after a choice in the property chooser. A section's index, 0 to 4, means the same
 * chart in the menu, the tracking ids, the stacking and the reload order.
 */
#include "analytics/PLPocketZSurveyViewController.h"

#include <utility>
#include <vector>

#include "analytics/PLHomePockertZServerOwnerSurveyRequestModel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLPocketZScope.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Lets the page be created from its name as a string; the text has to stay equal to the name its
// openers use.
os::RegisterClass<PLPocketZSurveyViewController> PLPocketZSurveyViewControllerRegistration(
    "PLPocketZSurveyViewController");

// Used for the charts' initial frames, their constraints and the area that holds them, so the
// three agree.
constexpr double kSurveyChartHeight = 400;

struct SurveySection {
  const char* name;
  const char* pageId;
};
// The position here is the section index. It must match the chart arrays in buildCharts and
// selectSection, the cases of loadChart and the rows of kSurveyReloadOrder.
constexpr SurveySection kSurveySections[] = {{"客户类型", "overview_clienttype"},
                                             {"准磨稳老", "overview_period"},
                                             {"性别", "overview_gender"},
                                             {"年龄", "overview_age"},
                                             {"省市", "overview_provinces"}};

// The charts reloaded after the one on show, by the section on show.
constexpr std::int64_t kSurveyReloadOrder[5][4] = {
    {1, 2, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {4, 2, 1, 0}, {3, 2, 1, 0}};

ui::Rect surveyChartFrame() {
  return {0, 0, PLScreenWidth(), kSurveyChartHeight};
}

}  // namespace

PLPocketZSurveyViewController::PLPocketZSurveyViewController()
    : shiftNavBar_(
          std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 0, PLScreenWidth(), 40), 1)),
      bgScrollView_(std::make_shared<ui::ScrollView>()),
      projectTotalLab_(std::make_shared<ui::Label>()),
      scrollBGView_(std::make_shared<ui::View>()),
      ownerTypeView_(PLPockertZOwnerTypeView::make(surveyChartFrame())),
      quasiSharpView_(PLPocketZQuasiSharpView::make(surveyChartFrame())),
      genderView_(PLPockrtZGenderView::make(surveyChartFrame())),
      pocketAgeView_(PLPocketZAgeView::make(surveyChartFrame())),
      pocketCityView_(PLHomePocketZCityView::make(surveyChartFrame())) {}

PLPocketZSurveyViewController::~PLPocketZSurveyViewController() = default;

// ---- building the view ----

void PLPocketZSurveyViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The first section is on show without a tap, so selectSection does not run for it and its page
  // id is tracked here.
  PLUtilities::track("overview_clienttype");
  auto root = view();
  shiftNavBar_->setSiftDataArrary({scopeTitle(std::nullopt)});
  root->addSubview(shiftNavBar_);
  shiftNavBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*root);
    make.height().equalTo(40);
  });
  // The order matters: the menu is constrained to the card's bottom and the charts' scroll view to
  // the menu's, so each must exist before the next is built.
  buildCard();
  buildMenu();
  buildCharts();
  // The charts receive the area here and only for this permission; scopeCharts sets company,
  // project and stage.
  if (PLPocketZPermissionIs("AP04")) {
    ownerTypeView_->setAreaIdString(texts_.areaIdString);
    quasiSharpView_->setAreaIdString(texts_.areaIdString);
    genderView_->setAreaIdString(texts_.areaIdString);
    pocketAgeView_->setAreaIdString(texts_.areaIdString);
    pocketCityView_->setAreaIdString(texts_.areaIdString);
  }
  // Has to precede the loads, since each chart builds its request from its own copies of the
  // texts.
  scopeCharts();
  // All five charts load at once, but only the visible one, section 0, asks for the indicator.
  for (std::int64_t section = 0; section < 5; ++section) loadChart(section, section == 0);
  requestProjectTotal();
}

void PLPocketZSurveyViewController::buildCard() {
  auto root = view();
  cardView_ =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_home_pocketZ_project_background"));
  root->addSubview(cardView_);
  cardView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*root);
    make.top().equalTo(shiftNavBar_->bottomAnchor());
    make.height().equalTo(120);
  });
  auto caption = std::make_shared<ui::Label>();
  caption->setTextColor(ui::Color::whiteColor());
  caption->setFont(PLFont(PLFontNameType::regular, 12));
  caption->setText("总人数");
  cardView_->addSubview(caption);
  caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cardView_).offset(15);
    make.top().equalTo(*cardView_).offset(38);
    make.height().equalTo(16);
  });
  projectTotalLab_->setTextColor(ui::Color::whiteColor());
  projectTotalLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 27));
  cardView_->addSubview(projectTotalLab_);
  projectTotalLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(caption->leftAnchor());
    make.top().equalTo(caption->bottomAnchor()).offset(4);
    make.height().equalTo(25);
  });
}

void PLPocketZSurveyViewController::buildMenu() {
  auto root = view();
  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 153, 44));
  root->addSubview(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*root);
    make.top().equalTo(cardView_->bottomAnchor()).offset(20);
    make.height().equalTo(44);
    make.width().equalTo(*root);
  });
  std::vector<std::string> names;
  for (const auto& section : kSurveySections) names.emplace_back(section.name);
  // The page owns the menu and the menu is handed this callback, so a shared pointer in it could
  // keep the page alive through a cycle.
  auto weak = weakSelf<PLPocketZSurveyViewController>();
  // One width per name, in the same order: 76 for the names of four characters, 44 for those of
  // two. A new section needs a width here too.
  navigationBarTopView_->setItemLeftMargin(12, 0, {76, 76, 44, 44, 44}, names, "C8C8C8", "000000",
                                           PLFont(PLFontNameType::semibold, 16), 0,
                                           [weak](std::int64_t number) {
                                             if (auto page = weak.lock()) page->menuTapped(number);
                                           });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

void PLPocketZSurveyViewController::buildCharts() {
  auto root = view();
  root->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(navigationBarTopView_->bottomAnchor());
    make.left().bottom().right().equalTo(*root);
  });
  bgScrollView_->addSubview(scrollBGView_);
  scrollBGView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*bgScrollView_);
    make.width().equalTo(*bgScrollView_);
    // As high as the charts, stated here too: the charts' own heights do not size their area.
    make.height().equalTo(kSurveyChartHeight);
  });
  const std::shared_ptr<ui::View> charts[] = {ownerTypeView_, quasiSharpView_, genderView_,
                                              pocketAgeView_, pocketCityView_};
  // Every chart fills the same area, so they lie on top of each other and the stacking order alone
  // decides which is seen.
  for (const auto& chart : charts) {
    scrollBGView_->addSubview(chart);
    chart->makeConstraints([&](ui::ConstraintMaker& make) {
      make.edges().equalTo(*scrollBGView_);
      make.height().equalTo(kSurveyChartHeight);
      make.width().equalTo(*root);
    });
  }
  // The chart added last, the city one, would otherwise cover the others while the menu marks
  // section 0.
  scrollBGView_->bringSubviewToFront(ownerTypeView_.get());
}

// ---- reactions ----

void PLPocketZSurveyViewController::menuTapped(std::int64_t number) {
  // The menu counts its items from 1 and the sections count from 0: a tap on the third item gives
  // 3, hence index 2, the gender chart.
  navigationBarTopView_->makeButtonsSelectedChangingWithResultPage(number - 1);
  selectSection(number - 1);
}

// Switching sections requests nothing; the chart shows what its last load brought.
void PLPocketZSurveyViewController::selectSection(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  const ui::View* charts[] = {ownerTypeView_.get(), quasiSharpView_.get(), genderView_.get(),
                              pocketAgeView_.get(), pocketCityView_.get()};
  if (index >= 0 && index < 5) {
    PLUtilities::track(kSurveySections[index].pageId);
    scrollBGView_->bringSubviewToFront(charts[index]);
  }
  // Stored even when out of range, in which case no chart moves and reloadSections does nothing
  // until a valid section is chosen.
  currentIndexSelect_ = index;
}

std::string PLPocketZSurveyViewController::scopeTitle(
    const std::optional<PLMissionChoosePropertyResult>& answer) const {
  return PLPocketZScopeTitle(
      answer, {texts_.areaNameString, texts_.companyNameString, texts_.projectNameString});
}

void PLPocketZSurveyViewController::applyPropertySelection(
    const std::optional<PLMissionChoosePropertyResult>& answer) {
  OS_ASSERT_MAIN_THREAD();
  // The root page's chooser always says where it completed; an answer that does not is no
  // choice of this page's chooser.
  if (!answer || !answer->lastIndex) return;
  projectDic_ = answer;
  // Goes before the requests and scopeCharts, which all read texts_; run later, they would load
  // the previous scope.
  PLPocketZTakeSelection(texts_, *answer);
  requestProjectTotal();
  // The charts need their new texts before reloadSections sends their requests.
  scopeCharts();
  reloadSections();
  houseLastSelectRow_ = *answer->lastIndex;
  shiftNavBar_->setSiftDataArrary({scopeTitle(answer)});
}

void PLPocketZSurveyViewController::scopeCharts() {
  // A generic lambda, because the charts are held as different types; it needs only the three
  // setters.
  auto scope = [this](auto& chart) {
    chart.setCompanyIdString(texts_.companyIdString);
    chart.setProjectIdString(texts_.projectIdString);
    chart.setStageIdString(texts_.stageIdString);
  };
  scope(*ownerTypeView_);
  scope(*quasiSharpView_);
  scope(*genderView_);
  scope(*pocketAgeView_);
  scope(*pocketCityView_);
}

void PLPocketZSurveyViewController::loadChart(std::int64_t section, bool withLoading) {
  switch (section) {
    case 0:
      ownerTypeView_->requestSurveyData(withLoading);
      break;
    case 1:
      quasiSharpView_->requestSurveyData(withLoading);
      break;
    case 2:
      genderView_->requestSurveyData(withLoading);
      break;
    case 3:
      pocketAgeView_->requestSurveyData(withLoading);
      break;
    case 4:
      pocketCityView_->requestSurveyData(withLoading);
      break;
    default:
      break;
  }
}

void PLPocketZSurveyViewController::reloadSections() {
  OS_ASSERT_MAIN_THREAD();
  // Guards the array below, which has rows for 0 to 4 only.
  if (currentIndexSelect_ < 0 || currentIndexSelect_ > 4) return;
  // The visible chart is asked for first and with the indicator, the others quietly. With section
  // 3 on show the order is 3, then 4, 2, 1, 0.
  loadChart(currentIndexSelect_, true);
  for (std::int64_t section : kSurveyReloadOrder[currentIndexSelect_]) loadChart(section, false);
}

// ---- requests ----

void PLPocketZSurveyViewController::requestProjectTotal() {
  OS_ASSERT_MAIN_THREAD();
  // The answer may arrive after the page was closed; the weak reference lets it be dropped then.
  auto weak = weakSelf<PLPocketZSurveyViewController>();
  totals_.survey(
      "cusNum",
      {texts_.companyIdString, texts_.areaIdString, texts_.projectIdString, texts_.stageIdString},
      false, [weak](const PLPocketZLatestLoad::SurveyRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // Only the first row is used. Without rows the earlier model is cleared, so a total from
        // the previous scope does not linger.
        page->itemModel_ = rows.empty() ? nullptr : rows.front();
        const auto count = page->itemModel_ ? page->itemModel_->dimCount : std::nullopt;
        // No row and a row without dimCount both read "0"; a dimCount of 57 reads "57".
        page->projectTotalLab_->setText(count ? std::to_string(*count) : "0");
      });
}
