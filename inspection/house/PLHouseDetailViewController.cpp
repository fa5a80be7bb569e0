/*
 * Shows one room as a header, a two-column grid of positions with their problem counts and a bar
 * of actions at the bottom. The recordType of houseModel_ steers the screen: 1 is reception, 2
 * acceptance and 3 delivery, and it decides which stored row is loaded, which buttons the bar has
 * and what pops up first. viewDidLoad queries the data, builds the views and then counts the
 * problems. Further screens are filled in prepareForSegue or just before they are pushed, and
 * report back through the methods starting with "have", which bring the counts or the bar up to
 * date.
 */
#include "inspection/house/PLHouseDetailViewController.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLDeliveryNotReceiveViewController.h"
#include "inspection/house/PLDeliveryRecordViewController.h"
#include "inspection/house/PLHouseDetailGuideView.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHousePositionCollectionViewCell.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "inspection/house/PLProblemDescribeViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/db/house/PLProblemArray.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {
ui::RegisterScene<PLHouseDetailViewController> PLHouseDetailViewControllerScene("Main",
                                                                                "HouseDetailID");
// The third argument of each segue is the text that performSegueWithIdentifier passes and
// prepareForSegue compares, so the three places must change together.
ui::RegisterSegue PLHouseDetailToProblemList("Main", "HouseDetailID", "problemList",
                                             "HouseProblemListID");
ui::RegisterSegue PLHouseDetailToNewProblem("Main", "HouseDetailID", "addProblem",
                                            "PLHouseNewProblemViewController");
ui::RegisterSegue PLHouseDetailToDelivery("Main", "HouseDetailID", "deliveryHouse",
                                          "PLDeliveryHouseViewController");
ui::RegisterSegue PLHouseDetailToDeliveryRecord("Main", "HouseDetailID", "deliveryRecord",
                                                "PLDeliveryRecordViewController");

// passRoom posts this name once a room has passed. Observers match on the text, so it must stay
// the same on both sides.
constexpr const char* kDetailRoomState =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
// Observed from viewDidLoad on; each post runs updateDeliveryVisitTime.
constexpr const char* kDetailVisitTime = "com.UpdateDeliveryVisitTime.notification.pelor";
// Shared by the bar's constraint, the frames of its buttons and the space kept free under the
// grid, so these stay in step.
constexpr double kDetailBarHeight = 56;

constexpr double kDetailHeaderHeight = 90;
constexpr double kDetailTileHeight = 150;

// The decimal text of an ID is the key of positionInfo_ and the form in which problems carry their
// position. Writing and looking up both go through here, so that 12 is "12" on either side.
std::string detailIdText(std::int64_t id) {
  return os::format("%ld", static_cast<long>(id));
}

bool detailIsBlank(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text);
}

// Copies the control's current rows into a typed list and skips rows of another type. It is a
// snapshot: after a new query it has to be taken again, as haveChangeProblemStatus does.
PLArray::ProblemRows detailProblems(const std::shared_ptr<PLProblemLogsControl>& control) {
  PLArray::ProblemRows out;
  if (!control) return out;
  for (const auto& row : control->list()) {
    if (auto problem = std::dynamic_pointer_cast<PLProblemlogModel>(row)) out.push_back(problem);
  }
  return out;
}

// sizeToFit gives the button a frame from its image; it has none of its own when it goes into the
// bar item.
std::shared_ptr<ui::Button> detailBarButton(const std::string& image) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(ui::Image::named(image), ui::StateNormal);
  button->sizeToFit();
  return button;
}

}  // namespace

// ---- state ----

const std::map<std::string, PLHouseDetailViewController::SpaceIcons>&
PLHouseDetailViewController::houseData() {
  // Built on the first call and kept for the life of the program, so references and iterators into
  // it stay valid.
  static const std::map<std::string, SpaceIcons> table = {
      {"车位", {{"车位", "chewei"}}},
      {"商业",
       {{"入户空间", "ruhuxuanguan"},
        {"户内空间", "shinei_kongjian"},
        {"化妆间", "yimao_jian"},
        {"园林绿化", "yuanlin_lvhua"},
        {"室外设施", "huwai_sheshi"},
        {"电梯系统", "diantiting"},
        {"安防智能化体系", "anfang_tixi"},
        {"给水排水设备系统", "geishui_paishui_xitong"},
        {"消防系统", "xiaofang"},
        {"公共区域", "gonggongquyu"}}},
      {"住宅",
       {{"卧室", "woshi"},
        {"卫生间", "weishengjian"},
        {"客厅", "keting"},
        {"厨房", "chufang"},
        {"入户玄关", "ruhuxuanguan"},
        {"露台、阳台", "lutai_yangtai"},
        {"书房", "shufang"},
        {"餐厅", "canting"},
        {"家政间", "jiazhengjian"},
        {"其他功能房间", "qita_fangjian"},
        {"公共区域", "gonggongquyu"},
        {"园林绿化", "yuanlin_lvhua"},
        {"过道", "guodao"},
        {"家用电器", "jiayong_dianqi"},
        {"大堂、电梯厅、楼梯间、连廊", "diantiting"}}},
  };
  return table;
}

