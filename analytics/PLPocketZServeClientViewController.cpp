/*
 * Shows project figures for one scope in four sections, with a filter strip and total counts above
 * a paging scroll view. The section index ties everything together: it picks the row of
 * kServeSections, the view, the record, the load and the page. viewDidLoad() builds the views and
 * then requests all four sections; a chooser answer goes through applyPropertySelection(), which
 * updates the scope and requests them again. Each answer lands in sectionData_ and its section
 * view, and the totals are redrawn from section 0.
 */
#include "analytics/PLPocketZServeClientViewController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analytics/PLHomePockertZServerProjectHandel.h"
#include "analytics/PLHomePockertZServerProjectRequestModel.h"
#include "analytics/PLPocketZScope.h"
#include "analytics/PLPocketZScopeTitle.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLPocketZServeClientViewController>
    PLPocketZServeClientViewControllerRegistration("PLPocketZServeClientViewController");

// title is the menu text, paraType goes into the request body, and key is the event tracked when
// the section is shown.
struct ServeSection {
  const char* title;
  const char* paraType;
  const char* key;
};
// The row order is the order of tabs, pages and request types. Reordering it also requires moving
// the item widths in setupUI(), where 76 belongs to the four-character title, and the first event
// in viewDidLoad().
constexpr ServeSection kServeSections[] = {{"认购", "sub", "project_subscribe"},
                                           {"签约", "sign", "project_signing"},
                                           {"工地开放", "recp", "project_opening"},
                                           {"交付", "devy", "project_delivery"}};

ui::Color serveGrey() {
  return PLRGBColor(240, 240, 240);
}

// A count the answer does not give reads as 0.
std::string countText(const std::optional<std::int64_t>& n) {
  return std::to_string(n.value_or(0));
}

}  // namespace

PLPocketZServeClientViewController::PLPocketZServeClientViewController()
    : projectCountLab_(std::make_shared<ui::Label>()),
      scrollBackgroundView_(std::make_shared<ui::View>()),
      scrollView_(std::make_shared<ui::ScrollView>()) {
  // Each section starts with its own view and an empty record, so refreshProjectCount() can
  // dereference sectionData_[0] whichever answer comes first.
  for (auto& view : sectionViews_) view = std::make_shared<PLPocketZServerProjectOfferBuyView>();
  for (auto& record : sectionData_) record = PLHomePockertZServerProjectModel::model();
}

PLPocketZServeClientViewController::~PLPocketZServeClientViewController() = default;

// ---- state ----

PLScrambleListShiftView& PLPocketZServeClientViewController::siftNavBar() {
  if (!siftNavBar_) {
    siftNavBar_ = std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 0, PLScreenWidth(), 40), 1);
    siftNavBar_->setBackgroundColor(ui::Color::whiteColor());
    siftNavBar_->layer().setShadowColor(serveGrey());
    siftNavBar_->layer().setShadowOffset({0, 0.5});
    siftNavBar_->layer().setShadowOpacity(1);
    // The screen owns the strip and the strip keeps the block; a weak pointer avoids a cycle.
    auto weak = weakSelf<PLPocketZServeClientViewController>();
    siftNavBar_->setDidSelectItemBlock([weak](std::int64_t, bool) {
      auto screen = weak.lock();
      if (!screen) return;
      screen->siftNavBar_->setSiftDidSelectIndex(-1);
      screen->openPropertyChooser();
    });
    siftNavBar_->setSiftDataArrary({scopeTitle(std::nullopt)});
  }
  return *siftNavBar_;
}

bool PLPocketZServeClientViewController::isGroupOrAreaUser() const {
  return PLPocketZPermissionIs("AP03") || PLPocketZPermissionIs("AP04");
}

std::string PLPocketZServeClientViewController::scopeTitle(
    const std::optional<PLMissionChoosePropertyResult>& answer) const {
  // The order is area, company, project, as in PLPocketZScopeNames. All three are plain strings,
  // so a swap would still compile.
  return PLPocketZScopeTitle(answer, {areaName_, companyName_, projectNameString_});
}

// ---- building the view ----

void PLPocketZServeClientViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("服务项目总览");
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  // The first section is on show without a tap or a swipe, so its event is tracked here; the key
  // is that of kServeSections[0].
  PLUtilities::track("project_subscribe");
  // The views come first because the code that handles the answers writes into them.
  setupUI();
  // Only the section on show asks for the loading state; the other three load behind it, without
  // waiting for each other.
  requestSection(true, 0);
  requestSection(false, 1);
  requestSection(false, 2);
  requestSection(false, 3);
}

void PLPocketZServeClientViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // Four pages side by side: on a screen 375 wide the content is 1500 wide. The same 4 appears in
  // setupUI() and in the ratio of scrollViewDidScroll().
  scrollView_->setContentSize({4 * PLScreenWidth(), 200});
}

// Builds from top to bottom, since each part is pinned to the one above: buildCounts() needs the
// strip, the menu needs countsCard_, and the pager needs the menu. Each view is added to its
// parent before its constraints are made, as constraints between views need a common ancestor.
void PLPocketZServeClientViewController::setupUI() {
  auto content = plView();
  auto& strip = siftNavBar();
  content->addSubview(siftNavBar_);
  strip.makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(40);
  });
  buildCounts();

  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 208, 44));
  content->addSubview(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*content);
    make.top().equalTo(countsCard_->bottomAnchor()).offset(30);
    make.height().equalTo(44);
    make.width().equalTo(*content);
  });
  std::vector<std::string> titles;
  for (const auto& section : kServeSections) titles.emplace_back(section.title);
  auto weak = weakSelf<PLPocketZServeClientViewController>();
  navigationBarTopView_->setItemLeftMargin(
      12, 0, {44, 44, 76, 44}, titles, "C8C8C8", "000000", PLSemiboldFont(16), 0,
      [weak](std::int64_t tag) {
        auto screen = weak.lock();
        if (!screen) return;
        // Tags count from 1 and sections from 0, so tag 3 is section 2, "工地开放".
        screen->navigationBarTopView_->makeButtonsSelectedChangingWithResultPage(tag - 1);
        screen->showSection(tag - 1);
      });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  // Marks the first tab without going through showSection(), so nothing is tracked or scrolled
  // here.
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);

  scrollView_->setDelegate(weakSelf<PLPocketZServeClientViewController>());
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setPagingEnabled(true);
  content->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(navigationBarTopView_->bottomAnchor());
    make.left().bottom().right().equalTo(*content);
  });
  scrollView_->addSubview(scrollBackgroundView_);
  scrollBackgroundView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*scrollView_);
    make.height().equalTo(*scrollView_);
    // Four sections wide, stated here too: the sections' own widths do not size their container.
    make.width().equalTo(*scrollView_).multipliedBy(4);
  });
  // Lays the sections in a row: the first sets the width to one screen, each later one starts at
  // its neighbour's right edge with the same width, and the last closes the row at the container's
  // edge.
  for (std::size_t i = 0; i < sectionViews_.size(); ++i) {
    auto& section = sectionViews_[i];
    scrollBackgroundView_->addSubview(section);
    section->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*scrollBackgroundView_);
      if (i == 0) {
        make.left().equalTo(*scrollBackgroundView_);
        make.width().equalTo(*content);
      } else {
        make.left().equalTo(sectionViews_[i - 1]->rightAnchor());
        make.width().equalTo(*sectionViews_[0]);
      }
      if (i + 1 == sectionViews_.size()) make.right().equalTo(*scrollBackgroundView_);
    });
  }
}

