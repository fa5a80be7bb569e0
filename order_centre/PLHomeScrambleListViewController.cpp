/*
 * Shows the ranking under a filter strip and reloads it after a filter choice. viewDidLoad builds
 * the views and then loads the projects; their answer picks the first one, fills the shared
 * request body and starts the first ranking request. A strip tap opens the drop-down through
 * openFilter, and the choice comes back to didSelectFilterItem, which updates strip, remembered
 * row and request body before asking again. rankingLoaded replaces the rows and fills the
 * own-place card, while rankingFailed offers a retry. A counter shared by all ranking requests
 * tells the latest answer from superseded ones.
 */
#include "order_centre/PLHomeScrambleListViewController.h"

#include <utility>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLHomeScambleRankListTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Constructed during static initialisation, which ties the class to this string. Renaming the
// class does not change the string, so the two must be kept equal by hand.
os::RegisterClass<PLHomeScrambleListViewController> PLHomeScrambleListViewControllerRegistration(
    "PLHomeScrambleListViewController");

constexpr const char* kRankRowIdentifier = "cell";
constexpr double kRankRowHeight = 72;
constexpr double kRankStripHeight = 40;
// Serves both as the text shown on the tab and as the value topTypeOfTitle compares with, so the
// drop-down entry and the comparison must keep using this one constant.
constexpr const char* kMonthRankTitle = "本月排名";

std::string cumulativeRankTitle() {
  return PLLocalizedText("pl_home_order_center_cumulative_rank");
}

// The kind behind a kind-tab title: the month's title, else the accumulated one.
std::string topTypeOfTitle(const std::string& title) {
  // Anything but the month's title gives "cumulative", an empty string included, so the request
  // body gets a valid kind even when the strip has no titles.
  return title == kMonthRankTitle ? "month" : "cumulative";
}

// An unset kind equals neither string and yields an empty text, which simply drops the wording in
// front of the count on the card.
std::string countTextOfTopType(const std::optional<std::string>& topType) {
  if (topType == "cumulative") return PLLocalizedText("pl_home_order_center_total_order");
  if (topType == "month") return PLLocalizedText("pl_home_order_center_month_order");
  return "";
}

// Places 1 to 3 have a text of their own and all later ones share the fourth: place 2 gives the
// key ending in top_2, place 4 and place 27 both give top_4. Places count from 1.
std::string reminderKeyOfPlace(size_t place) {
  return "pl_home_order_center_ranking_top_" + std::to_string(place < 4 ? place : 4);
}

}  // namespace

// Feeds the table straight from the screen's listDataArray_ and keeps no copy, so a change of that
// array has to be followed by reloadData.
class PLHomeScrambleListViewController::Table : public ui::TableViewDataSource,
                                                public ui::TableViewDelegate {
 public:
  // The screen is held as a plain reference. The screen owns this object through table_, and
  // nothing may call it once the screen is gone.
  explicit Table(PLHomeScrambleListViewController& screen) : screen_(screen) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(screen_.listDataArray_.size());
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    // The unchecked cast relies on setupUI registering exactly this cell class under the same
    // identifier.
    auto cell = std::static_pointer_cast<PLHomeScambleRankListTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kRankRowIdentifier, indexPath));
    const auto row = static_cast<size_t>(indexPath.row);
    // Cells are reused, so both branches set the hidden flag; without the first one, a cell that
    // had served row 5 would come back to row 0 with its medal still hidden. Rows 0 to 2 get gold,
    // silver and bronze, and from row 3 on there is no medal.
    const auto& medals = screen_.cellImagesArrary_;
    if (row < medals.size()) {
      cell->cellUserHeaderRankImgView().setHidden(false);
      cell->cellUserHeaderRankImgView().setImage(ui::Image::named(medals[row]));
    } else {
      cell->cellUserHeaderRankImgView().setHidden(true);
    }
    if (row < screen_.listDataArray_.size()) cell->setCellData(screen_.listDataArray_[row]);
    // The rank is the position in the answer, not a field of the row: row 0 shows 1. The order the
    // rows arrive in is therefore the ranking itself.
    cell->cellUserRankLab().setText(std::to_string(row + 1));
    return cell;
  }

 private:
  PLHomeScrambleListViewController& screen_;
};

PLHomeScrambleListViewController::PLHomeScrambleListViewController()
    : cellImagesArrary_{"ranklist_gold", "ranklist_silver", "ranklist_bronze"},
      table_(std::make_shared<Table>(*this)) {}

// The drop-down is positioned in window coordinates and is not added to this screen's own view, so
// it has to be taken down here or it could stay visible after the screen has gone.
PLHomeScrambleListViewController::~PLHomeScrambleListViewController() {
  if (siftView_) siftView_->removeFromSuperview();
}

