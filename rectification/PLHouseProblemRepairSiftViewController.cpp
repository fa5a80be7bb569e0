/*
 * Builds three filter rows and two buttons, and holds the choice behind each row until it is
 * confirmed. Tapping a row pushes a chooser page, whose callback stores the choice here and
 * rewrites the row's label through configFilterLabelTextWithType. A previous result is restored in
 * viewDidLoad once the labels exist, while the building tree is requested separately and filled in
 * place, in the object handed to the floor page. The full option lists travel with the choices, in
 * with the previous result and out through the confirm block. batchId has to be set before the
 * view loads, because the tree request reads it there.
 */
#include "rectification/PLHouseProblemRepairSiftViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemRepairSiftContentViewController.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLShadowButton.h"

namespace {

// What a row shows before anything was chosen on this visit.
constexpr const char* kRepairSiftInitialText = "请选择";

// Copies the list behind a leading entry that holds only the given key with 全部. With key unit and
// two units in the answer it returns three entries, the first being the 全部 one. A list that is no
// array still yields that single entry.
os::Value repairSiftWithAllEntry(const char* key, const os::Value& list) {
  os::Value out = os::Value::array();
  os::Value all = os::Value::object();
  all[key] = "全部";
  out.push_back(all);
  if (list.is_array())
    for (const auto& entry : list) out.push_back(entry);
  return out;
}

// Joins the names for a row's label, taking builderName for builders and name for parts. The
// separator goes in only once some text is there, so A and B give A、B with nothing in front. Null
// items are skipped, and an empty list gives an empty string, which the caller turns into the
// prompt.
std::string repairSiftJoined(const PLProblemSiftResult::Items& items, bool builders) {
  std::string out;
  for (const auto& item : items) {
    if (!item) continue;
    const auto& text = builders ? item->builderName : item->name;
    out += (out.empty() ? "" : "、") + text.value_or("");
  }
  return out;
}

}  // namespace

// Only keeps the previous result and the block. Nothing is applied yet, because the labels the
// result is shown in are made in viewDidLoad.
PLHouseProblemRepairSiftViewController::PLHouseProblemRepairSiftViewController(
    std::optional<PLProblemSiftResult> lastSiftDic, ResultBlock result)
    : lastSiftDic_(std::move(lastSiftDic)), resultBlock_(std::move(result)) {}

std::shared_ptr<PLHouseProblemRepairSiftViewController>
PLHouseProblemRepairSiftViewController::initWithLastSiftConditions(
    std::optional<PLProblemSiftResult> lastSiftDic, ResultBlock result) {
  return std::make_shared<PLHouseProblemRepairSiftViewController>(std::move(lastSiftDic),
                                                                  std::move(result));
}

// ---- state ----

void PLHouseProblemRepairSiftViewController::setSelectPosProductArray(Items items) {
  // The choice is stored whether or not the view is loaded. The label is null until viewDidLoad
  // has built the rows, hence the check before the refresh.
  selectPosProductArray_ = std::move(items);
  if (posProductLabel_) configFilterLabelTextWithType(2);
}

void PLHouseProblemRepairSiftViewController::setSelectCoorperaterArray(Items items) {
  selectCoorperaterArray_ = std::move(items);
  if (cooperaterLabel_) configFilterLabelTextWithType(3);
}

// ---- building the view ----