// Finds the icon whose space name contains the given name, not the other way round. For a "住宅"
// room "阳台" lies within "露台、阳台" and gives "lutai_yangtai", while "主卧室" is not part of "卧室" and
// gives nothing. The tile then falls back to its default picture.
std::optional<std::string> PLHouseDetailViewController::iconForPosition(
    const std::optional<std::string>& productType, const std::optional<std::string>& name) {
  const auto& table = houseData();
  // A missing or unknown product type uses the "住宅" list, so list is valid from here on.
  auto list = productType ? table.find(*productType) : table.end();
  if (list == table.end()) list = table.find("住宅");
  // An empty name would be contained in every space name: it matches none.
  if (!name || name->empty()) return std::nullopt;
  // The first match wins, so the order of the list decides when a short name fits several spaces.
  for (const auto& [space, icon] : list->second) {
    if (space.find(*name) != std::string::npos) return icon;
  }
  return std::nullopt;
}

// ---- building the view ----

PLHouseDetailViewController::~PLHouseDetailViewController() {
  // The observer is registered under this, so it is removed by the same pointer before the address
  // can be reused.
  os::NotificationCenter::defaultCenter().removeObserver(this);
}

// The order matters. houseModel_ comes first because the queries and the bar depend on it, the
// problem logs are loaded before they are counted, and setupUI precedes updateFlagPositionCounts,
// which reloads the grid.
void PLHouseDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  houseModel_ = PLSingleton::shareInstance().currentInfoModel();
  // Only the row that fits the batch is loaded: a delivery row for 3, a reception row for 1. For
  // an acceptance batch both stay empty.
  if (houseModel_ && houseModel_->recordType == 3) {
    deliveryinfoControl_ = PLDeliveryinfoControl::modelControl();
    configureDeliveryinfo();
  } else if (houseModel_ && houseModel_->recordType == 1) {
    receptionInfoControl_ = PLReceptioninfoControl::modelControl();
    configureReceptioninfo();
  }
  // The notification centre keeps the block, so it holds the controller weakly and does nothing
  // once that is gone.
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  os::NotificationCenter::defaultCenter().addObserver(this, kDetailVisitTime, [weak](const auto&) {
    if (auto self = weak.lock()) self->updateDeliveryVisitTime();
  });
  configureProblemlogs();
  configureRoomKnowledge();
  setupUI();
  configCommonPositionsData();
  updateFlagPositionCounts();
}

// Also runs when the user comes back from a pushed screen. haveShow_ limits the popups to the
// first appearance, and it is set even when there is no houseModel_.
void PLHouseDetailViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  if (haveShow_) return;
  haveShow_ = true;
  if (!houseModel_) return;
  // The site-opening and delivery batches confirm the room number before the guide.
  if (houseModel_->operateType == 1 && houseModel_->recordType == 1) {
    // The argument is the alert's own kind, 1 for reception and 2 for delivery. It is not the
    // recordType, which is 3 for delivery.
    houseDetailRecordOnlineDeliveryAlert(1);
  } else if (houseModel_->operateType == 1 && houseModel_->recordType == 3) {
    houseDetailRecordOnlineDeliveryAlert(2);
  } else if (houseModel_->recordType == 2 &&
             os::UserDefaults::standard().stringForKey(kGuideKey).value_or("") != "1") {
    showGuideView();
  }
}

// deliveryRow_ is cleared first, so a query without rows leaves no row of an earlier load behind.
// Of several rows the first is used.
void PLHouseDetailViewController::configureDeliveryinfo() {
  if (!deliveryinfoControl_ || !realRoomModel) return;
  deliveryRow_ = nullptr;
  deliveryinfoControl_->queryDeliveryInfo(realRoomModel->ID, [this](const auto& rows) {
    if (!rows.empty()) deliveryRow_ = rows.front();
  });
}

// Works like configureDeliveryinfo, with the reception row of the same room.
void PLHouseDetailViewController::configureReceptioninfo() {
  if (!receptionInfoControl_ || !realRoomModel) return;
  receptionRow_ = nullptr;
  receptionInfoControl_->queryReceptionInfo(realRoomModel->ID, [this](const auto& rows) {
    if (!rows.empty()) receptionRow_ = rows.front();
  });
}

// The callback is empty because the result is read from the control's own list through
// detailProblems. This must therefore run before any count is taken.
void PLHouseDetailViewController::configureProblemlogs() {
  if (!problemLogsControl || !realRoomModel) return;
  problemLogsControl->queryProblemLogsListWithHouseBatch_id(
      realRoomModel->batch_id, realRoomModel->room_id, [](const auto&) {});
}

