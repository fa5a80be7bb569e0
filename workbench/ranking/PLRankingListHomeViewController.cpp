#include "workbench/ranking/PLRankingListHomeViewController.h"

#include <filesystem>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "order_centre/PLRankingListLikeViewController.h"
#include "order_centre/PLRankingWeekCrunchiesAlertView.h"
#include "order_centre/PLWeChatShareViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"
#include "workbench/ranking/PLRankListCommonCell.h"
#include "workbench/ranking/PLRankListTopCell.h"

namespace {

constexpr const char* kRankIsSeeKey = "app_rank_issee";
constexpr const char* kRankTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kPlaceholder = "icon_man";
constexpr const char* kTriangle = "mission_trangle_9x6.5";
constexpr const char* kTriangleOpen = "ranklist_arrowgreen";
constexpr const char* kWeekly = "周榜";
constexpr int64_t kPageSize = 20;
constexpr double kTopRowHeight = 277;
constexpr double kEntryRowHeight = 72;
constexpr double kSiftHeight = 40;

std::string nothing() {
  return PLLocalizedText("pl_nothing");
}
std::string orNothing(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, nothing());
}
std::string placeText(int64_t ranking) {
  return ranking >= 1000 ? std::string("999+") : std::to_string(ranking);
}
std::string scoreText(const std::optional<std::string>& number) {
  return PLStringOrDefault(number, "0") + "分";
}
std::shared_ptr<PLUserModel> user() {
  return PLSingleton::shareInstance().user();
}

}  // namespace

class PLRankingListHomeViewController::Table : public ui::TableViewDataSource,
                                               public ui::TableViewDelegate {
 public:
  explicit Table(PLRankingListHomeViewController& board) : board_(board) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    const auto n = static_cast<int64_t>(board_.rankListArray_.size());
    return n == 0 ? 0 : n + 1;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    return indexPath.row == 0 ? kTopRowHeight : kEntryRowHeight;
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    if (indexPath.row == 0) {
      auto cell = std::dynamic_pointer_cast<PLRankListTopCell>(
          tableView.dequeueReusableCellWithIdentifier("PLRankListTopCell"));
      if (!cell) cell = ui::Nib::loadFirst<PLRankListTopCell>("PLRankListTopCell");
      board_.configTopCell(*cell);
      return cell;
    }
    auto cell = std::dynamic_pointer_cast<PLRankListCommonCell>(
        tableView.dequeueReusableCellWithIdentifier("PLRankListCommonCell"));
    if (!cell) cell = ui::Nib::loadFirst<PLRankListCommonCell>("PLRankListCommonCell");
    board_.configEntryCell(*cell, indexPath.row);
    return cell;
  }

 private:
  PLRankingListHomeViewController& board_;
};

PLRankingListHomeViewController::PLRankingListHomeViewController()
    : table_(std::make_shared<Table>(*this)) {}

PLRankingListHomeViewController::~PLRankingListHomeViewController() {
  if (popView_) popView_->remove();
}

const std::shared_ptr<PLRankingListHandle>& PLRankingListHomeViewController::handle() {
  if (!handle_) {
    handle_ = std::make_shared<PLRankingListHandle>();
    handle_->setDelegate(
        std::static_pointer_cast<PLRankingListHomeViewController>(shared_from_this()));
  }
  return handle_;
}

const std::shared_ptr<PLRankingListRequestModel>& PLRankingListHomeViewController::requestModel() {
  if (!requestModel_) {
    requestModel_ = PLRankingListRequestModel::model();
    requestModel_->isPage = true;
    requestModel_->pageNo = 1;
    requestModel_->pageSize = kPageSize;
  }
  return requestModel_;
}

bool PLRankingListHomeViewController::isWeekly() const {
  return showArray_.at(2) == kWeekly;
}

// ---- building the view ----

void PLRankingListHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  judgeRankingData();
  configUI();

  const std::string multiple = PLLocalizedText("pl_home_ranking_list_multipe_ranking");
  auto me = user();
  const std::optional<std::string> company = me ? me->companyName() : std::nullopt;
  typeDictionary_ = {
      {"100",
       {multiple, PLLocalizedText("pl_home_ranking_list_task_close_rate"),
        PLLocalizedText("pl_home_ranking_list_client_satisfation")}},
      {"101", {PLLocalizedText("pl_home_ranking_list_bloc"), PLStringOrDefault(company, "无")}},
      {"102", {kWeekly, "月榜"}},
  };
  showArray_ = {multiple, orNothing(company), kWeekly};
  selectedStateDic_ = {{"100", 0}, {"101", 1}, {"102", 0}};
  areaLabel_->setText(showArray_[1]);
  fetchRankingListWithAnimation(true);
}

void PLRankingListHomeViewController::configUI() {
  initBarButtonWithTitle(PLLocalizedText("pl_home_common_function_ranking_name"));
  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  rightButton_ = ui::Button::make(ui::ButtonType::Custom);
  rightButton_->setFrame(ui::Rect(0, 0, 40, 40));
  rightButton_->setImage(ui::Image::named("house_topmore"), ui::StateNormal);
  rightButton_->addAction(
      [weak](ui::Control&) {
        if (auto board = weak.lock()) board->poperViewShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));

  buildFilterBar();
  auto content = plView();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(table_);
  tableView_->setDelegate(table_);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(siftView_->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  view()->bringSubviewToFront(noContentView().get());
}

// The filter bar of the interface file: three buttons, each a text and a triangle.
void PLRankingListHomeViewController::buildFilterBar() {
  auto content = plView();
  siftView_ = std::make_shared<ui::View>();
  siftView_->setBackgroundColor(ui::Color::whiteColor());
  content->addSubview(siftView_);
  siftView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSiftHeight);
  });
  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  const double width = PLScreenWidth() / 3;
  const std::vector<std::string> initial = {PLLocalizedText("pl_home_ranking_list_multipe_ranking"),
                                            "", kWeekly};
  std::vector<std::shared_ptr<ui::Label>> labels;
  std::vector<std::shared_ptr<ui::ImageView>> triangles;
  for (int i = 0; i < 3; ++i) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTag(100 + i);
    button->setFrame(ui::Rect(width * i, 0, width, kSiftHeight));
    auto label = std::make_shared<ui::Label>();
    label->setFont(PLRegularFont(14));
    label->setTextColor(PLRGBColor(51, 51, 51));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setText(initial[static_cast<size_t>(i)]);
    label->setFrame(ui::Rect(5, 10, width - 30, 20));
    button->addSubview(label);
    auto triangle = std::make_shared<ui::ImageView>(ui::Image::named(kTriangle));
    triangle->setFrame(ui::Rect(width - 22, 16.75, 9, 6.5));
    button->addSubview(triangle);
    button->addAction(
        [weak, i](ui::Control&) {
          auto board = weak.lock();
          if (!board) return;
          if (i == 0) board->rankTypeClick();
          if (i == 1) board->areaTypeClick();
          if (i == 2) board->listTypeClick();
        },
        ui::TouchUpInside);
    siftView_->addSubview(button);
    filterButtons_.push_back(button);
    labels.push_back(label);
    triangles.push_back(triangle);
  }
  rankLabel_ = labels[0], areaLabel_ = labels[1], listLabel_ = labels[2];
  rankTrangle_ = triangles[0], areaTrangle_ = triangles[1], listTrangle_ = triangles[2];
}

void PLRankingListHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLRankingListHomeViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (popView_) popView_->remove();
}

// ---- reactions ----

void PLRankingListHomeViewController::judgeRankingData() {
  auto& defaults = os::UserDefaults::standard();
  const os::Value flag = defaults.objectForKey(kRankIsSeeKey);
  const std::optional<std::string> issee =
      flag.is_object() && flag.contains("issee") ? os::stringValue(flag["issee"]) : std::nullopt;
  showChampionView_ = issee != "1";
  defaults.setObject(
      kRankIsSeeKey,
      os::Value{{"time", PLString::getCurrentTimeWithFormatterString(kRankTimeFormat)},
                {"issee", "1"}});
}