PLHouseProblemRepairSiftViewController::Row PLHouseProblemRepairSiftViewController::makeRow(
    ui::View& root, const std::shared_ptr<ui::View>& above, const std::string& title) {
  // The row's views are created and added to root first and constrained afterwards, since the
  // constraints relate them to root and to each other. The caller gets the parts back and keeps
  // those it needs later.
  Row row;
  row.title = std::make_shared<ui::Label>();
  row.title->setText(title);
  row.title->setFont(ui::Font::named("PingFangSC-Regular", 15));
  row.title->setTextColor(PLColorFromHex("#000000"));
  root.addSubview(row.title);
  row.arrow = std::make_shared<ui::ImageView>();
  row.arrow->setImage(ui::Image::named("common_arrow_right"));
  root.addSubview(row.arrow);
  row.value = std::make_shared<ui::Label>();
  row.value->setText(kRepairSiftInitialText);
  row.value->setFont(ui::Font::named("PingFangSC-Regular", 14));
  row.value->setTextColor(PLColorFromHex("#999999"));
  row.value->setTextAlignment(ui::TextAlignment::Right);
  root.addSubview(row.value);
  row.line = std::make_shared<ui::View>();
  row.line->setBackgroundColor(PLColorFromHex("#EEEEEE"));
  root.addSubview(row.line);
  // The button has no content of its own. Added last, it lies over the other views of the row, so
  // a tap anywhere across the row's width reaches it.
  row.button = ui::Button::make();
  root.addSubview(row.button);

  row.button->makeConstraints([&](ui::ConstraintMaker& make) {
    // Each row hangs from the button of the row above, and the first one from the top of root. The
    // button alone carries the row's height; title, arrow and value centre on it and the line sits
    // on its bottom edge.
    if (above)
      make.top().equalTo(above->bottomAnchor());
    else
      make.top().equalTo(root);
    make.left().right().equalTo(root);
    make.height().equalTo(kRowHeight);
  });
  row.title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(root).offset(PLCommonMargin);
    make.centerY().equalTo(*row.button);
    // The fixed title width makes the value labels of all rows start at the same place, whatever
    // the length of the title.
    make.width().equalTo(90);
  });
  row.arrow->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(root).offset(-PLCommonMargin);
    make.centerY().equalTo(*row.button);
    make.size().equalTo(ui::Size{8, 14});
  });
  row.value->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(row.title->rightAnchor()).offset(10);
    make.right().equalTo(row.arrow->leftAnchor()).offset(-8);
    make.centerY().equalTo(*row.button);
  });
  row.line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(root).offset(PLCommonMargin);
    make.right().equalTo(root);
    make.bottom().equalTo(*row.button);
    make.height().equalTo(0.5);
  });
  return row;
}

void PLHouseProblemRepairSiftViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto root = plView();
  root->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // The buttons belong to this screen and keep their actions, so a strong capture would form a
  // cycle that keeps the screen alive. The helper turns a member function into an action that does
  // nothing once the screen is gone.
  auto weak = weakSelf<PLHouseProblemRepairSiftViewController>();
  auto on = [weak](void (PLHouseProblemRepairSiftViewController::*action)()) {
    return [weak, action](ui::Control&) {
      if (auto self = weak.lock()) ((*self).*action)();
    };
  };

  // The order matters, as each row is placed under the button of the one before it. The builders
  // row comes last, so hiding it further down leaves no gap between the others.
  auto building = makeRow(*root, nullptr, "楼栋");
  auto parts = makeRow(*root, building.button, "部品");
  auto builders = makeRow(*root, parts.button, "承建商");
  buildingLabel_ = building.value;
  buildingBtn_ = building.button;
  posProductLabel_ = parts.value;
  posProductBtn_ = parts.button;
  cooperaterLabel_ = builders.value;
  cooperaterTitleLb_ = builders.title;
  cooperaterImgView_ = builders.arrow;
  cooperaterBtn_ = builders.button;
  cooperaterLine_ = builders.line;
  buildingBtn_->addAction(on(&PLHouseProblemRepairSiftViewController::buildingClick),
                          ui::TouchUpInside);
  posProductBtn_->addAction(on(&PLHouseProblemRepairSiftViewController::posProductionClick),
                            ui::TouchUpInside);
  cooperaterBtn_->addAction(on(&PLHouseProblemRepairSiftViewController::cooperaterClick),
                            ui::TouchUpInside);

  resetButton_ =
      PLShadowButton::filterButton(ui::Rect(), "重置", "house_reset",
                                   PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLWhiteHex));
  resetButton_->addAction(on(&PLHouseProblemRepairSiftViewController::resetClick),
                          ui::TouchUpInside);
  root->addSubview(resetButton_);
  certainButton_ = PLShadowButton::filterButton(
      ui::Rect(), PLLocalizedText("pl_home_house_information_sift_sure"), "online_confirmwhite",
      PLColorFromHex(PLWhiteHex), PLColorFromHex(PLMainGreenHex));
  certainButton_->addAction(on(&PLHouseProblemRepairSiftViewController::certainClick),
                            ui::TouchUpInside);
  root->addSubview(certainButton_);
  // Each button takes half the width of root and sticks to its own bottom corner, so together they
  // fill the bottom edge.
  resetButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(*root);
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(*root).multipliedBy(0.5);
  });
  certainButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().bottom().equalTo(*root);
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(*root).multipliedBy(0.5);
  });

  // The answer goes into floorMDic_ only, so it may arrive before or after the previous choices
  // are restored below without disturbing them.
  loadData();
  initBarButtonWithTitle("整改问题筛选");
  // Either role is enough to hide the builders row. All five of its views are hidden one by one
  // because they are siblings under root with no common container. The stored builders choice is
  // not touched here, so one from a previous result is still handed on at confirm.
  if (PLOnlineRole::has("AP02") || PLOnlineRole::has("AP07")) {
    for (ui::View* v : {static_cast<ui::View*>(cooperaterBtn_.get()), cooperaterLine_.get(),
                        static_cast<ui::View*>(cooperaterImgView_.get()),
                        static_cast<ui::View*>(cooperaterLabel_.get()),
                        static_cast<ui::View*>(cooperaterTitleLb_.get())})
      v->setHidden(true);
  }
  // Runs after the rows are built, because each restored choice is written to its label. An absent
  // building choice or an empty list leaves its row at the initial text.
  if (lastSiftDic_) {
    if (lastSiftDic_->buildingArray) {
      lastSiftDicFloor_ = lastSiftDic_->buildingArray;
      configFilterLabelTextWithType(1);
    }
    if (!lastSiftDic_->productionArray.empty())
      setSelectPosProductArray(lastSiftDic_->productionArray);
    if (!lastSiftDic_->coorperaterArray.empty())
      setSelectCoorperaterArray(lastSiftDic_->coorperaterArray);
    allPosProductArray_ = lastSiftDic_->productionAllArray;
    allCoorperaterArray_ = lastSiftDic_->coorperaterAllArray;
  }
}