void PLHouseDetailViewController::configureRoomKnowledge() {
  if (!knowledgeControl || !realRoomModel) return;
  knowledgeControl->queryHouseBaseInfo(realRoomModel->product_type.value_or(""));
}

// Needs houseModel_ for the bar, but copes without a room: the labels then show "无" or are hidden.
// The grid and its bottom constraint must exist before configureBar, which moves that constraint.
void PLHouseDetailViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#F5F5F5"));
  initBarButtonWithTitle("房间详情");
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  missionListButton_ = detailBarButton("house_mission");
  missionListButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->gotoMissionList();
      },
      ui::TouchUpInside);
  addProblemButton_ = detailBarButton("mission_addNewM");
  addProblemButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->addNormalProblem();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItems({std::make_shared<ui::BarButtonItem>(missionListButton_),
                                           std::make_shared<ui::BarButtonItem>(addProblemButton_)});

  const double width = PLScreenWidth();
  auto content = plView();
  shadowView_ = std::make_shared<ui::View>(ui::Rect(15, 10, width - 30, kDetailHeaderHeight));
  shadowView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  shadowView_->layer().setCornerRadius(4);
  shadowView_->layer().setShadowColor(PLColorFromHex("#000000"));
  shadowView_->layer().setShadowOffset(ui::Size{0, 5});
  shadowView_->layer().setShadowOpacity(0.02);
  content->addSubview(shadowView_);

  const auto customer = realRoomModel ? realRoomModel->customer_name : std::nullopt;
  const auto room = realRoomModel ? realRoomModel->room_name : std::nullopt;
  // Without a customer name both the caption and the value are hidden, while the header keeps its
  // full height.
  const bool noCustomer = !customer || customer->empty();
  roomLabel_ = std::make_shared<ui::Label>(ui::Rect(15, 15, width - 60, 24));
  roomLabel_->setFont(PLFontNamed("PingFangSC-Semibold", 17));
  roomLabel_->setTextColor(PLColorFromHex("#333333"));
  roomLabel_->setText(PLStringOrDefault(room, "无"));
  shadowView_->addSubview(roomLabel_);
  personNameLb_ = std::make_shared<ui::Label>(ui::Rect(15, 50, 70, noCustomer ? 0 : 20));
  personNameLb_->setFont(PLRegularFont(14));
  personNameLb_->setTextColor(PLColorFromHex("#999999"));
  personNameLb_->setText("客户姓名");
  personNameLb_->setHidden(noCustomer);
  shadowView_->addSubview(personNameLb_);
  personNameLabel_ = std::make_shared<ui::Label>(ui::Rect(90, 50, width - 135, 20));
  personNameLabel_->setFont(PLRegularFont(14));
  personNameLabel_->setTextColor(PLColorFromHex("#333333"));
  personNameLabel_->setText(PLStringOrDefault(customer, "无"));
  personNameLabel_->setHidden(noCustomer);
  shadowView_->addSubview(personNameLabel_);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  positionCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  positionCollectionView_->setBackgroundColor(ui::Color::clear());
  positionCollectionView_->registerNib(
      ui::Nib::nibWithName(PLHousePositionCollectionViewCell::kIdentifier),
      PLHousePositionCollectionViewCell::kIdentifier);
  // The grid gets weak references, since the controller already owns the grid and strong ones
  // would close a cycle.
  positionCollectionView_->setDataSource(weak);
  positionCollectionView_->setDelegate(weak);
  content->addSubview(positionCollectionView_);
  positionCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(shadowView_->bottomAnchor());
    make.left().right().equalTo(*content);
  });
  // Kept in a member because setBarShown later changes its constant to make room for the bar.
  gridBottom_ = positionCollectionView_->bottomAnchor().equalTo(content->bottomAnchor());
  gridBottom_->setActive(true);
  setupBar();
  configureBar();
}

// Creates all three buttons once and leaves the bar hidden. They have no frames yet; configureBar
// picks the visible ones and layoutBarButtons places them.
void PLHouseDetailViewController::setupBar() {
  auto content = plView();
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  bottomView_->setHidden(true);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kDetailBarHeight);
  });
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  // Each button reports to btnClick, which tells them apart by tag, so a new button needs its own
  // tag and a case there.
  auto make = [&](long tag, const char* title, const char* color) {
    auto button = PLButton::createButtonByBackgroundColor(
        PLColorFromHex("#FFFFFF"), PLColorFromHex(color), PLRegularFont(16), 0,
        ui::TextAlignment::Center, tag, std::nullopt, std::nullopt, std::string(title));
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    bottomView_->addSubview(button);
    return button;
  };
  const bool delivery = houseModel_ && houseModel_->recordType == 3;
  // The text is only a starting value. configureBar replaces it for a reception batch, and a
  // delivery batch keeps "交付记录".
  lookRecordBtn_ = make(kRecordTag, delivery ? "交付记录" : "验收通过", "#00BA91");
  notReceiveBtn_ = make(kNotReceiveTag, "暂不收楼", "#666666");
  receiveBtn_ = make(kReceiveTag, "交付", "#00BA91");
}

