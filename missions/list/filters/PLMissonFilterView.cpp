/*
 * Shows one of three contents, picked by fliterTag_: a sort list, a grid of option buttons or the
 * combined filter table. make() attaches the panel and builds the content; showWithRequestModel()
 * then supplies the body, whose values showCurrentChoice() turns into marked options. A choice is
 * written back as a sort field or comma-joined codes, and sureBlock_ receives the body with the
 * filter's tag, or with 0 after a tap on the shade. The sort list and the grid report their height
 * through a callback that asks for a new layout.
 */
#include "missions/list/filters/PLMissonFilterView.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/filters/FilterTexts.h"
#include "missions/list/records/PLMissionListModel.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLDropDownHost.h"

namespace {

// The one table between status labels and codes, both ways, whatever list the label came from:
// the to-do statuses, then the done ones.
constexpr PLMissionCode kStatuses[] = {
    {"RZ09", "待受理"},     {"RZ10", "待回复"},
    {"RZ20", "待派单"},     {"RZ21", "待报价"},
    {"RZ23", "报价审批中"}, {"RZ22", "工长待派单"},
    {"RZ30", "实施中"},     {"RZ90", "维修完成"},
    {"RZ32", "待验收"},     {kPLMissionSetAsideStatus, "暂不处理"},
    {"RZ40", "已完成"},     {"RZ50", "已评价"},
    {"RZ60", "非正常关闭"},
};
// The constructor splits kStatuses here: the first ten entries are offered on the to-do page and
// the last three on the done page. A new to-do status goes before the split and raises this count.
constexpr size_t kToDoStatusCount = 10;

// The type options after U, in the order of their place in the type list; a counted label
// contains its plain label.
constexpr PLMissionCode kTypes[] = {
    {"RL13", "维修"}, {"RL12", "投诉"}, {"RL11", "咨询"}, {"RL15", "服务请求"}};

constexpr const char* kServiceRequestCompany = "010313";

// find() reports an empty part at position 0, so that case is ruled out first.
bool contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

// Without a user the answer is no, and a missing company code becomes an empty text that cannot
// match. The test is for a substring, so a longer code containing the constant counts too.
bool companyTakesServiceRequests() {
  auto user = PLSingleton::shareInstance().user();
  return user && contains(user->companyCode().value_or(""), kServiceRequestCompany);
}

// The constructor offers this text as option 0, chosenLabels() marks it and touchAction() searches
// for it, so all of them have to take it from here.
std::string unlimited() {
  return PLLocalizedText("pl_common_Unlimited");
}

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

}  // namespace

std::shared_ptr<PLMissonFilterView> PLMissonFilterView::make(ui::Point point, bool isTodo,
                                                             uint64_t filterType, bool openGrad,
                                                             SureBlock sureButtonAction) {
  OS_ASSERT_MAIN_THREAD();
  auto panel = std::make_shared<PLMissonFilterView>(point, isTodo, filterType, openGrad,
                                                    std::move(sureButtonAction));
  // attach() hands over the panel itself and buildContent() takes weak references to it, so both
  // wait until the shared_ptr exists.
  panel->attach();
  panel->buildContent();
  return panel;
}

PLMissonFilterView::PLMissonFilterView(ui::Point point, bool isTodo, uint64_t filterType,
                                       bool openGrad, SureBlock sureButtonAction)
    : toPoint_(point),
      isTodo_(isTodo),
      fliterTag_(filterType),
      isOpenGrad_(openGrad),
      sureBlock_(std::move(sureButtonAction)) {
  setBackgroundColor(ui::Color::clear());
  const std::string u = unlimited();
  std::vector<std::string> sorts;
  // The unlimited option takes index 0, so entry i of kTypes is option i + 1; chosenLabels()
  // counts on this.
  std::vector<std::string> types{u};
  std::vector<std::string> statuses{u};
  if (isTodo_) {
    // The first two texts have to equal what chosenSortTitle() puts together, or the list finds no
    // row to mark.
    sorts = {"创建时间降序", "创建时间升序",
             PLLocalizedText("pl_mission_list_timeType_convenientTime_des"),
             PLLocalizedText("pl_mission_list_timeType_convenientTime_asc"),
             PLLocalizedText("pl_mission_list_houseNumber_ascending")};
    for (const auto& type : kTypes) types.push_back(type.label);
    for (size_t i = 0; i < kToDoStatusCount; ++i) statuses.push_back(kStatuses[i].label);
  } else {
    sorts = {"完成时间降序", "完成时间升序"};
    for (size_t i = 0; i < 3; ++i) types.push_back(kTypes[i].label);
    // This type is the last one, so leaving it out moves no other index.
    if (companyTakesServiceRequests()) types.push_back(kTypes[3].label);
    for (size_t i = kToDoStatusCount; i < std::size(kStatuses); ++i)
      statuses.push_back(kStatuses[i].label);
  }
  // The keys stand for sort orders, types and statuses. Later reads use at(), which throws on a
  // missing key, so all three are filled whatever the filter.
  totalSource_ = {{"1101", sorts}, {"1102", types}, {"1103", statuses}};
}