// Created on first use and then kept. Each ranking request sends this same object, so changing
// only projectId or only topType leaves the other filter in force.
const std::shared_ptr<PLOrderCenterListRequestModel>&
PLHomeScrambleListViewController::requestModel() {
  if (!requestModel_) requestModel_ = PLOrderCenterListRequestModel::model();
  return requestModel_;
}

// ---- building the view ----

void PLHomeScrambleListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  setupUI();
  loadFilterProjects();
}

void PLHomeScrambleListViewController::setupUI() {
  auto root = view();
  const double width = PLScreenWidth();

  siftNavBar_ =
      std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 0, width, kRankStripHeight), 2);
  // The strip is owned by the screen and keeps this block, so a strong reference would form a
  // cycle and neither would be freed.
  auto weak = weakSelf<PLHomeScrambleListViewController>();
  siftNavBar_->setDidSelectItemBlock([weak](int64_t index, bool opened) {
    if (auto screen = weak.lock()) screen->stripTapped(index, opened);
  });
  // Only the kind tab has a title until the projects have loaded; loadFilterProjects adds the
  // project title if there are at least two.
  siftNavBar_->setSiftDataArrary({cumulativeRankTitle()});
  root->addSubview(siftNavBar_);
  siftNavBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*root);
    make.height().equalTo(kRankStripHeight);
  });

  // The card's height is a fixed share of the screen width: a width of 375 gives 375 * 0.42667 =
  // 160.
  listHeaderView_ =
      std::make_shared<ScrambleListHeaderView>(ui::Rect(0, 0, width, width * 0.4266666666666667));
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listTableView_->setRowHeight(kRankRowHeight);
  listTableView_->setEstimatedRowHeight(0);
  listTableView_->setEstimatedSectionHeaderHeight(0);
  listTableView_->setEstimatedSectionFooterHeight(0);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->setDataSource(table_);
  listTableView_->setDelegate(table_);
  listTableView_->registerClass<PLHomeScambleRankListTableViewCell>(kRankRowIdentifier);
  listTableView_->setTableHeaderView(listHeaderView_);
  listTableView_->setTableFooterView(std::make_shared<ui::View>());
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(siftNavBar_->bottomAnchor());
    make.left().right().bottom().equalTo(*root);
  });
  // Hidden until a load fails or returns nothing. It is raised because the strip and the table
  // were added to the same root view just now and would otherwise cover it when it is shown.
  setHiddenNoContentView(true);
  root->bringSubviewToFront(noContentView().get());
}

// ---- reactions ----

void PLHomeScrambleListViewController::stripTapped(int64_t index, bool opened) {
  // The strip reports the tapped tab and whether that tab is now open, and opened decides between
  // dropping the list down and taking it away.
  OS_ASSERT_MAIN_THREAD();
  if (opened) {
    openFilter(index);
    return;
  }
  // The open tab tapped again: its list goes without a choice.
  currentOpenRow_ = -1;
  // Index -1 means no open tab, the same value currentOpenRow_ uses, so strip and screen agree
  // again.
  siftNavBar_->setSiftDidSelectIndex(-1);
  if (siftView_) siftView_->removeFromSuperview();
  siftView_.reset();
}

// Shows the choices of one tab, 0 being the kind and any other index the project. currentOpenRow_
// is recorded first because the chosen row comes back without its tab, and didSelectFilterItem
// needs it to tell the two lists apart.
void PLHomeScrambleListViewController::openFilter(int64_t index) {
  currentOpenRow_ = index;
  // The strip's bounds are converted to window coordinates, so the list starts at its lower edge
  // wherever the screen sits: a strip at y 88 gives 88 + 40 = 128.
  const ui::Rect inWindow = siftNavBar_->convertRectTo(siftNavBar_->bounds(), nullptr);
  const auto top = static_cast<float>(inWindow.y() + kRankStripHeight);
  // A drop-down that is still open is reused with new entries when the user goes from one tab to
  // the other. The position passed here counts only when it is created.
  if (!siftView_) siftView_ = std::make_shared<PLHomeScambleRankListSiftView>(ui::Rect(), top);
  std::vector<std::string> entries;
  if (index == 0) {
    entries = {cumulativeRankTitle(), kMonthRankTitle};
  } else {
    // Each project gets an entry, one without a name an empty string, so that a row index in the
    // drop-down is also the index in listProjectArray_.
    for (const auto& project : listProjectArray_)
      entries.push_back(project->productName.value_or(""));
  }
  // Slot 0 remembers the row chosen for the kind and slot 1 the one for the project, so each list
  // reopens with its own last choice.
  siftView_->setLastSelectIndex(siftLastIndex_[index == 0 ? 0 : 1]);
  auto weak = weakSelf<PLHomeScrambleListViewController>();
  siftView_->setSiftData(std::move(entries), [weak](int64_t chosen) {
    if (auto screen = weak.lock()) screen->didSelectFilterItem(chosen);
  });
  siftView_->show();
}