// Starts from a known state, with the record button alone, and then adjusts it by batch.
// operateType 1 means the work is still to be done: a delivery then shows the two action buttons
// in place of the record button, and a reception keeps one button with another title.
void PLHouseDetailViewController::configureBar() {
  const std::int64_t kind = houseModel_ ? houseModel_->recordType : 0;
  const bool toDo = houseModel_ && houseModel_->operateType == 1;
  notReceiveBtn_->setHidden(true);
  receiveBtn_->setHidden(true);
  lookRecordBtn_->setHidden(false);
  if (kind == 1) {
    lookRecordBtn_->setTitle(toDo ? "接待" : "查看接待记录", ui::StateNormal);
    // Also writes the state into the shared room model, so whoever reads hadRecepted sees the
    // answer of this batch.
    if (realRoomModel) realRoomModel->hadRecepted = !toDo;
    setBarShown(true);
  } else if (kind == 3) {
    lookRecordBtn_->setHidden(toDo);
    notReceiveBtn_->setHidden(!toDo);
    receiveBtn_->setHidden(!toDo);
    if (realRoomModel) realRoomModel->hadDelivered = !toDo;
    setBarShown(true);
  } else {
    followAcceptanceState();
  }
}

// Returns early for other batches, whose bar configureBar has already set. In an acceptance batch
// the bar is there only while the room's status code is "YZ10", so this is asked again after each
// change of the problems.
void PLHouseDetailViewController::followAcceptanceState() {
  if (!houseModel_ || houseModel_->recordType != 2) return;
  const bool open = realRoomModel && realRoomModel->status_code.value_or("") == "YZ10";
  if (open) lookRecordBtn_->setTitle("验收通过", ui::StateNormal);
  setBarShown(open);
}

// The one place that shows or hides the bar, so that the grid's lower edge and the button frames
// change with it. With a bottom safe area of 34 the grid ends 56 + 34 = 90 above the content's
// edge; with the bar hidden it reaches down to it.
void PLHouseDetailViewController::setBarShown(bool shown) {
  bottomView_->setHidden(!shown);
  double inset = 0;
  if (shown) {
    auto window = ui::Application::shared().keyWindow();
    inset = kDetailBarHeight + (window ? window->safeAreaInsets().bottom : 0);
  }
  // Negative because the constraint measures from the content's bottom and the grid must end above
  // it.
  gridBottom_->setConstant(-inset);
  layoutBarButtons();
}

// Shares the screen width equally among the visible buttons, in the order of the list below. Two
// buttons on a width of 375 get 187.5 each, and a single one gets all of it. Call it after any
// change of visibility, since hidden buttons are left out.
void PLHouseDetailViewController::layoutBarButtons() {
  const double width = PLScreenWidth();
  // Plain pointers suffice here, as the members keep the buttons alive.
  std::vector<ui::Button*> shown;
  for (const auto& b : {notReceiveBtn_, receiveBtn_, lookRecordBtn_})
    if (!b->isHidden()) shown.push_back(b.get());
  // Also keeps the division below from dividing by zero.
  if (shown.empty()) return;
  const double each = width / static_cast<double>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    shown[i]->setFrame(ui::Rect(each * static_cast<double>(i), 0, each, kDetailBarHeight));
}

// Fills positionDataSource_ and gives each position its icon. A position without a match keeps the
// imageName it came with. The grid is not reloaded here; updateFlagPositionCounts does that next.
void PLHouseDetailViewController::configCommonPositionsData() {
  if (!knowledgeControl || !realRoomModel) return;
  const auto productType = realRoomModel->product_type;
  // The lambda refers to the local productType, so it may run only before this method returns.
  knowledgeControl->queryPositionsWithResult(
      productType.value_or(""), [&](const PLQueryInfoControl::Positions& rows) {
        // An empty answer leaves the earlier positions in place.
        if (rows.empty()) return;
        for (const auto& position : rows) {
          if (auto icon = iconForPosition(productType, position->name)) position->imageName = *icon;
        }
        positionDataSource_ = rows;
      });
}