void PLRankingListHomeViewController::setAllTriangles(const std::string& image) {
  for (auto* t : {rankTrangle_.get(), areaTrangle_.get(), listTrangle_.get()})
    t->setImage(ui::Image::named(image));
}

void PLRankingListHomeViewController::rankTypeClick() {
  OS_ASSERT_MAIN_THREAD();
  setAllTriangles(kTriangle);
  rankTrangle_->setImage(ui::Image::named(stateArray_[0] == "0" ? kTriangleOpen : kTriangle));
  segmentViewItemsClick(100);
}

void PLRankingListHomeViewController::areaTypeClick() {
  OS_ASSERT_MAIN_THREAD();
  setAllTriangles(kTriangle);
  areaTrangle_->setImage(ui::Image::named(stateArray_[1] == "0" ? kTriangleOpen : kTriangle));
  segmentViewItemsClick(101);
}

void PLRankingListHomeViewController::listTypeClick() {
  OS_ASSERT_MAIN_THREAD();
  setAllTriangles(kTriangle);
  listTrangle_->setImage(ui::Image::named(stateArray_[2] == "0" ? kTriangleOpen : kTriangle));
  segmentViewItemsClick(102);
}

void PLRankingListHomeViewController::segmentViewItemsClick(int64_t tag) {
  auto& state = stateArray_.at(static_cast<size_t>(tag - 100));
  state = state == "0" ? "1" : "0";
  const bool listOpen = popView_ && popView_->superview();
  if (tag != lastTag_) {
    if (popView_) popView_->remove();
    popView_ = nullptr;
    if (lastTag_ != 0) stateArray_.at(static_cast<size_t>(lastTag_ - 100)) = "0";
  } else if (listOpen && state == "0") {
    popView_->remove();
    popView_ = nullptr;
    return;
  }
  lastTag_ = tag;
  const std::string key = std::to_string(tag);
  popView_ = PLRankListPopverView::popoverRankListView(typeDictionary_[key]);
  popView_->setDelegate(
      std::static_pointer_cast<PLRankingListHomeViewController>(shared_from_this()));
  const double barBottom = (ui::Screen::main().safeAreaInsets().top > 20 ? 88 : 64) + kSiftHeight;
  popView_->setPointY(barBottom);
  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  popView_->showToPoint(
      {selectedStateDic_[key]},
      [weak, tag](const std::vector<int64_t>& indexes) {
        auto board = weak.lock();
        if (board && !indexes.empty()) board->chooseFilter(tag, indexes.front());
      },
      0, barBottom);
}

void PLRankingListHomeViewController::chooseFilter(int64_t tag, int64_t index) {
  const std::string key = std::to_string(tag);
  if (selectedStateDic_[key] == index) return;
  selectedStateDic_[key] = index;
  const std::vector<ui::Label*> labels = {rankLabel_.get(), areaLabel_.get(), listLabel_.get()};
  for (size_t i = 0; i < 3; ++i) {
    const std::string filter = std::to_string(100 + i);
    const auto& choices = typeDictionary_[filter];
    const auto chosen = static_cast<size_t>(selectedStateDic_[filter]);
    if (chosen < choices.size()) showArray_[i] = choices[chosen];
    labels[i]->setText(showArray_[i]);
  }
  setAllTriangles(kTriangle);
  requestModel()->pageNo = 1;
  rankListArray_.clear();
  // Pages of the earlier filters answering late would mix into the new board.
  handle()->supersedeRankRequests();
  fetchRankingListWithAnimation(true);
}

void PLRankingListHomeViewController::didTapShadowView() {
  OS_ASSERT_MAIN_THREAD();
  if (lastTag_ != 0) stateArray_.at(static_cast<size_t>(lastTag_ - 100)) = "0";
  setAllTriangles(kTriangle);
}

void PLRankingListHomeViewController::openLikeList(int64_t rankId) {
  auto likes = std::make_shared<PLRankingListLikeViewController>();
  likes->setRankIdStr(rankId);
  if (auto* nav = navigationController()) nav->pushViewController(likes, true);
}