// Applies a choice to the strip, the remembered row and the request body, then reloads. A negative
// or out-of-range index, or a call with no tab open, changes no filter and just closes the
// drop-down. The closing has to come last, since it clears siftView_ and currentOpenRow_, which
// are read above it.
void PLHomeScrambleListViewController::didSelectFilterItem(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index >= 0 && siftView_ && currentOpenRow_ >= 0 &&
      index < static_cast<int64_t>(siftView_->dataArrary().size())) {
    // The titles are edited in this local and handed back to the strip only once the choice is
    // accepted, so a rejected project leaves the strip's text alone.
    auto titles = siftNavBar_->siftDataArrary();
    const auto tab = static_cast<size_t>(currentOpenRow_);
    if (tab < titles.size()) titles[tab] = siftView_->dataArrary()[static_cast<size_t>(index)];
    bool reload = true;
    if (currentOpenRow_ != 0) {
      const auto& project = index < static_cast<int64_t>(listProjectArray_.size())
                                ? listProjectArray_[static_cast<size_t>(index)]
                                : nullptr;
      // A project without an id cannot be ranked: the earlier choice stays in force.
      if (project && project->productId) {
        siftLastIndex_[1] = index;
        currentSelectProjectModel_ = project;
        requestModel()->projectId = std::to_string(*project->productId);
        siftNavBar_->setSiftDataArrary(std::move(titles));
      } else {
        reload = false;
      }
    } else {
      siftLastIndex_[0] = index;
      // The kind is read from the title just written into slot 0, so this must run before the next
      // line moves titles away.
      requestModel()->topType = topTypeOfTitle(titles.empty() ? std::string() : titles.front());
      siftNavBar_->setSiftDataArrary(std::move(titles));
    }
    if (reload) loadNetworkDataWithIsAnamation(true);
  }
  closeFilter();
}

// Returns the screen to the state with no open tab. Dropping the pointer makes the next openFilter
// build a new drop-down with a freshly measured position.
void PLHomeScrambleListViewController::closeFilter() {
  siftView_.reset();
  currentOpenRow_ = -1;
  siftNavBar_->setSiftDidSelectIndex(-1);
}

// Finds the signed-in user in the loaded rows and fills the card from the first match. Without a
// user or an account id it does nothing. It has to run after listDataArray_ was replaced, because
// the place is taken from the row's position.
void PLHomeScrambleListViewController::fillOwnPlace() {
  auto user = PLSingleton::shareInstance().user();
  if (!user || !user->accountId) return;
  const std::string& me = *user->accountId;
  for (size_t i = 0; i < listDataArray_.size(); ++i) {
    const auto& row = *listDataArray_[i];
    // The row's id is a number and the account id a string, so they are compared as text: 1024
    // matches "1024" but not "01024".
    if (!row.engineerId || std::to_string(*row.engineerId) != me) continue;
    // Place 1 is index 0, the same counting as the rank shown in the rows.
    const size_t place = i + 1;
    auto& card = *listHeaderView_;
    card.headerUserRankLab().setText("第" + std::to_string(place) + "名");
    card.headerUserNameLab().setText(row.engineerName.value_or(""));
    card.headerUserReminderLab().setText(PLLocalizedText(reminderKeyOfPlace(place)) + "，" +
                                         countTextOfTopType(requestModel()->topType) +
                                         std::to_string(row.scrambleCount));
    const std::string key = row.headImg.value_or("");
    if (!key.empty()) {
      // The download may end after the screen has gone; the weak reference lets the card be freed
      // meanwhile, and a late picture is then ignored.
      std::weak_ptr<ScrambleListHeaderView> weakCard = listHeaderView_;
      PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
          {key},
          [weakCard](const std::vector<ui::ImagePtr>& images) {
            if (auto shown = weakCard.lock())
              shown->headerUserImageView().setImage(images.empty() ? nullptr : images.front());
          },
          [](const std::optional<std::string>&) {});
    }
    return;
  }
}

// ---- requests ----