// Rebuilds the number on each tile from the current problem logs. The IDs are those of the grid's
// positions plus the extra ones PLArray finds in the problems. It then reloads the grid, so it
// must follow both the problem query and configCommonPositionsData.
void PLHouseDetailViewController::updateFlagPositionCounts() {
  std::vector<std::string> ids;
  for (const auto& position : positionDataSource_) ids.push_back(detailIdText(position->ID));
  const auto problems = detailProblems(problemLogsControl);
  for (const auto& extra : PLArray::queryExtraPositionIdsWithCommonPositionIds(problems, ids))
    ids.push_back(extra);
  positionInfo_.clear();
  const os::Value counts = PLArray::positionCountArrayWithPositionArray(problems, ids);
  // A text value is taken as it is, because dump would put quotes around it: "3" would show with
  // its quotes. A number 3 goes through dump and becomes "3".
  if (counts.is_object()) {
    for (const auto& [key, value] : counts.items())
      positionInfo_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  if (positionCollectionView_) positionCollectionView_->reloadData();
}

// Covers the window with the guide. It relies on the grid's laid-out frame, which is why it is
// called from viewDidAppear or later and not from viewDidLoad.
void PLHouseDetailViewController::showGuideView() {
  const auto screen = ui::Application::shared().keyWindow()
                          ? ui::Application::shared().keyWindow()->bounds()
                          : view()->bounds();
  // Adds up the bars above the content, the grid's top, the section's top inset of 10 and 115
  // within the tile. Without a notch and with the grid at 100 this gives 64 + 100 + 10 + 115 =
  // 289.
  const double top =
      (PLIsIPhoneXSeries() ? 88 : 64) + positionCollectionView_->frame().minY() + 10 + 115;
  auto guide = std::make_shared<PLHouseDetailGuideView>(screen, top);
  // The mark goes over the real add button wherever the bar put it.
  std::weak_ptr<ui::Button> add = addProblemButton_;
  // Asked only at the guide's last step. Without a button in a window it gives no answer, and the
  // mark stays where the guide first put it.
  guide->addButtonLocator = [add]() -> std::optional<ui::Rect> {
    auto button = add.lock();
    if (!button || !button->window()) return std::nullopt;
    return button->convertRectTo(button->bounds(), nullptr);
  };
  guidePresenter_ = ui::PopupPresenter::make(guide);
  guidePresenter_->layout = ui::PopupLayout::Center;
  guidePresenter_->slideStyle = ui::PopupSlideStyle::Fade;
  // A tap beside the guide does not close it, so it ends through its own button and the key below
  // is written.
  guidePresenter_->dismissOnMaskTouched = false;
  guidePresenter_->maskColor = ui::Color(0, 0, 0, 0.6);
  // The presenter holds the guide and the guide holds this block; a strong pointer would keep both
  // alive for good.
  std::weak_ptr<ui::PopupPresenter> presenter = guidePresenter_;
  guide->resultBlock = [presenter] {
    if (auto p = presenter.lock()) p->dismiss();
    os::UserDefaults::standard().setString(kGuideKey, "1");
  };
  guidePresenter_->show(nullptr, 0.3, false);
}

// ---- reactions ----

int64_t PLHouseDetailViewController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(positionDataSource_.size());
}

// Tiles are reused, so every visible property is set again on each call, including the colour and
// whether the buttons react. An index beyond the data returns the tile as it was dequeued.
std::shared_ptr<ui::CollectionViewCell> PLHouseDetailViewController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLHousePositionCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(
          PLHousePositionCollectionViewCell::kIdentifier, indexPath));
  const auto item = static_cast<std::size_t>(indexPath.item());
  if (!cell || item >= positionDataSource_.size()) return cell;
  const auto& position = positionDataSource_[item];
  cell->positionImageView().setImage(ui::Image::named(
      detailIsBlank(position->imageName) ? std::string("qitabuwei") : *position->imageName));
  cell->positionName().setText(PLStringOrDefault(position->name, "无"));
  // Only a position whose flag is "1" has working buttons; for any other value, or none, they are
  // grey and ignore taps.
  const bool open = position->flag.value_or("") == "1";
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  for (const auto& button : {cell->lookInfoButton(), cell->addButtion()}) {
    // The tag carries the position's ID to lookPositionsInfo and addPositionProblemClick, which
    // get nothing but the button.
    button->setTag(position->ID);
    button->setTitleColor(PLColorFromHex(open ? "#00BA91" : "#B4B4B4"), ui::StateNormal);
    button->setUserInteractionEnabled(open);
    // Drops the actions of the tile's earlier use before new ones are added below. Otherwise they
    // would pile up and one tap would act several times.
    button->removeTarget(nullptr);
  }
  cell->lookInfoButton()->addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock()) self->lookPositionsInfo(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  cell->addButtion()->addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock())
          self->addPositionProblemClick(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  // A position without an entry shows "0".
  const auto count = positionInfo_.find(detailIdText(position->ID));
  cell->configPositionProblemNumber(count == positionInfo_.end() ? "0" : count->second);
  return cell;
}