// Builds the grey line with the company and project counts, and below it the card with three
// columns. The figures start at 0 and are filled in by refreshProjectCount().
void PLPocketZServeClientViewController::buildCounts() {
  auto content = plView();
  const double width = PLScreenWidth();
  countBar_ = std::make_shared<ui::View>();
  countBar_->setBackgroundColor(serveGrey());
  content->addSubview(countBar_);
  countBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(siftNavBar_->bottomAnchor());
    make.left().right().equalTo(*content);
    make.height().equalTo(28);
  });
  projectCountLab_->setText("共涉及公司0个，项目0个");
  projectCountLab_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  projectCountLab_->setTextColor(PLRGBColor(102, 102, 102));
  countBar_->addSubview(projectCountLab_);
  projectCountLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*countBar_).offset(26);
    make.centerY().equalTo(*countBar_);
  });
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(serveGrey());
  content->addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(siftNavBar_->bottomAnchor());
    make.left().right().equalTo(*content);
    make.height().equalTo(0.5);
  });

  countsCard_ = std::make_shared<ui::View>();
  countsCard_->setBackgroundColor(ui::Color::whiteColor());
  countsCard_->layer().setCornerRadius(4);
  // A shadow path does not follow the layout, so its size repeats the constraints below: 15 on
  // each side makes 375 - 30 = 345 wide, and 80 high.
  countsCard_->layer().setShadowPath(ui::BezierPath::rect({0, 0, width - 30, 80}));
  countsCard_->layer().setShadowOpacity(0.06);
  countsCard_->layer().setShadowColor(ui::Color::black());
  countsCard_->layer().setShadowRadius(20);
  countsCard_->layer().setShadowOffset({0, 7.5});
  content->addSubview(countsCard_);
  countsCard_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*content).offset(15);
    make.right().equalTo(*content).offset(-15);
    make.top().equalTo(countBar_->bottomAnchor()).offset(16);
    make.height().equalTo(80);
  });
  const char* titles[] = {"分期数", "楼栋数", "房间数"};
  // The column to the left of the one being built, null for the first. It carries the chain of
  // equal widths and decides whether a divider is drawn.
  std::shared_ptr<ui::View> previous;
  for (int i = 0; i < 3; ++i) {
    auto column = std::make_shared<ui::View>();
    countsCard_->addSubview(column);
    column->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*countsCard_);
      if (!previous) {
        make.left().equalTo(*countsCard_);
        // Only the first column is sized against the card; the others copy their neighbour's
        // width, which makes three equal thirds.
        make.width().equalTo(*countsCard_).dividedBy(3);
      } else {
        make.left().equalTo(previous->rightAnchor());
        make.width().equalTo(*previous);
      }
      if (i == 2) make.right().equalTo(*countsCard_);
    });
    // The divider sits on a column's left edge, so the first column has none and two are drawn in
    // all.
    if (previous) {
      auto divider = std::make_shared<ui::View>();
      divider->setBackgroundColor(serveGrey());
      column->addSubview(divider);
      divider->makeConstraints([&](ui::ConstraintMaker& make) {
        make.left().equalTo(*column);
        make.top().equalTo(*column).offset(15);
        make.bottom().equalTo(*column).offset(-15);
        make.width().equalTo(0.5);
      });
    }
    auto title = std::make_shared<ui::Label>();
    title->setText(titles[i]);
    title->setFont(PLFontNamed("PingFangSC-Regular", 12));
    title->setTextColor(PLRGBColor(153, 153, 153));
    column->addSubview(title);
    title->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*column).offset(12);
      make.top().equalTo(*column).offset(16);
    });
    auto value = std::make_shared<ui::Label>();
    value->setText("0");
    value->setFont(PLFontNamed("BebasNeue-Regular", 24));
    // Tags 10, 11 and 12 are how refreshProjectCount() finds these labels again, as no field holds
    // them. Keep both places in step and the numbers unique within this screen's view.
    value->setTag(10 + i);
    column->addSubview(value);
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(title->leftAnchor());
      make.top().equalTo(title->bottomAnchor()).offset(10);
    });
    previous = column;
  }
}

// ---- reactions ----

void PLPocketZServeClientViewController::showSection(std::int64_t index) {
  scrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(index), 0}, true);
  // The check guards the table access only; the scroll above has already been started with the
  // index as given.
  if (index >= 0 && index < 4) PLUtilities::track(kServeSections[index].key);
}

void PLPocketZServeClientViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get() || !navigationBarTopView_) return;
  // Offset over total width: 375 / 1500 = 0.25 puts the menu's line a quarter of the way along.
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(scrollView.contentOffset().x /
                                                                 (4 * PLScreenWidth()));
}

void PLPocketZServeClientViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get()) return;
  settleOnPage(scrollView);
}

// Selects the tab for the page reached by a swipe, and tracks the visit only when the pager rests
// exactly on a page. Offset 750 at width 375 gives 2 and tracks "project_opening"; 562.5 gives
// 1.5, which selects tab 1 and tracks nothing.
void PLPocketZServeClientViewController::settleOnPage(ui::ScrollView& scrollView) {
  if (!navigationBarTopView_) return;
  const double exact = scrollView.contentOffset().x / PLScreenWidth();
  const auto page = static_cast<std::int64_t>(std::trunc(exact));
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
  if (page >= 0 && page < 4 && exact == static_cast<double>(page))
    PLUtilities::track(kServeSections[page].key);
}

void PLPocketZServeClientViewController::openPropertyChooser() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = std::make_shared<PLMissionChoosePropertyController>();
  chooser->viewType = 2;
  chooser->reportRange = "1";
  chooser->delegate = weakSelf<PLPocketZServeClientViewController>();
  // The clamp comes before the cast because a negative index would turn into a huge unsigned
  // number.
  chooser->setType(static_cast<std::uint64_t>(std::max<std::int64_t>(lastSelectIndexProject_, 0)));
  // Hands back the last accepted answer, so the chooser has the previous selection; before the
  // first answer there is none to give.
  if (projectDic_) chooser->lastSelectDic = *projectDic_;
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLPocketZServeClientViewController::propertyHasCompletedSelectionResultsDictionary(
    const PLMissionChoosePropertyResult& result) {
  applyPropertySelection(result);
}