void PLHomeScrambleListViewController::loadFilterProjects() {
  OS_ASSERT_MAIN_THREAD();
  auto service = std::make_shared<PLHomeOrderCenterHander>();
  // The blocks hold the screen strongly, so it stays alive until they are released. The success
  // block holds the service too, because the answer is read out of it.
  auto self = this->self<PLHomeScrambleListViewController>();
  service->homeOrderCenterGrabTheOrder(
      PLRequestRootModel::model(), PLHomeOrderCenterHander::kEngineerProjects,
      [self, service] {
        self->listTableView_->setHidden(false);
        self->siftNavBar_->setHidden(false);
        // Projects are appended, not replaced. A retry is offered only after a failure, when
        // nothing has been added yet; running this again after a success would list the projects
        // twice.
        for (auto& project : service->dataArrayOf<PLOrderCenterListRoomProjectModel>())
          self->listProjectArray_.push_back(std::move(project));
        const auto& projects = self->listProjectArray_;
        self->currentSelectProjectModel_ = projects.empty() ? nullptr : projects.front();
        // With no project or a single one there is nothing to choose, so only the kind tab shows;
        // from two on, the second tab starts with the first project's name.
        self->siftNavBar_->setShowCount(projects.size() < 2 ? 1 : 2);
        if (projects.size() >= 2)
          self->siftNavBar_->setSiftDataArrary(
              {cumulativeRankTitle(), projects.front()->productName.value_or("")});
        const auto& chosen = self->currentSelectProjectModel_;
        self->requestModel()->projectId =
            chosen && chosen->productId ? std::to_string(*chosen->productId) : std::string();
        self->requestModel()->topType = "cumulative";
        // The chosen project and both request fields are set above because
        // loadNetworkDataWithIsAnamation returns at once without a project and otherwise sends the
        // body as it stands. With no project, list and strip give way to the empty view.
        if (chosen) {
          self->setHiddenNoContentView(true);
          self->loadNetworkDataWithIsAnamation(false);
        } else {
          self->setHiddenNoContentView(false);
          self->listTableView_->setHidden(true);
          self->siftNavBar_->setHidden(true);
        }
      },
      [self](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
        self->listTableView_->setHidden(true);
        self->siftNavBar_->setHidden(true);
        self->setHiddenNoContentView(false);
        auto weak = self->weakSelf<PLHomeScrambleListViewController>();
        // Tapping the empty view repeats the project request. The block is weak because that view
        // belongs to the screen.
        self->noContentView()->setClicked([weak] {
          if (auto screen = weak.lock()) screen->loadFilterProjects();
        });
      });
}

void PLHomeScrambleListViewController::loadNetworkDataWithIsAnamation(bool isAnimation) {
  OS_ASSERT_MAIN_THREAD();
  if (!currentSelectProjectModel_) return;
  requestRanking(isAnimation);
}

void PLHomeScrambleListViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  requestRanking(false);
}

void PLHomeScrambleListViewController::requestRanking(bool isAnimation) {
  if (isAnimation) PLLoading::showLoadingHUD(std::string(), 1);
  // Each request takes the next number, and both blocks compare it with the current one. If
  // request 3 is unanswered when a choice sends request 4, the answer to 3 finds 3 against 4 and
  // returns before it touches the list or the loading indicator.
  const std::uint64_t generation = ++rankingGeneration_;
  auto service = std::make_shared<PLHomeOrderCenterHander>();
  auto self = this->self<PLHomeScrambleListViewController>();
  service->homeOrderCenterGrabTheOrder(
      requestModel(), PLHomeOrderCenterHander::kScrambleRanking,
      [self, service, generation, isAnimation] {
        if (generation != self->rankingGeneration_) return;
        self->rankingLoaded(isAnimation,
                            service->dataArrayOf<PLOrderCenterScrambleRankingResultModel>());
      },
      [self, generation, isAnimation](const std::optional<std::string>& message) {
        if (generation != self->rankingGeneration_) return;
        self->rankingFailed(isAnimation, message);
      });
}

void PLHomeScrambleListViewController::rankingLoaded(bool isAnimation, Rankings rows) {
  if (isAnimation) PLLoading::dismissLoadingHUD();
  listTableView_->setHidden(false);
  listDataArray_ = std::move(rows);
  listTableView_->reloadData();
  // The empty view and the table are opposites: with rows the table shows and the empty view
  // hides, without rows the other way round.
  setHiddenNoContentView(!listDataArray_.empty());
  listTableView_->setHidden(listDataArray_.empty());
  fillOwnPlace();
}

void PLHomeScrambleListViewController::rankingFailed(bool isAnimation,
                                                     const std::optional<std::string>& message) {
  if (isAnimation) PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
  listTableView_->setHidden(true);
  setHiddenNoContentView(false);
  auto weak = weakSelf<PLHomeScrambleListViewController>();
  // This retry asks for the ranking alone, with the indicator, because the projects are already
  // loaded. The rows of the last success stay in listDataArray_ behind the hidden table.
  noContentView()->setClicked([weak] {
    if (auto screen = weak.lock()) screen->requestRanking(true);
  });
}