// Two tiles a row: the 45 are the two side insets and the gap between the tiles, 15 each. A width
// of 375 gives tiles of 165. Changing an inset or the spacing below means changing this sum.
std::optional<ui::Size> PLHouseDetailViewController::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) {
  return ui::Size{(PLScreenWidth() - 45) / 2, kDetailTileHeight};
}

std::optional<ui::EdgeInsets> PLHouseDetailViewController::insetForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return ui::EdgeInsets{10, 15, 25, 15};
}

std::optional<double> PLHouseDetailViewController::minimumLineSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return 15;
}

std::optional<double> PLHouseDetailViewController::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return 15;
}

// Stores the position first, because prepareForSegue reads clickPositionId_ while the segue is
// performed.
void PLHouseDetailViewController::lookPositionsInfo(const ui::Button& button) {
  clickPositionId_ = button.tag();
  performSegueWithIdentifier("problemList");
}

// Resets the position to 0, so that the list does not open with the one tapped last.
void PLHouseDetailViewController::gotoMissionList() {
  clickPositionId_ = 0;
  performSegueWithIdentifier("problemList");
}

// Performs the segue without a sender, so prepareNewProblem gets no hand-over and sets no
// position. withPostion_ must be reset here, as an earlier tap on a tile may have left it true.
void PLHouseDetailViewController::addNormalProblem() {
  withPostion_ = false;
  performSegueWithIdentifier("addProblem");
}

void PLHouseDetailViewController::addPositionProblemClick(const ui::Button& button) {
  withPostion_ = true;
  addANewProblemWithCoordinate({0, 0}, button.tag());
}

// The point (-1, -1) stands for no coordinate and leaves c empty. The (0, 0) sent from a tile is a
// real value and ends up as "0" and "0" in the problem.
void PLHouseDetailViewController::addANewProblemWithCoordinate(std::pair<double, double> point,
                                                               std::int64_t position) {
  auto info = std::make_shared<PLHouseProblemHandOver>();
  if (!(point.first == -1 && point.second == -1)) info->c = point;
  info->p = detailIdText(position);
  pushToProblemDescribeViewControllerWithInfo(info);
}

// Opens the chooser with the new-problem form already beneath it, so that going back from the
// chooser leads to the form. The form is prepared first, because the chooser's preselection is
// read from the form's problem.
void PLHouseDetailViewController::pushToProblemDescribeViewControllerWithInfo(
    const std::shared_ptr<PLHouseProblemHandOver>& info) {
  auto* nav = navigationController();
  if (!nav) return;
  auto board = ui::Storyboard::storyboardWithName("NewProblem");
  auto form = std::dynamic_pointer_cast<PLHouseNewProblemViewController>(
      board ? board->instantiateViewControllerWithIdentifier("PLHouseNewProblemViewController")
            : nullptr);
  if (!form) return;
  prepareNewProblem(*form, info);

  auto chooser = std::make_shared<PLProblemDescribeViewController>();
  chooser->queryInfoControl = knowledgeControl;
  if (withPostion_) {
    chooser->withPostion = true;
    chooser->type = 1;
    chooser->intervalPop = true;
  }
  const auto& problem = form->aProblemlogModel;
  if (knowledgeControl && problem) {
    chooser->aPosition = knowledgeControl->findPostionWithID(problem->position_id.value_or(""));
    chooser->aPosProduction = knowledgeControl->findPosProductionWithID(problem->pos_production_id);
    chooser->aProblem = knowledgeControl->findProblemWithID(problem->problem_id);
  }
  // The chooser's block holds the form weakly; a form that has left the stack is not kept alive,
  // and the choice is then dropped.
  std::weak_ptr<PLHouseNewProblemViewController> weakForm = form;
  chooser->resultBlock = [weakForm](const auto& position, const auto& part, const auto& kind) {
    // The chooser closes right after reporting; the form takes the choice once uncovered.
    os::MainQueue::after(0.01, [weakForm, position, part, kind] {
      if (auto f = weakForm.lock())
        f->dealSelectProblemDescribeInfoWithPositionModel(position, part, kind);
    });
  };
  // The chooser is pushed first and the form slipped in under it: detail, chooser becomes detail,
  // form, chooser. The top screen stays the same, and the push guarantees that end() - 1 exists.
  nav->pushViewController(chooser, true);
  auto stack = nav->viewControllers();
  stack.insert(stack.end() - 1, form);
  nav->setViewControllers(std::move(stack), true);
}