PLMissonFilterView::~PLMissonFilterView() = default;

// ---- building the view ----

void PLMissonFilterView::attach() {
  PLAttachDropDown(self<PLMissonFilterView>(), toPoint_);
}

void PLMissonFilterView::buildContent() {
  shadeView_ = std::make_shared<ui::View>();
  shadeView_->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  // The handlers hold the panel weakly: it owns the views that keep them, and a strong reference
  // would close a cycle and keep it alive.
  shadeView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [weak = weakSelf<PLMissonFilterView>()](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->touchShade();
      }));
  addSubview(shadeView_);

  const double width = screenWidth();
  // The sort list returns without buttons because a tap on a row already reports the choice. An
  // unknown tag leaves the shade alone.
  switch (fliterTag_) {
    case kSortTag:
      simpleTableView_ = PLMissionPopTableView::make();
      simpleTableView_->setSelectedRow(
          [weak = weakSelf<PLMissonFilterView>()](const std::string& option) {
            if (auto self = weak.lock()) self->choose(option);
          });
      addSubview(simpleTableView_);
      return;
    case kTypeTag:
    case kStatusTag: {
      auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
      layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
      layout->sectionInset = {25, 15, 25, 15};
      layout->headerReferenceSize = {width, 0.1};
      layout->footerReferenceSize = {width, 0.1};
      collectionView_ = std::make_shared<PLMissionButtonsCollectionView>(ui::Rect(), layout);
      addSubview(collectionView_);
      break;
    }
    case kComplexTag:
      complexTableView_ = PLMultipleFilterTableView::make(
          {0, 0, bounds().width(), std::max(0.0, bounds().height() - kButtonHeight)},
          ui::TableViewStyle::Plain, isOpenGrad_);
      // This table gets no height callback, so the room above the buttons, at least 0, is taken as
      // its height from the start.
      contentHeight_ = complexTableView_->frame().height();
      addSubview(complexTableView_);
      break;
    default:
      return;
  }
  buildButtons();
}

void PLMissonFilterView::buildButtons() {
  sepLine_ = std::make_shared<ui::View>();
  sepLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  addSubview(sepLine_);

  const double half = screenWidth() / 2;
  const auto makeButton = [half](const std::string& title, const char* image, const char* titleHex,
                                 const char* backgroundHex) {
    return PLShadowButton::filterButton({0, 0, half, kButtonHeight}, title, image,
                                        PLColorFromHex(titleHex), PLColorFromHex(backgroundHex));
  };
  resetButton_ =
      makeButton(PLLocalizedText("pl_common_reset"), "house_reset", PLMainGreenHex, PLWhiteHex);
  resetButton_->addAction(
      [weak = weakSelf<PLMissonFilterView>()](ui::Control&) {
        if (auto self = weak.lock()) self->touchReset();
      },
      ui::TouchUpInside);
  confirmButton_ = makeButton(PLLocalizedText("pl_home_house_information_sift_sure"),
                              "online_confirmwhite", PLWhiteHex, PLMainGreenHex);
  confirmButton_->addAction(
      [weak = weakSelf<PLMissonFilterView>()](ui::Control&) {
        if (auto self = weak.lock()) self->touchAction();
      },
      ui::TouchUpInside);
  addSubview(resetButton_);
  addSubview(confirmButton_);
}

void PLMissonFilterView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect area = bounds();
  shadeView_->setFrame(area);
  // buildContent() creates at most one of the three; with an unknown tag the last one is null as
  // well, hence the test below.
  ui::View* content = simpleTableView_  ? static_cast<ui::View*>(simpleTableView_.get())
                      : collectionView_ ? static_cast<ui::View*>(collectionView_.get())
                                        : static_cast<ui::View*>(complexTableView_.get());
  if (content) content->setFrame({0, 0, area.width(), contentHeight_});
  // buildButtons() makes the line and both buttons together, so a missing line means there are no
  // buttons to place.
  if (!sepLine_) return;
  // With a content height of 240 the line lies at 240 and the buttons start at 240.5.
  sepLine_->setFrame({0, contentHeight_, area.width(), 0.5});
  const double half = screenWidth() / 2;
  resetButton_->setFrame({0, contentHeight_ + 0.5, half, kButtonHeight});
  confirmButton_->setFrame({half, contentHeight_ + 0.5, half, kButtonHeight});
}