void PLRankingListHomeViewController::requestEngineerLandAddByindex(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (row < 1 || row > static_cast<int64_t>(rankListArray_.size())) return;
  auto entry = rankListArray_[static_cast<size_t>(row - 1)];
  if (entry->landStatus == 0) {
    PLToast::shareInstance().showMessage(PLLocalizedText("pl_home_ranking_list_like_tip"));
    return;
  }
  entry->landStatus = 0;
  entry->sum += 1;
  if (auto* cell = dynamic_cast<PLRankListCommonCell*>(
          tableView_->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)))) {
    cell->landImgView().setImage(ui::Image::named("ranklist_heart_select"));
    cell->numLabel().setText(std::to_string(entry->sum));
    auto pulse = ui::KeyframeAnimation::make("transform.scale");
    pulse->values = {1.0, 1.6, 1.0};
    pulse->keyTimes = {0, 0.5, 1};
    pulse->duration = 0.5;
    cell->landImgView().layer().addAnimation(pulse, "pulse");
  }
  const auto& mine = handle()->myRankModel();
  auto body = PLRankingListRequestModel::model();
  body->engineerId = std::to_string(mine ? mine->engineerId : 0);
  body->bEngineerId = std::to_string(entry->engineerId);
  body->bRankId = std::to_string(entry->rankId);
  body->dataType = requestModel()->dataType;
  body->rankType = requestModel()->rankType;
  handle()->fetAddPraiseRequest(body, nullptr, [](const std::optional<std::string>& message) {
    PLToast::shareInstance().showMessage(message.value_or(""));
  });
}

void PLRankingListHomeViewController::popChampionShowView() {
  auto alert = std::make_shared<PLRankingWeekCrunchiesAlertView>(ui::Rect(0, 0, 280, 355.5));
  const std::string name =
      rankListArray_.empty() ? nothing() : orNothing(rankListArray_.front()->engineerName);
  auto me = user();
  alert->alertTitleLab().setText(os::format("恭喜工程师%@在上周%@综合排名中勇夺第一", name,
                                            orNothing(me ? me->companyName() : std::nullopt)));
  presenter_ = ui::PopupPresenter::make(alert);
  presenter_->slideStyle = ui::PopupSlideStyle::Shrink;
  presenter_->show(nullptr, PLPopupAnimationDuration, true);
}

void PLRankingListHomeViewController::poperViewShow() {
  OS_ASSERT_MAIN_THREAD();
  auto menu = PLHouseAllUpDownPoperView::popoverView(
      {"分享", PLLocalizedText("pl_home_ranking_list_target_state")},
      {"ranklist_share", "ranklist_explain"});
  const ui::Rect button = rightButton_->convertRectTo(rightButton_->bounds(), nullptr);
  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  menu->showToPoint({PLScreenWidth() - 175, button.maxY() + 10}, [weak](int64_t row) {
    auto board = weak.lock();
    if (!board) return;
    if (row == 0) {
      const auto& mine = board->handle()->myRankModel();
      auto share = std::make_shared<PLWeChatShareViewController>();
      share->setWechatArrary(
          {mine ? mine->ranking : 0, mine ? os::textIntegerValue(mine->number.value_or("")) : 0});
      if (auto* nav = board->navigationController()) nav->pushViewController(share, true);
    } else if (row == 1) {
      board->presentExplanation();
    }
  });
}

void PLRankingListHomeViewController::presentExplanation() {
  const double height = ui::Screen::main().bounds().height() < 667 ? 465 : 515;
  auto card = PLRankListPopverView::explainCard(290, height);
  auto presenter = ui::PopupPresenter::make(card);
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  presenter->dismissOnMaskTouched = false;
  std::weak_ptr<ui::PopupPresenter> weak = presenter;
  card->setDismissClick([weak] {
    if (auto shown = weak.lock()) shown->dismiss(PLPopupAnimationDuration);
  });
  presenter->show(nullptr, PLPopupAnimationDuration, true);
  presenter_ = presenter;
}