// Shared by the "addProblem" segue and the direct push, so both forms start alike. It reads
// roomLabel_ and so needs setupUI to have run. A destination of another type is left untouched.
void PLHouseDetailViewController::prepareNewProblem(
    ui::ViewController& destination, const std::shared_ptr<PLHouseProblemHandOver>& info) {
  auto* form = dynamic_cast<PLHouseNewProblemViewController*>(&destination);
  if (!form) return;
  form->relRoom = realRoomModel;
  form->queryInfoControl = knowledgeControl;
  // The room creates the problem when there is one; otherwise the form starts with a blank model,
  // so info can be written to it below.
  form->aProblemlogModel =
      realRoomModel ? realRoomModel->createAProblemlogModel() : PLProblemlogModel::model();
  form->withPostion = withPostion_;
  form->houseInformationStr = roomLabel_->text();
  if (info) {
    form->aProblemlogModel->position_id = info->p;
    if (info->c) {
      // The format keeps no decimals: 12.6 is stored as "13".
      form->aProblemlogModel->coordinate_x = os::format("%.f", info->c->first);
      form->aProblemlogModel->coordinate_y = os::format("%.f", info->c->second);
    }
  }
}

// Hands the data to the next screen before it appears. The sender is optional: a room or hand-over
// passed along is used, otherwise the controller's own room or no hand-over.
void PLHouseDetailViewController::prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) {
  if (segue.identifier() == "problemList") {
    // Kept in a member so that haveChangeProblemStatus can refresh the list while it is open.
    problemListVC_ =
        std::dynamic_pointer_cast<PLHouseProblemListViewController>(segue.destination());
    if (!problemListVC_) return;
    problemListVC_->positionId = clickPositionId_;
    problemListVC_->realRoom = realRoomModel;
    problemListVC_->originalArray = detailProblems(problemLogsControl);
    problemListVC_->knowledgeControl = knowledgeControl;
  } else if (segue.identifier() == "deliveryHouse" || segue.identifier() == "deliveryRecord") {
    auto* room = dynamic_cast<PLRealRoomModel*>(sender);
    // The sender arrives as a plain pointer. shared_from_this joins the existing ownership, so the
    // object must already be held by a shared pointer, as realRoomModel is.
    auto roomPtr =
        room ? std::static_pointer_cast<PLRealRoomModel>(room->shared_from_this()) : realRoomModel;
    if (auto delivery =
            std::dynamic_pointer_cast<PLDeliveryHouseViewController>(segue.destination())) {
      delivery->delegate = weakSelf<PLHouseDetailViewController>();
      delivery->relRoomModel = roomPtr;
      delivery->deliveryModel = deliveryRow_;
    } else if (auto record =
                   std::dynamic_pointer_cast<PLDeliveryRecordViewController>(segue.destination())) {
      record->relRoomModel = roomPtr;
      record->deliveryModel = deliveryRow_;
    }
  } else if (segue.identifier() == "addProblem" && segue.destination()) {
    auto* info = dynamic_cast<PLHouseProblemHandOver*>(sender);
    prepareNewProblem(*segue.destination(), info ? std::static_pointer_cast<PLHouseProblemHandOver>(
                                                       info->shared_from_this())
                                                 : nullptr);
  }
}

// Queries the logs first, through haveAddHouseProblem, and only then gives the open list its new
// rows. In the reverse order the list would show the old states.
void PLHouseDetailViewController::haveChangeProblemStatus() {
  OS_ASSERT_MAIN_THREAD();
  haveAddHouseProblem();
  if (problemListVC_) {
    problemListVC_->originalArray = detailProblems(problemLogsControl);
    problemListVC_->refreshDataWithProblemStatusChange();
  }
}

// Query, count, bar: each step reads what the one before it has updated. The bar comes last, since
// the room's status code may no longer be "YZ10".
void PLHouseDetailViewController::haveAddHouseProblem() {
  configureProblemlogs();
  updateFlagPositionCounts();
  followAcceptanceState();
}

// The record button has three meanings by batch: the delivery record for 3, the reception screen
// for 1 and passing the room for the rest. kind is 0 without a houseModel_, so the reception
// branch can use the model directly.
void PLHouseDetailViewController::btnClick(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  const std::int64_t kind = houseModel_ ? houseModel_->recordType : 0;
  switch (button.tag()) {
    case kRecordTag:
      if (kind == 3) {
        performSegueWithIdentifier("deliveryRecord", realRoomModel.get());
      } else if (kind == 1) {
        auto reception = std::make_shared<PLReceptionHouseViewController>();
        const std::int64_t operate = houseModel_->operateType;
        // Only a reception not yet finished reports back. After haveReceptionHouse has set
        // operateType to 0, the same button opens the screen without a delegate.
        if (operate != 0) reception->delegate = weakSelf<PLHouseDetailViewController>();
        reception->type = operate;
        reception->relRoomModel = realRoomModel;
        reception->receptionModel = receptionRow_;
        if (nav) nav->pushViewController(reception, true);
      } else {
        passRoom();
      }
      return;
    case kNotReceiveTag: {
      auto reasons = std::make_shared<PLDeliveryNotReceiveViewController>();
      reasons->deliveryModel = deliveryRow_;
      reasons->type = 0;
      reasons->relRoomModel = realRoomModel;
      if (nav) nav->pushViewController(reasons, true);
      return;
    }
    case kReceiveTag:
      performSegueWithIdentifier("deliveryHouse", realRoomModel.get());
      return;
    default:
      return;
  }
}