// ---- showing the choice ----

void PLMissonFilterView::sendVCForComplexSubViewToPush(
    const std::shared_ptr<ui::ViewController>& vc,
    const std::shared_ptr<PLMissionListFilterResultModel>& result) {
  OS_ASSERT_MAIN_THREAD();
  if (complexTableView_) {
    complexTableView_->setVc(vc);
    complexTableView_->setResult(result);
  }
  // The counted labels replace the plain ones in totalSource_ without redrawing the grid, so they
  // appear at the next showCurrentChoice(); call this before showWithRequestModel().
  if (fliterTag_ != kTypeTag || comingPlace_ != 1) return;
  // Reads the count that the member pointer names; a missing result counts as 0, which gives
  // labels such as 维修(0).
  const auto count = [&result](std::int64_t PLMissionListFilterResultModel::*field) {
    return result ? (*result).*field : 0;
  };
  // Keeps the order of kTypes after the unlimited option, since chosenLabels() picks these labels
  // by index.
  std::vector<std::string> types{
      unlimited(), os::format("维修(%zd)", count(&PLMissionListFilterResultModel::repairCount)),
      os::format("投诉(%zd)", count(&PLMissionListFilterResultModel::complainCount)),
      os::format("咨询(%zd)", count(&PLMissionListFilterResultModel::askCount))};
  if (companyTakesServiceRequests())
    types.push_back(
        os::format("服务请求(%zd)", count(&PLMissionListFilterResultModel::serviceRequestCount)));
  totalSource_["1102"] = std::move(types);
}

void PLMissonFilterView::showWithRequestModel(Body requestModel, int64_t horizontalNumber) {
  OS_ASSERT_MAIN_THREAD();
  // The body is kept, not cloned: choose() and touchAction() write into this same object. A null
  // one is replaced, so there is something to write to.
  backModel_ = std::move(requestModel);
  if (!backModel_) backModel_ = std::make_shared<PLHaveDoneListRequestModel>();
  columnNumber_ = horizontalNumber;
  showCurrentChoice();
}

void PLMissonFilterView::setDataSourceFillArrary(std::vector<std::string> statuses) {
  OS_ASSERT_MAIN_THREAD();
  // Holds until showWithRequestModel() sets another column count; the replaced statuses stay.
  columnNumber_ = 4;
  dataSourceFillArrary_ = statuses;
  totalSource_["1103"] = std::move(statuses);
  if (!backModel_) backModel_ = std::make_shared<PLHaveDoneListRequestModel>();
  showCurrentChoice();
}

std::string PLMissonFilterView::chosenSortTitle() const {
  // Needs a body, which showCurrentChoice() checks before it calls.
  const auto& body = *backModel_;
  // "acs" is the spelling choose() writes, so both places have to agree; any other value reads as
  // descending.
  const bool ascending = body.sortOrder == "acs";
  if (body.orderByField == "convenientManageTime")
    return PLLocalizedText(ascending ? "pl_mission_list_timeType_convenientTime_asc"
                                     : "pl_mission_list_timeType_convenientTime_des");
  // The sort list offers this field in one direction, so the order is not looked at.
  if (body.orderByField == "roomNo")
    return PLLocalizedText("pl_mission_list_houseNumber_ascending");
  const std::string prefix =
      isTodo_ ? "创建时间" : PLLocalizedText("pl_mission_list_timeType_finishedTime");
  return prefix + PLLocalizedText(ascending ? "pl_common_ascending" : "pl_common_descending");
}

std::vector<std::string> PLMissonFilterView::chosenLabels() const {
  const bool types = fliterTag_ == kTypeTag;
  const auto& codes = types ? backModel_->orderTypeCodeStr : backModel_->orderStatusCodeStr;
  // After a reset the unlimited option is marked although the body still holds its codes; they
  // change when touchAction() writes.
  if (isRestClicked_ || !codes || codes->empty()) return {unlimited()};
  const auto& options = totalSource_.at(types ? "1102" : "1103");
  std::vector<std::string> labels;
  for (const auto& code : FilterTexts::split(*codes)) {
    if (types) {
      // RL12 is entry 1 of kTypes and so gives options[2], with its count if it has one. The bound
      // drops RL15 when the list ends before it, and an unknown code gives no label.
      for (size_t i = 0; i < std::size(kTypes); ++i)
        if (code == kTypes[i].code && i + 1 < options.size()) labels.push_back(options[i + 1]);
    } else {
      // Statuses take their label from the table, not from the options, so a list set by
      // setDataSourceFillArrary() gets its marks as long as it uses the same texts.
      for (const auto& status : kStatuses)
        if (code == status.code) labels.push_back(status.label);
    }
  }
  return labels;
}