// ---- reactions ----

void PLHouseProblemRepairSiftViewController::configFilterLabelTextWithType(int type) {
  // Derives the label from the stored choice, so that choice must be updated before the call. Any
  // other type returns before the null label would be used.
  std::string text;
  ui::Label* label = nullptr;
  switch (type) {
    case 1:
      label = buildingLabel_.get();
      text = lastSiftDicFloor_ ? lastSiftDicFloor_->roomName.value_or("") : "";
      break;
    case 2:
      label = posProductLabel_.get();
      text = repairSiftJoined(selectPosProductArray_, false);
      break;
    case 3:
      label = cooperaterLabel_.get();
      text = repairSiftJoined(selectCoorperaterArray_, true);
      break;
    default:
      return;
  }
  // Covers both no choice at all and a choice without a name to show.
  if (text.empty()) text = PLLocalizedText("pl_common_toChooseAItem");
  label->setText(text);
}

void PLHouseProblemRepairSiftViewController::buildingClick() {
  // The tree is passed as a pointer, and loadData's answer is written into that same object, so
  // lists that arrive after the page was opened land in the tree it was given.
  auto weak = weakSelf<PLHouseProblemRepairSiftViewController>();
  auto page = PLChooseFloorViewController::initWithLastSiftConditionsChooseFloor(
      lastSiftDicFloor_, floorMDic_, [weak](const PLFloorChoice& choice) {
        auto self = weak.lock();
        if (!self) return;
        self->lastSiftDicFloor_ = choice;
        self->configFilterLabelTextWithType(1);
      });
  if (auto* nav = navigationController()) nav->pushViewController(page, true);
}

void PLHouseProblemRepairSiftViewController::openOptionList(std::uint64_t siftType) {
  // One path serves both kinds of option list. The flag picks the matching pair of chosen and full
  // lists, and is captured by value so that the callback writes back to the same pair.
  const bool parts = siftType == PLProblemRepairSiftContentViewController::Parts;
  auto weak = weakSelf<PLHouseProblemRepairSiftViewController>();
  auto list = PLProblemRepairSiftContentViewController::initWithLastSelectArray(
      parts ? selectPosProductArray_ : selectCoorperaterArray_,
      parts ? allPosProductArray_ : allCoorperaterArray_,
      [weak, parts](const Items& chosen, const Items& all) {
        auto self = weak.lock();
        if (!self) return;
        if (parts) {
          // The full list is kept along with the choice, so the next opening starts from it and
          // confirm can hand it on.
          self->allPosProductArray_ = all;
          self->setSelectPosProductArray(chosen);
        } else {
          self->allCoorperaterArray_ = all;
          self->setSelectCoorperaterArray(chosen);
        }
      });
  // Both are set before the push, so they are in place by the time the page is shown.
  list->siftType = siftType;
  list->batchId = batchId;
  if (auto* nav = navigationController()) nav->pushViewController(list, true);
}