// Asks first, and acts only on "继续". The handler holds the controller weakly, because the alert it
// belongs to may outlast the screen.
void PLHouseDetailViewController::passRoom() {
  auto alert =
      ui::AlertController::make(std::nullopt, std::string("确认当前房间无任何问题，验证通过？"),
                                ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        auto control = PLSingleton::shareInstance().theBuildingControl();
        if (!self || !self->realRoomModel || !control) return;
        // If the change is not accepted, the user stays on the room and no notification goes out.
        if (!control->passRealRoom(*self->realRoomModel)) return;
        // Posted before leaving, so that observers hear of the new state before the way back
        // starts.
        os::NotificationCenter::defaultCenter().post(kDetailRoomState);
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      }));
  present(alert, true);
}

// Makes the user confirm the room number before work starts. Taps beside the popup do not close
// it, so one of its buttons must be chosen. kind selects the record that is queued: 2 for
// delivery, otherwise reception.
void PLHouseDetailViewController::houseDetailRecordOnlineDeliveryAlert(int kind) {
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 288, 142));
  pop->titleLable().setText(os::format(
      "房间号：%s", (realRoomModel ? realRoomModel->room_num : std::nullopt).value_or("").c_str()));
  pop->titleLable().setFont(PLFontNamed("PingFangSC-Regular", 16));
  pop->contentLable().setText("请再次确认房间号，开始验房");
  pop->contentLable().setTextColor(PLColorFromHex("#333333"));
  roomNumberPresenter_ = ui::PopupPresenter::make(pop);
  roomNumberPresenter_->layout = ui::PopupLayout::Center;
  roomNumberPresenter_->slideStyle = ui::PopupSlideStyle::Shrink;
  roomNumberPresenter_->dismissOnMaskTouched = false;
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  std::weak_ptr<ui::PopupPresenter> weakPresenter = roomNumberPresenter_;
  pop->setSelectionBlock([weak, weakPresenter, kind](const std::string& chosen) {
    // Copied before the popup is dismissed, so the comparison does not depend on the popup's own
    // text.
    const std::string title = chosen;
    if (auto p = weakPresenter.lock()) p->dismiss(0.28);
    auto self = weak.lock();
    if (!self) return;
    // Any answer but the localized confirm text counts as a refusal and leaves the room, with
    // nothing queued.
    if (title != PLLocalizedText("pl_home_house_information_sift_sure")) {
      if (auto* nav = self->navigationController()) nav->popViewController(true);
      return;
    }
    if (kind == 2) {
      self->changeHouseDeliveryStatusNetwork();
    } else {
      self->houseDetailRecordOnlineReceptionNetwork();
    }
    if (os::UserDefaults::standard().stringForKey(kGuideKey).value_or("") != "1")
      self->showGuideView();
  });
  roomNumberPresenter_->show(nullptr, 0.28, true);
}

// Queues the state "doing" for the loaded delivery row. Without a row the ID is 0.
void PLHouseDetailViewController::changeHouseDeliveryStatusNetwork() {
  PLHouseRecordSubmitFlow::queueStatusRecord(PLHouseRecordSubmitFlow::kDeliveryKind, "doing",
                                             deliveryRow_ ? deliveryRow_->ID : 0);
}

void PLHouseDetailViewController::houseDetailRecordOnlineReceptionNetwork() {
  PLHouseRecordSubmitFlow::queueStatusRecord(PLHouseRecordSubmitFlow::kReceptionKind, "doing",
                                             receptionRow_ ? receptionRow_->ID : 0);
}

// Called back by the reception screen. Setting operateType to 0 makes the next tap open the record
// for viewing, in line with the new title.
void PLHouseDetailViewController::haveReceptionHouse() {
  if (houseModel_) houseModel_->operateType = 0;
  lookRecordBtn_->setTitle("查看接待记录", ui::StateNormal);
}

// Swaps the two action buttons for the record button. The new layout is needed because that button
// had no share of the width while it was hidden; it now gets all of it.
void PLHouseDetailViewController::haveDeliveryHouse() {
  notReceiveBtn_->setHidden(true);
  receiveBtn_->setHidden(true);
  lookRecordBtn_->setHidden(false);
  layoutBarButtons();
}

// Stores the visit time first and then loads the row again, so that deliveryRow_ holds the new
// value when the next screen receives it.
void PLHouseDetailViewController::updateDeliveryVisitTime() {
  OS_ASSERT_MAIN_THREAD();
  if (deliveryinfoControl_ && realRoomModel)
    deliveryinfoControl_->updateDeliveryVisitTime(realRoomModel->ID, [](bool) {});
  configureDeliveryinfo();
  followAcceptanceState();
}