void PLMissonFilterView::showCurrentChoice() {
  if (!backModel_) return;
  const auto weak = weakSelf<PLMissonFilterView>();
  // The line and the buttons sit below the content, so a new height needs a new layout pass.
  const auto takeHeight = [weak](double height) {
    if (auto self = weak.lock()) {
      self->contentHeight_ = height;
      self->setNeedsLayout();
    }
  };
  if (simpleTableView_) {
    simpleTableView_->showTableWithData(totalSource_.at("1101"), chosenSortTitle(), 48, 500,
                                        takeHeight);
  } else if (collectionView_) {
    // Cells are 105 points wide for statuses or when comingPlace_ is 1, otherwise 80; on screens
    // narrower than 375 they shrink to 92 or 67.
    double itemWidth = comingPlace_ == 1 || fliterTag_ == kStatusTag ? 105 : 80;
    if (screenWidth() < 375) itemWidth -= 13;
    collectionView_->setMarginsRL(15, 32, itemWidth, 10, columnNumber_, 500,
                                  totalSource_.at(fliterTag_ == kTypeTag ? "1102" : "1103"),
                                  chosenLabels(), takeHeight);
  } else if (complexTableView_) {
    complexTableView_->showTableWithData(backModel_, isRestClicked_);
  }
  // A reset counts for one display: the flag is cleared after it has been read, so the next
  // display follows the body again.
  isRestClicked_ = false;
}

// ---- reactions ----

void PLMissonFilterView::choose(const std::string& sortOption) {
  OS_ASSERT_MAIN_THREAD();
  if (!backModel_) return;
  // Starts with the page's own time field, which stays unless the text is one of the convenient
  // time or house number options.
  std::string field = isTodo_ ? "createdTime" : "finishedTime";
  if (sortOption == PLLocalizedText("pl_mission_list_timeType_convenientTime_des") ||
      sortOption == PLLocalizedText("pl_mission_list_timeType_convenientTime_asc"))
    field = "convenientManageTime";
  else if (sortOption == PLLocalizedText("pl_mission_list_houseNumber_ascending"))
    field = "roomNo";
  backModel_->orderByField = field;
  // A text without the descending word counts as ascending.
  backModel_->sortOrder =
      contains(sortOption, PLLocalizedText("pl_common_descending")) ? "desc" : "acs";
  if (sureBlock_) sureBlock_(backModel_, kSortTag);
}

void PLMissonFilterView::touchReset() {
  OS_ASSERT_MAIN_THREAD();
  // Set before the redraw, which reads it. sureBlock_ is not called, so the owner hears of the
  // reset when the confirm button is tapped.
  isRestClicked_ = true;
  showCurrentChoice();
}

void PLMissonFilterView::touchAction() {
  OS_ASSERT_MAIN_THREAD();
  if (!backModel_) return;
  if (collectionView_) {
    const auto& chosen = collectionView_->currentArray();
    // Stays empty when the unlimited option is among the chosen labels, which clears the field.
    // Otherwise the codes are joined, such as "RL13,RL11"; with nothing chosen the result is "",
    // which chosenLabels() also reads as unlimited.
    std::optional<std::string> codes;
    if (std::find(chosen.begin(), chosen.end(), unlimited()) == chosen.end()) {
      std::vector<std::string> chosenCodes;
      for (const auto& label : chosen) {
        const char* code = nullptr;
        if (fliterTag_ == kTypeTag) {
          // Looks for the plain label inside the chosen one, because that may carry a count: 投诉(2)
          // contains 投诉 and gives RL12.
          for (const auto& type : kTypes)
            if (contains(label, type.label)) {
              code = type.code;
              break;
            }
        } else {
          // Status labels carry no count, so they have to match exactly.
          for (const auto& status : kStatuses)
            if (label == status.label) code = status.code;
        }
        // A label found in neither table is left out of the codes.
        if (code) chosenCodes.push_back(code);
      }
      codes = FilterTexts::join(chosenCodes);
    }
    (fliterTag_ == kTypeTag ? backModel_->orderTypeCodeStr : backModel_->orderStatusCodeStr) =
        codes;
  } else if (complexTableView_) {
    // The combined table supplies the whole body, which takes the place of the one held here.
    backModel_ = complexTableView_->getMultipleFilteredModel();
  }
  if (sureBlock_) sureBlock_(backModel_, fliterTag_);
}

void PLMissonFilterView::touchShade() {
  OS_ASSERT_MAIN_THREAD();
  // Nothing is written first, so marks changed in the grid but not confirmed stay out of the body.
  // The body is null if none has been shown yet.
  if (sureBlock_) sureBlock_(backModel_, 0);
}
