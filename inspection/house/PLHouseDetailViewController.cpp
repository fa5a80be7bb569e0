#include "inspection/house/PLHouseDetailViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLHouseDetailGuideView.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHousePositionCollectionViewCell.h"
#include "inspection/house/PLProblemDescribeViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "storage/db/house/PLProblemArray.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLHouseDetailViewController> PLHouseDetailViewControllerScene("Main",
                                                                                "HouseDetailID");
ui::RegisterSegue PLHouseDetailToProblemList("Main", "HouseDetailID", "problemList",
                                             "HouseProblemListID");
ui::RegisterSegue PLHouseDetailToNewProblem("Main", "HouseDetailID", "addProblem",
                                            "PLHouseNewProblemViewController");

constexpr double kDetailHeaderHeight = 90;
constexpr double kDetailTileHeight = 150;

std::string detailIdText(std::int64_t id) {
  return os::format("%ld", static_cast<long>(id));
}

bool detailIsBlank(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text);
}

PLArray::ProblemRows detailProblems(const std::shared_ptr<PLProblemLogsControl>& control) {
  PLArray::ProblemRows out;
  if (!control) return out;
  for (const auto& row : control->list()) {
    if (auto problem = std::dynamic_pointer_cast<PLProblemlogModel>(row)) out.push_back(problem);
  }
  return out;
}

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

std::optional<std::string> PLHouseDetailViewController::iconForPosition(
    const std::optional<std::string>& productType, const std::optional<std::string>& name) {
  const auto& table = houseData();
  auto list = productType ? table.find(*productType) : table.end();
  if (list == table.end()) list = table.find("住宅");
  // An empty name would be contained in every space name: it matches none.
  if (!name || name->empty()) return std::nullopt;
  for (const auto& [space, icon] : list->second) {
    if (space.find(*name) != std::string::npos) return icon;
  }
  return std::nullopt;
}

// ---- building the view ----

void PLHouseDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  houseModel_ = PLSingleton::shareInstance().currentInfoModel();
  configureProblemlogs();
  configureRoomKnowledge();
  setupUI();
  configCommonPositionsData();
  updateFlagPositionCounts();
}

void PLHouseDetailViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  if (haveShow_) return;
  haveShow_ = true;
  // The site-opening and delivery batches confirm the room number first; that confirmation
  // comes with the room's action bar.
  if (houseModel_ && houseModel_->recordType == 2 &&
      os::UserDefaults::standard().stringForKey(kGuideKey).value_or("") != "1")
    showGuideView();
}

void PLHouseDetailViewController::configureProblemlogs() {
  if (!problemLogsControl || !realRoomModel) return;
  problemLogsControl->queryProblemLogsListWithHouseBatch_id(
      realRoomModel->batch_id, realRoomModel->room_id, [](const auto&) {});
}

void PLHouseDetailViewController::configureRoomKnowledge() {
  if (!knowledgeControl || !realRoomModel) return;
  knowledgeControl->queryHouseBaseInfo(realRoomModel->product_type.value_or(""));
}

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
  positionCollectionView_->setDataSource(weak);
  positionCollectionView_->setDelegate(weak);
  content->addSubview(positionCollectionView_);
  positionCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(shadowView_->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });

  // The room's reception, delivery and acceptance actions live in this bar; hidden until they
  // come.
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  bottomView_->setHidden(true);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(56);
  });
}

void PLHouseDetailViewController::configCommonPositionsData() {
  if (!knowledgeControl || !realRoomModel) return;
  const auto productType = realRoomModel->product_type;
  knowledgeControl->queryPositionsWithResult(
      productType.value_or(""), [&](const PLQueryInfoControl::Positions& rows) {
        if (rows.empty()) return;
        for (const auto& position : rows) {
          if (auto icon = iconForPosition(productType, position->name)) position->imageName = *icon;
        }
        positionDataSource_ = rows;
      });
}