// ---- rows ----

ui::ImagePtr PLRankingListHomeViewController::headImage(const PLRankingListCommonModel& entry,
                                                        const ui::IndexPath& indexPath, bool load) {
  const auto placeholder = ui::Image::named(kPlaceholder);
  const std::string key = entry.headImg.value_or("");
  if (PLString::isNilOrEmpty(entry.headImg)) return placeholder;
  const std::string id = std::to_string(entry.engineerId);
  const auto& cache = handle()->imageCacheDic();
  if (auto cached = cache.find(id); cached != cache.end() && cached->second) return cached->second;
  // The key comes from the server and names a file: one that leaves the user's Files folder is
  // neither read nor loaded.
  const auto path = PLLocalObjectFiles::currentUserPathForKey(key);
  if (!path) return placeholder;
  std::error_code error;
  if (std::filesystem::is_regular_file(*path, error))
    if (auto stored = ui::Image::fromFile(*path)) return stored;
  if (!load) return placeholder;
  handle()->downLoadIconImageWithUserId(id, key, indexPath);
  return placeholder;
}

void PLRankingListHomeViewController::configTopCell(PLRankListTopCell& cell) {
  cell.championLabel().setText(isWeekly() ? "周榜冠军" : "月榜冠军");
  const auto& champion = rankListArray_.front();
  cell.championName().setText(orNothing(champion->engineerName));
  cell.championIcon().setImage(headImage(*champion, ui::IndexPath::forRow(0, 0), true));

  const auto mine = handle()->myRankModel();
  if (!mine) {
    cell.myNameLb().setText("");
    cell.myScoreLb().setText("");
    cell.myPraiseLb().setText("");
    cell.setMyLevelString("");
    cell.myIconImgView().setImage(nullptr);
    cell.setLookPraiseBlock(nullptr);
    return;
  }
  cell.myNameLb().setText(orNothing(mine->engineerName));
  cell.myScoreLb().setText(scoreText(mine->number));
  cell.myPraiseLb().setText(std::to_string(mine->sum));
  cell.myPraiseImgView().setImage(
      ui::Image::named(mine->sum < 1 ? "ranklist_heart_not" : "ranklist_heart_select"));
  cell.setMyLevelString(placeText(mine->ranking));
  cell.myIconImgView().setImage(headImage(*mine, ui::IndexPath::forRow(0, 0), false));
  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  const int64_t rankId = mine->rankId;
  cell.setLookPraiseBlock([weak, rankId] {
    if (auto board = weak.lock()) board->openLikeList(rankId);
  });
}

void PLRankingListHomeViewController::configEntryCell(PLRankListCommonCell& cell, int64_t row) {
  const auto& entry = rankListArray_.at(static_cast<size_t>(row - 1));
  cell.nameLabel().setText(orNothing(entry->engineerName));
  cell.scoreLabel().setText(scoreText(entry->number));
  cell.numLabel().setText(std::to_string(entry->sum));
  cell.companyLabel().setText(orNothing(entry->subordinateCompanyName));

  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  if (entry->landStatus == 1) {
    cell.landImgView().setImage(ui::Image::named("ranklist_heart_not"));
    const int64_t engineerId = entry->engineerId;
    const int64_t rankId = entry->rankId;
    cell.setGivePraiseBlock([weak, row, engineerId, rankId] {
      auto board = weak.lock();
      if (!board) return;
      const auto& mine = board->handle()->myRankModel();
      if (mine && mine->engineerId == engineerId)
        board->openLikeList(rankId);
      else
        board->requestEngineerLandAddByindex(row);
    });
  } else {
    cell.landImgView().setImage(ui::Image::named("ranklist_heart_select"));
    cell.setGivePraiseBlock(nullptr);
  }

  const auto image = headImage(*entry, ui::IndexPath::forRow(row, 0), true);
  const bool medal = entry->ranking <= 3;
  cell.rankingView().setHidden(!medal);
  cell.commonView().setHidden(medal);
  if (medal) {
    cell.rankingBackImgView().setImage(ui::Image::named(
        entry->ranking == 1 ? "ranklist_gold"
                            : (entry->ranking == 2 ? "ranklist_silver" : "ranklist_bronze")));
    cell.rankingIcon().setImage(image);
  } else {
    cell.setLevelString(placeText(entry->ranking));
    cell.commonIcon().setImage(image);
  }
}