// Takes over a chooser answer: stores the ids and names, renews the strip's title, then requests
// all four sections for the new scope.
void PLPocketZServeClientViewController::applyPropertySelection(
    const PLMissionChoosePropertyResult& answer) {
  OS_ASSERT_MAIN_THREAD();
  // An answer without an index is dropped before anything is stored, so scope, title and figures
  // stay as they were.
  if (!answer.lastIndex) return;
  projectDic_ = answer;
  const auto company = answer.model("companyModel");
  const auto project = answer.model("projectModel");
  const auto stage = answer.model("stageModel");
  if (project) {
    projectNameString_ = project->projectName.value_or("");
    // Id 0 stands for all projects and is stored as "", while id 5 becomes "5". The stage below is
    // handled in the same way.
    projectIdString_ = project->projectId == 0 ? "" : std::to_string(project->projectId);
  } else {
    projectNameString_ = "无";
    projectIdString_.clear();
  }
  if (stage) {
    stageIdString_ = stage->stageId == 0 ? "" : std::to_string(stage->stageId);
    stageNameString_ = stage->stageName.value_or("");
  } else {
    stageIdString_.clear();
    stageNameString_ = "无";
  }
  lastSelectIndexProject_ = *answer.lastIndex;
  // Only group and area users change company here; for others companyId_ stays as it was. No
  // company, or company "0", gives an empty id.
  if (isGroupOrAreaUser())
    companyId_ = company && company->companyId != "0" ? company->companyId.value_or("") : "";
  siftNavBar().setSiftDataArrary({scopeTitle(answer)});
  // Rounds up, so between two pages the right-hand one counts as visible: 400 / 375 is about 1.07
  // and gives 2. That section alone is requested with the loading state.
  const auto visible =
      static_cast<std::int64_t>(std::ceil(scrollView_->contentOffset().x / PLScreenWidth()));
  for (std::int64_t section = 0; section < 4; ++section)
    requestSection(section == visible, section);
}

// ---- requests ----

void PLPocketZServeClientViewController::requestSection(bool withLoading, std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (type < 0 || type > 3) return;
  auto body = PLHomePockertZServerProjectRequestModel::model();
  // A stage of "0" is left out, so the body keeps its own value, whereas "" is written into the
  // body as an empty text.
  std::optional<std::string> stage;
  if (stageIdString_ != "0") stage = stageIdString_;
  PLPocketZFillScope(*body, {companyId_, areaId_, projectIdString_, stage});
  body->paraType = kServeSections[type].paraType;
  // Each section has its own load, so requesting one does not touch the loads of the others.
  const auto load = loads_[static_cast<std::size_t>(type)].begin(withLoading);
  auto weak = weakSelf<PLPocketZServeClientViewController>();
  PLHomePockertZServerProjectHandel::plHomePockertZServerProject(
      body, static_cast<std::uint64_t>(type),
      [load, weak, type](const PLHomePockertZServerProjectHandel::Records& records) {
        // The load is ended before the screen is looked up, so it is ended even when the screen is
        // gone. If end() returns false, the answer is dropped and the figures stay.
        if (!load.end()) return;
        auto screen = weak.lock();
        if (!screen) return;
        const auto section = static_cast<std::size_t>(type);
        // An answer without a record leaves nothing of the section's old figures.
        screen->sectionData_[section] =
            records.empty() ? PLHomePockertZServerProjectModel::model() : records.front();
        screen->sectionViews_[section]->setItemsData(screen->sectionData_[section]);
        // Runs after any section's answer, although the totals change only with section 0's
        // record.
        screen->refreshProjectCount();
      },
      [load](const std::optional<std::string>& message) {
        // A failure leaves the section's record and view as they were and shows only the message.
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Redraws the totals from section 0's record alone; the records of the other sections do not enter
// into them.
void PLPocketZServeClientViewController::refreshProjectCount() {
  OS_ASSERT_MAIN_THREAD();
  const auto& data = *sectionData_[0];
  projectCountLab_->setText("共涉及公司" + countText(data.companyTotalNum) + "个，项目" +
                            countText(data.projectTotalNum) + "个");
  // In the order of the column titles in buildCounts(): stages go to tag 10, buildings to 11,
  // rooms to 12. A tag that finds no label is skipped.
  const std::optional<std::int64_t> values[] = {data.stageTotalNum, data.buildTotalNum,
                                                data.roomTotalNum};
  for (int i = 0; i < 3; ++i)
    if (auto* label = dynamic_cast<ui::Label*>(view()->viewWithTag(10 + i)))
      label->setText(countText(values[i]));
}