void PLHouseProblemRepairSiftViewController::posProductionClick() {
  openOptionList(PLProblemRepairSiftContentViewController::Parts);
}

void PLHouseProblemRepairSiftViewController::cooperaterClick() {
  openOptionList(PLProblemRepairSiftContentViewController::Builders);
}

// Clears the three choices and the previous result, and writes the labels directly instead of
// going through configFilterLabelTextWithType. The full option lists and the building tree stay,
// as they describe what can be chosen and not what was. The opener learns of the reset only when
// confirm is tapped.
void PLHouseProblemRepairSiftViewController::resetClick() {
  const std::string none = PLLocalizedText("pl_common_toChooseAItem");
  posProductLabel_->setText(none);
  cooperaterLabel_->setText(none);
  selectCoorperaterArray_.clear();
  selectPosProductArray_.clear();
  lastSiftDic_.reset();
  lastSiftDicFloor_.reset();
  buildingLabel_->setText(kRepairSiftInitialText);
}

void PLHouseProblemRepairSiftViewController::certainClick() {
  // Holds the screen until the end of the method, since the block or the pop may drop the last
  // other reference to it while its members are still being read.
  auto keep = self<PLHouseProblemRepairSiftViewController>();
  if (resultBlock_) {
    PLProblemSiftResult result;
    // With nothing chosen this is an absent building and two empty lists, which is how a reset
    // filter reaches the opener.
    result.buildingArray = lastSiftDicFloor_;
    result.productionArray = selectPosProductArray_;
    result.coorperaterArray = selectCoorperaterArray_;
    result.productionAllArray = allPosProductArray_;
    result.coorperaterAllArray = allCoorperaterArray_;
    resultBlock_(result);
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLHouseProblemRepairSiftViewController::loadData() {
  // The handle is created on first use and kept as a member for later calls.
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  auto weak = weakSelf<PLHouseProblemRepairSiftViewController>();
  handle_->fetchBuildingUnitFloorsByModel(
      body,
      [weak](const os::Value& result) {
        if (auto self = weak.lock()) storeFloorTree(*self->floorMDic_, result);
      },
      [weak](const std::optional<std::string>& message) {
        // Once the screen has been left, a failure is dropped without a toast.
        if (!weak.lock()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Fills the tree list by list and never replaces one it already holds, so a repeated answer
// changes nothing. A list missing from the answer leaves its flag unset, and a later answer can
// still supply it. Anything but an object is ignored.
void PLHouseProblemRepairSiftViewController::storeFloorTree(PLFloorTree& tree,
                                                            const os::Value& result) {
  if (!result.is_object()) return;
  // Buildings are tested by the list itself and the other three by their flags. The stored list is
  // led by the 全部 entry and converted to models, while units, floors and rooms stay raw values.
  if (result.contains("buildingList") && tree.content.buildingList.empty()) {
    tree.content.buildingList =
        PLFloorModel::fromArray(repairSiftWithAllEntry("buildingName", result["buildingList"]));
    tree.hasBuildings = true;
  }
  if (result.contains("unitList") && !tree.hasUnits) {
    tree.content.unitList = repairSiftWithAllEntry("unit", result["unitList"]);
    tree.hasUnits = true;
  }
  if (result.contains("floorList") && !tree.hasFloors) {
    tree.content.floorList = repairSiftWithAllEntry("floor", result["floorList"]);
    tree.hasFloors = true;
  }
  if (result.contains("roomList") && !tree.hasRooms) {
    // Rooms get no 全部 entry. A value that is no array is stored as an empty one and still counts
    // as received.
    tree.content.roomList = result["roomList"].is_array() ? result["roomList"] : os::Value::array();
    tree.hasRooms = true;
  }
}