void PLRankingListHomeViewController::rankListReloadIconImageWithIndexPath(
    const ui::IndexPath& indexPath, const ui::ImagePtr& image) {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) return;
  auto* cell = tableView_->cellForRowAtIndexPath(indexPath);
  if (auto* top = dynamic_cast<PLRankListTopCell*>(cell)) {
    if (indexPath.row == 0) top->championIcon().setImage(image);
  } else if (auto* entry = dynamic_cast<PLRankListCommonCell*>(cell)) {
    if (entry->rankingView().isHidden())
      entry->commonIcon().setImage(image);
    else
      entry->rankingIcon().setImage(image);
  }
}

// ---- requests ----

void PLRankingListHomeViewController::fetchRankingListWithAnimation(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  if (animated) {
    PLLoading::showLoadingHUD(std::string(), 1);
    if (rightButton_) rightButton_->setEnabled(false);
  }
  auto body = requestModel();
  const std::string& indicator = showArray_.at(0);
  if (indicator == PLLocalizedText("pl_home_ranking_list_client_satisfation"))
    body->rankType = "1";
  else if (indicator == PLLocalizedText("pl_home_ranking_list_task_close_rate"))
    body->rankType = "2";
  else
    body->rankType = "3";
  auto me = user();
  if (showArray_.at(1) == PLLocalizedText("pl_home_ranking_list_bloc"))
    body->companyId = std::nullopt;
  else
    body->companyId = me ? me->companyCode() : std::nullopt;
  body->dataType = isWeekly() ? "1" : "2";

  std::weak_ptr<PLRankingListHomeViewController> weak = weakSelf<PLRankingListHomeViewController>();
  handle()->fetRankinglistRequest(
      body,
      [weak, animated](const std::optional<PLRankingListHandle::Entries>& entries) {
        if (auto board = weak.lock()) board->pageLoaded(entries, animated);
      },
      [weak, animated](const std::optional<std::string>& message) {
        auto board = weak.lock();
        if (!board) return;
        if (auto* footer = board->tableView_->mj_footer(); footer && footer->isRefreshing())
          footer->endRefreshing();
        if (animated && !board->hasPopViewController()) {
          PLLoading::dismissLoadingHUD();
          board->rightButton_->setEnabled(true);
        }
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLRankingListHomeViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  requestModel()->pageNo += 1;
  fetchRankingListWithAnimation(false);
}

void PLRankingListHomeViewController::pageLoaded(
    const std::optional<PLRankingListHandle::Entries>& entries, bool animated) {
  if (animated && !hasPopViewController()) {
    PLLoading::dismissLoadingHUD();
    rightButton_->setEnabled(true);
  }
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
  const size_t count = entries ? entries->size() : 0;
  if (count == static_cast<size_t>(requestModel()->pageSize)) {
    if (!tableView_->mj_footer()) {
      std::weak_ptr<PLRankingListHomeViewController> weak =
          weakSelf<PLRankingListHomeViewController>();
      tableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackFooter>([weak] {
        if (auto board = weak.lock()) board->loadMoreData();
      }));
    }
  } else {
    tableView_->setMj_footer(nullptr);
  }
  if (entries) rankListArray_.insert(rankListArray_.end(), entries->begin(), entries->end());
  if (count > 0) {
    setHiddenNoContentView(true);
    if (showChampionView_ && !hasPopViewController()) {
      popChampionShowView();
      showChampionView_ = false;
    }
  }
  if (rankListArray_.empty()) {
    setHiddenNoContentView(false);
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    noContentView()->noContentRemark()->setText(
        PLLocalizedText("pl_home_ranking_list_no_content_tip"));
  }
  tableView_->reloadData();
}