void PLHouseDetailViewController::updateFlagPositionCounts() {
  std::vector<std::string> ids;
  for (const auto& position : positionDataSource_) ids.push_back(detailIdText(position->ID));
  const auto problems = detailProblems(problemLogsControl);
  for (const auto& extra : PLArray::queryExtraPositionIdsWithCommonPositionIds(problems, ids))
    ids.push_back(extra);
  positionInfo_.clear();
  const os::Value counts = PLArray::positionCountArrayWithPositionArray(problems, ids);
  if (counts.is_object()) {
    for (const auto& [key, value] : counts.items())
      positionInfo_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  if (positionCollectionView_) positionCollectionView_->reloadData();
}

void PLHouseDetailViewController::showGuideView() {
  const auto screen = ui::Application::shared().keyWindow()
                          ? ui::Application::shared().keyWindow()->bounds()
                          : view()->bounds();
  const double top =
      (PLIsIPhoneXSeries() ? 88 : 64) + positionCollectionView_->frame().minY() + 10 + 115;
  auto guide = std::make_shared<PLHouseDetailGuideView>(screen, top);
  guidePresenter_ = ui::PopupPresenter::make(guide);
  guidePresenter_->layout = ui::PopupLayout::Center;
  guidePresenter_->slideStyle = ui::PopupSlideStyle::Fade;
  guidePresenter_->dismissOnMaskTouched = false;
  guidePresenter_->maskColor = ui::Color(0, 0, 0, 0.6);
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
  const bool open = position->flag.value_or("") == "1";
  std::weak_ptr<PLHouseDetailViewController> weak = weakSelf<PLHouseDetailViewController>();
  for (const auto& button : {cell->lookInfoButton(), cell->addButtion()}) {
    button->setTag(position->ID);
    button->setTitleColor(PLColorFromHex(open ? "#00BA91" : "#B4B4B4"), ui::StateNormal);
    button->setUserInteractionEnabled(open);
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
  const auto count = positionInfo_.find(detailIdText(position->ID));
  cell->configPositionProblemNumber(count == positionInfo_.end() ? "0" : count->second);
  return cell;
}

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

void PLHouseDetailViewController::lookPositionsInfo(const ui::Button& button) {
  clickPositionId_ = button.tag();
  performSegueWithIdentifier("problemList");
}

void PLHouseDetailViewController::gotoMissionList() {
  clickPositionId_ = 0;
  performSegueWithIdentifier("problemList");
}

void PLHouseDetailViewController::addNormalProblem() {
  withPostion_ = false;
  performSegueWithIdentifier("addProblem");
}

void PLHouseDetailViewController::addPositionProblemClick(const ui::Button& button) {
  withPostion_ = true;
  addANewProblemWithCoordinate({0, 0}, button.tag());
}

void PLHouseDetailViewController::addANewProblemWithCoordinate(std::pair<double, double> point,
                                                               std::int64_t position) {
  auto info = std::make_shared<PLHouseProblemHandOver>();
  if (!(point.first == -1 && point.second == -1)) info->c = point;
  info->p = detailIdText(position);
  pushToProblemDescribeViewControllerWithInfo(info);
}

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
  std::weak_ptr<PLHouseNewProblemViewController> weakForm = form;
  chooser->resultBlock = [weakForm](const auto& position, const auto& part, const auto& kind) {
    // The chooser closes right after reporting; the form takes the choice once uncovered.
    os::MainQueue::after(0.01, [weakForm, position, part, kind] {
      if (auto f = weakForm.lock())
        f->dealSelectProblemDescribeInfoWithPositionModel(position, part, kind);
    });
  };
  nav->pushViewController(chooser, true);
  auto stack = nav->viewControllers();
  stack.insert(stack.end() - 1, form);
  nav->setViewControllers(std::move(stack), true);
}

void PLHouseDetailViewController::prepareNewProblem(
    ui::ViewController& destination, const std::shared_ptr<PLHouseProblemHandOver>& info) {
  auto* form = dynamic_cast<PLHouseNewProblemViewController*>(&destination);
  if (!form) return;
  form->relRoom = realRoomModel;
  form->queryInfoControl = knowledgeControl;
  form->aProblemlogModel =
      realRoomModel ? realRoomModel->createAProblemlogModel() : PLProblemlogModel::model();
  form->withPostion = withPostion_;
  form->houseInformationStr = roomLabel_->text();
  if (info) {
    form->aProblemlogModel->position_id = info->p;
    if (info->c) {
      form->aProblemlogModel->coordinate_x = os::format("%.f", info->c->first);
      form->aProblemlogModel->coordinate_y = os::format("%.f", info->c->second);
    }
  }
}

void PLHouseDetailViewController::prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) {
  if (segue.identifier() == "problemList") {
    problemListVC_ =
        std::dynamic_pointer_cast<PLHouseProblemListViewController>(segue.destination());
    if (!problemListVC_) return;
    problemListVC_->positionId = clickPositionId_;
    problemListVC_->realRoom = realRoomModel;
    problemListVC_->originalArray = detailProblems(problemLogsControl);
    problemListVC_->knowledgeControl = knowledgeControl;
  } else if (segue.identifier() == "addProblem" && segue.destination()) {
    auto* info = dynamic_cast<PLHouseProblemHandOver*>(sender);
    prepareNewProblem(*segue.destination(), info ? std::static_pointer_cast<PLHouseProblemHandOver>(
                                                       info->shared_from_this())
                                                 : nullptr);
  }
}

void PLHouseDetailViewController::haveChangeProblemStatus() {
  OS_ASSERT_MAIN_THREAD();
  haveAddHouseProblem();
  if (problemListVC_) {
    problemListVC_->originalArray = detailProblems(problemLogsControl);
    problemListVC_->refreshDataWithProblemStatusChange();
  }
}

void PLHouseDetailViewController::haveAddHouseProblem() {
  configureProblemlogs();
  updateFlagPositionCounts();
}
