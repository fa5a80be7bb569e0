/*
 * Runs a form that edits the tag values of one or more customers, one customer at a time. A fixed
 * list of row specs is filtered by the current values into rows_, from which the table builds its
 * cells; cell blocks write back through setTagValue into the current customer's record. A change
 * that shows or hides rows must call setupTitleList and then reload the table. Two requests fill
 * the tag definitions and the records, and submitting sends what the handle reports as changed.
 * Nearly everything depends on selectedInt_, which indexes the customers, their records and their
 * chosen addresses alike.
 */
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "customers/info_file/PLSelectContentPickView.h"
#include "customers/info_file/address/PLAddressSelectionPopView.h"
#include "customers/info_file/cells/PLNothingTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFBigTagMapSelectorTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFSwitcherLikedTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFTagsTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFTextViewTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "customers/info_file/form/PLUpDateCIFSelectCustomerView.h"
#include "customers/info_file/records/PLSetObjTagsExtendDataModel.h"
#include "customers/info_file/records/PLUpdateCIFCustomerInfoRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFSetObjTagsRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFTagInfoRequestModel.h"
#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLMissionProcessReportUpdateCIFViewController>
    PLMissionProcessReportUpdateCIFViewControllerRegistration(
        "PLMissionProcessReportUpdateCIFViewController");

using CIFForm = PLMissionProcessReportUpdateCIFViewController;
using CIFKind = CIFForm::RowKind;
using CIFTag = UpdateCIFEnum;

// Each identifier is registered with a cell class in setupSubViews and dequeued in
// cellForRowAtIndexPath, which casts the cell to that class. Change a pairing in both places.
constexpr const char* kCIFSelectID = "Select";
constexpr const char* kCIFTextViewID = "TextView";
constexpr const char* kCIFSwitcherID = "SwitcherLiked";
constexpr const char* kCIFMarksID = "BigTagMapSelector";
constexpr const char* kCIFTagsID = "Tags";
constexpr const char* kCIFNothingID = "nothing";

constexpr double kCIFSpacerHeight = 10;
// The height of a tags row without chips when its title is 20 high: 12 + 20 + 12 + 0.5. It follows
// the constants of the tags cell and must be changed with them.
constexpr double kCIFFoldedHeight = 44.5;
constexpr double kCIFEstimatedRowHeight = 56;
// Must equal the number of FoldedTags rows in cifRowSpecs; the fold states and heights are indexed
// by position among them.
constexpr size_t kCIFPreferenceCount = 4;
constexpr double kCIFMenuHeight = 40;
constexpr double kCIFSubmitHeight = 56;
constexpr double kCIFLoadDelay = 0.1;
constexpr double kCIFTitleArrowWidth = 9;
constexpr double kCIFTitleArrowHeight = 6.5;
constexpr double kCIFTitleArrowGap = 5;
constexpr double kCIFTitleHeight = 44;

// The order is the order of the parts in the table and of the names in the menu. The values index
// arrays, so PartCount has to stay last.
enum CIFPart : size_t { Basic, Work, Assets, Family, Character, Preferences, PartCount };

// A row of the form and when it shows: a row with a `dependsOn` tag is left out while that tag's
// value is one of `hiddenWhen` ("" standing for no value).
struct CIFRowSpec {
  CIFPart part;
  const char* title;
  CIFKind kind;
  // The first tag is the one a cell reads and writes. An address carries four, from country down
  // to area, and a spacer has none.
  std::vector<CIFTag> tags;
  std::optional<CIFTag> dependsOn = std::nullopt;
  std::vector<std::string> hiddenWhen = {};
  // Used by switcher rows alone. The left text is also compared with the stored value, so it must
  // be spelled exactly as the value is.
  const char* left = "";
  const char* right = "";
};

// Built once, on first use, and read in order within each part. Positions matter in places:
// selectRowTapped expects the home address as the first row and the work address as the fifth row
// of Work, so a row inserted before either needs a change there. A row with a condition needs the
// tag it depends on to be one whose change rebuilds the rows.
const std::vector<CIFRowSpec>& cifRowSpecs() {
  static const std::vector<CIFRowSpec> specs = {
      {Basic,
       "现居住地",
       CIFKind::Address,
       {CIFTag::Current_Countrycase, CIFTag::Current_Provincecase, CIFTag::Current_Citycase,
        CIFTag::Current_Areacase}},
      {Basic, "现居住小区", CIFKind::TextView, {CIFTag::Current_Adresscase}},
      {Basic, "民族", CIFKind::Select, {CIFTag::Nationcase}},
      {Basic, "学历", CIFKind::Select, {CIFTag::Schoolingcase}},
      {Basic, "星座", CIFKind::ReadOnly, {CIFTag::Constellationcase}},
      {Basic, "", CIFKind::Spacer, {}},
      {Basic,
       "",
       CIFKind::Marks,
       {CIFTag::IsOldCustomercase, CIFTag::IsSameJobcase, CIFTag::IsOpinionLeadercase}},
      {Basic, "", CIFKind::Spacer, {}},

      {Work, "职业", CIFKind::Select, {CIFTag::Jobcase}},
      {Work, "从事行业", CIFKind::Select, {CIFTag::Industrycase}},
      {Work, "企业类型", CIFKind::Select, {CIFTag::Company_Typecase}},
      {Work, "工作单位名称", CIFKind::TextView, {CIFTag::Companycase}},
      {Work,
       "工作地",
       CIFKind::Address,
       {CIFTag::Workplace_Countrycase, CIFTag::Workplace_Provincecase, CIFTag::Workplace_Citycase,
        CIFTag::Workplace_Areacase}},
      {Work, "工作详细地址", CIFKind::TextView, {CIFTag::Workplace_Adresscase}},
      {Work, "", CIFKind::Spacer, {}},

      {Assets, "名下车辆数", CIFKind::Select, {CIFTag::VehicleNumbercase}},
      {Assets,
       "名下车辆档次",
       CIFKind::Select,
       {CIFTag::VehicleGradecase},
       CIFTag::VehicleNumbercase,
       {"", "无车"}},
      {Assets, "", CIFKind::Spacer, {}},

      {Family, "家庭结构", CIFKind::Select, {CIFTag::FamilyStructurecase}},
      {Family, "婚姻状况", CIFKind::Select, {CIFTag::MaritalStatuscase}},
      {Family,
       "配偶职业",
       CIFKind::Select,
       {CIFTag::SpouseJobcase},
       CIFTag::MaritalStatuscase,
       {"", "未婚", "离异", "丧偶"}},
      {Family,
       "家庭老人情况",
       CIFKind::Switcher,
       {CIFTag::ThereTheOldcase},
       std::nullopt,
       {},
       "有老人",
       "无老人"},
      {Family,
       "老人身体状况",
       CIFKind::Switcher,
       {CIFTag::TheOldHealthcase},
       CIFTag::ThereTheOldcase,
       {"", "无老人"},
       "健朗",
       "需照顾"},
      {Family,
       "家庭保姆情况",
       CIFKind::Switcher,
       {CIFTag::ThereNannycase},
       std::nullopt,
       {},
       "有保姆",
       "无保姆"},
      {Family, "子女数", CIFKind::Select, {CIFTag::ChildrenNumbercase}},
      {Family,
       "子女教育阶段",
       CIFKind::Select,
       {CIFTag::ChildEducationStagecase},
       CIFTag::ChildrenNumbercase,
       {"", "无小孩"}},
      {Family, "家有宠物情况", CIFKind::Select, {CIFTag::TherePetscase}},
      {Family,
       "宠物类型",
       CIFKind::Select,
       {CIFTag::PetTypecase},
       CIFTag::TherePetscase,
       {"", "没有养宠物"}},
      {Family, "家庭决策者", CIFKind::Select, {CIFTag::FamilyPolicyMakercase}},
      {Family, "家庭月收入", CIFKind::Select, {CIFTag::FamilyMonthlyIncomecase}},
      {Family, "家庭年收入", CIFKind::Select, {CIFTag::FamilyAnnualIncomecase}},
      {Family, "", CIFKind::Spacer, {}},

      {Character, "性格特征", CIFKind::Tags, {CIFTag::Charactercase}},
      {Character, "", CIFKind::Spacer, {}},

      {Preferences, "娱乐休闲", CIFKind::FoldedTags, {CIFTag::Entertainmentcase}},
      {Preferences, "运动偏好", CIFKind::FoldedTags, {CIFTag::Sportscase}},
      {Preferences, "教育培训", CIFKind::FoldedTags, {CIFTag::Educationcase}},
      {Preferences, "兴趣爱好", CIFKind::FoldedTags, {CIFTag::Hobbycase}},
      {Preferences, "", CIFKind::LastSpacer, {}},
  };
  return specs;
}

// A picked value that empties another tag: the tag, the values that do, the tag emptied.
struct CIFDependent {
  CIFTag tag;
  std::vector<std::string> clearingValues;
  CIFTag dependent;
};

// The clearing words repeat those in the hiddenWhen lists of cifRowSpecs and must change with
// them: there they hide the dependent row, here they empty its value so that it is not kept for a
// row nobody sees. The elders' health depends on a switcher, not a picker, and is handled in
// switcherChose.
const std::array<CIFDependent, 4>& cifPickerDependents() {
  static const std::array<CIFDependent, 4> dependents = {{
      {CIFTag::MaritalStatuscase, {"未婚", "离异", "丧偶"}, CIFTag::SpouseJobcase},
      {CIFTag::ChildrenNumbercase, {"无小孩"}, CIFTag::ChildEducationStagecase},
      {CIFTag::TherePetscase, {"没有养宠物"}, CIFTag::PetTypecase},
      {CIFTag::VehicleNumbercase, {"无车"}, CIFTag::VehicleGradecase},
  }};
  return dependents;
}

// The marks by the position of their button: tag, value on, value off, toast on selecting.
struct CIFMark {
  CIFTag tag;
  const char* on;
  const char* off;
  const char* toast;
};

// markTapped indexes this array with the position the cell reports, so the order must match the
// buttons. The "on" texts are also what cellForRowAtIndexPath compares with to light them.
constexpr std::array<CIFMark, 3> kCIFMarks = {{
    {CIFTag::IsOldCustomercase, "关系户", "非关系户", "‘关系户’ 已选中"},
    {CIFTag::IsSameJobcase, "同行", "非同行", "同行’ 已选中"},
    {CIFTag::IsOpinionLeadercase, "意见领袖", "非意见领袖", "‘意见领袖’ 已选中"},
}};

bool cifContains(const std::vector<std::string>& list, const std::string& text) {
  for (const auto& entry : list)
    if (entry == text) return true;
  return false;
}

// Reverses cifJoin with ",": "a,b" gives two entries and "a,,b" gives three, the middle one empty.
std::vector<std::string> cifSplit(const std::string& text) {
  std::vector<std::string> out;
  // Without this an empty value would yield one empty entry, that is, a choice of one nameless
  // tag.
  if (text.empty()) return out;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    out.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

std::string cifJoin(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// A null entry, or one without a code, does not count as "no choice".
bool isNoChoice(const std::shared_ptr<PLAddressModel>& entry) {
  return entry && entry->code == std::string(PLCIFNoChoiceCode);
}

}  // namespace

PLMissionProcessReportUpdateCIFViewController::PLMissionProcessReportUpdateCIFViewController() =
    default;
PLMissionProcessReportUpdateCIFViewController::~PLMissionProcessReportUpdateCIFViewController() =
    default;

// ---- state ----

std::shared_ptr<PLDownCIFCustomerInfoModel>
PLMissionProcessReportUpdateCIFViewController::currentRecord() const {
  // The record is the edited copy, found by position, so the records must stand in the order of
  // the customers; pairRecordsWithCustomers sees to that. Null means there is no record at that
  // position, and callers then treat the form as empty.
  const auto& records = handel_->customerLastInfos();
  if (selectedInt_ < 0 || static_cast<size_t>(selectedInt_) >= records.size()) return nullptr;
  return records[static_cast<size_t>(selectedInt_)];
}

// No record, no entry for the tag and an entry without a value all read as "". The hiddenWhen
// lists count on this when they name "".
std::string PLMissionProcessReportUpdateCIFViewController::tagValue(UpdateCIFEnum tag) const {
  const auto record = currentRecord();
  if (!record) return {};
  const std::string id = tagIdText(tag);
  for (const auto& entry : record->tagData)
    if (entry && entry->tagId == id) return entry->tagValue.value_or("");
  return {};
}

// Changes the shared entry in place, so the handle's record sees the edit without being set again.
// The search takes the first match, as tagValue does, so a value written here is the one read
// back. Without a record the value is dropped.
void PLMissionProcessReportUpdateCIFViewController::setTagValue(const std::string& value,
                                                                UpdateCIFEnum tag) {
  const auto record = currentRecord();
  if (!record) return;
  const std::string id = tagIdText(tag);
  for (const auto& entry : record->tagData)
    if (entry && entry->tagId == id) {
      entry->tagValue = value;
      return;
    }
  // A tag the record did not have yet is appended, so a field that was never filled in before can
  // still be edited.
  auto added = PLDownCIFInfoModel::model();
  added->tagId = id;
  added->tagValue = value;
  record->tagData.push_back(added);
}

PLMissionProcessReportUpdateCIFViewController::Texts
PLMissionProcessReportUpdateCIFViewController::tagOptions(UpdateCIFEnum tag) const {
  const std::string id = tagIdText(tag);
  const std::vector<std::shared_ptr<PLCIFInfosModel>>* candidates = nullptr;
  // The loop does not stop at a match, so with two definitions of one tag the last one counts. A
  // tag without a definition has no options, and its row then shows an empty picker or grid.
  for (const auto& definition : handel_->totalDataArray())
    if (definition && definition->tagId == id) candidates = &definition->tagValues;
  Texts out;
  if (!candidates) return out;
  for (const auto& value : *candidates)
    if (value) out.push_back(value->tagValue);
  return out;
}

// ---- building the view ----

void PLMissionProcessReportUpdateCIFViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(
      "关闭", ui::BarButtonItemStyle::Done, [weak](ui::BarButtonItem&) {
        if (auto form = weak.lock()) form->backViewController();
      }));
  // Nothing below is built in this case, which is why other methods test tableView_ before using
  // it.
  if (customers_.empty()) {
    PLToast::shareInstance().showMessage("业主为空");
    return;
  }
  selectedCustomer_ = customers_.front();
  selectedInt_ = 0;
  // One slot per customer, so an address chosen for one does not show up under another after a
  // switch.
  addressCunrrentModles_.assign(customers_.size(), {});
  addressWorkModles_.assign(customers_.size(), {});
  setupNavTitleView();
  // Fills the rows before the table exists, since the table asks for their count as soon as it
  // loads. With no values yet the dependent rows stay out, which gives 34 rows.
  setupTitleList();
  // The delayed loading keeps the form until it has run.
  auto keep = self<PLMissionProcessReportUpdateCIFViewController>();
  os::MainQueue::after(kCIFLoadDelay, [keep] { keep->loadCustomerInfos(); });
  setupSubViews();
}

void PLMissionProcessReportUpdateCIFViewController::viewWillAppear(bool animated) {
  PLScreenshotBlockViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLMissionProcessReportUpdateCIFViewController::setupNavTitleView() {
  navTitleView_ = std::make_shared<ui::View>();
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  navTitleView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto form = weak.lock()) form->anotherPerson();
      }));
  // One customer has nobody to switch to.
  navTitleView_->setUserInteractionEnabled(customers_.size() > 1);
  navTitleLabel_ = std::make_shared<ui::Label>();
  navTitleLabel_->setTextAlignment(ui::TextAlignment::Center);
  navTitleLabel_->setFont(PLFont(PLFontNameType::semibold, 20));
  navTitleLabel_->setTextColor(ui::Color::black());
  std::string title = "无";
  if (selectedCustomer_ && selectedCustomer_->ownerName)
    title = PLStringOrDefault(PLString::nameOrPhoneEncryption(*selectedCustomer_->ownerName), "无");
  navTitleLabel_->setText(title);
  navTitleView_->addSubview(navTitleLabel_);
  navTitleArrowImg_ = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
  navTitleArrowImg_->setHidden(customers_.size() <= 1);
  navTitleView_->addSubview(navTitleArrowImg_);
  // Sized before it is handed to the bar, so the title arrives with a frame.
  layoutNavTitle();
  navigationItem().setTitleView(navTitleView_);
}

// Works out the frame from the label's text and whether the arrow shows, so it must run again
// after each change of the text. A label 80 wide with the arrow gives 80 + 5 + 9 = 94, with the
// arrow at x 85 and y (44 - 6.5) / 2 = 18.75. Without the arrow the width is the label's own.
void PLMissionProcessReportUpdateCIFViewController::layoutNavTitle() {
  if (!navTitleView_) return;
  const bool arrow = !navTitleArrowImg_->isHidden();
  const double arrowWidth = arrow ? kCIFTitleArrowWidth : 0;
  const double gap = arrow ? kCIFTitleArrowGap : 0;
  const double labelWidth = navTitleLabel_->intrinsicContentSize().width;
  const double width = labelWidth + gap + arrowWidth;
  // Once in the bar the title keeps its centre, and the bar lays it out again for its new width:
  // at x 0 it would cover "关闭" and take its taps.
  if (auto* bar = navTitleView_->superview()) {
    const ui::Point centre = navTitleView_->center();
    navTitleView_->setFrame(
        ui::Rect(centre.x - width / 2, centre.y - kCIFTitleHeight / 2, width, kCIFTitleHeight));
    bar->setNeedsLayout();
  } else {
    navTitleView_->setFrame(ui::Rect(0, 0, width, kCIFTitleHeight));
  }
  navTitleLabel_->setFrame(ui::Rect(0, 0, labelWidth, kCIFTitleHeight));
  const double arrowHeight = arrow ? kCIFTitleArrowHeight : 0;
  navTitleArrowImg_->setFrame(
      ui::Rect(width - arrowWidth, (kCIFTitleHeight - arrowHeight) / 2, arrowWidth, arrowHeight));
}

void PLMissionProcessReportUpdateCIFViewController::setupSubViews() {
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  menuView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, PLScreenWidth(), kCIFMenuHeight));
  // Six widths for six names, in the order of CIFPart. The callback's tag counts from 1; menuChose
  // turns it into a part.
  menuView_->setItemLeftMargin(
      9, 3, std::vector<double>(6, 44), {"基础", "职业", "资产", "家庭", "性格", "偏好"}, "#B4B4B4",
      "#000000", PLFont(PLFontNameType::semibold, 16), 0, [weak](int64_t tag) {
        if (auto form = weak.lock()) form->menuChose(tag);
      });
  menuView_->setLineBottomMargin(0.5, 16, 3, "#4BC4A0");
  menuView_->addBottomLineMarginLeft(0, 0, 0.5, "#F0F0F0");
  plView()->addSubview(menuView_);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#F7F7F7"));
  tableView_->setEstimatedRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerClass<PLUpdateCIFToSelectTableViewCell>(kCIFSelectID);
  tableView_->registerClass<PLUpdateCIFTextViewTableViewCell>(kCIFTextViewID);
  tableView_->registerClass<PLUpdateCIFSwitcherLikedTableViewCell>(kCIFSwitcherID);
  tableView_->registerClass<PLUpdateCIFBigTagMapSelectorTableViewCell>(kCIFMarksID);
  tableView_->registerClass<PLUpdateCIFTagsTableViewCell>(kCIFTagsID);
  tableView_->registerClass<PLNothingTableViewCell>(kCIFNothingID);
  // Data source and delegate are given as weak references, like the captures in the blocks, so the
  // table does not keep the form alive.
  tableView_->setDataSource(weak);
  tableView_->setDelegate(weak);
  plView()->addSubview(tableView_);

  submitButton_ = std::make_shared<PLShadowButton>();
  submitButton_->setBackgroundColor(ui::Color::whiteColor());
  submitButton_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
  submitButton_->setTitle(submitButtonTitle_, ui::StateNormal);
  submitButton_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateNormal);
  submitButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, 16));
  submitButton_->addAction(
      [weak](ui::Control&) {
        if (auto form = weak.lock()) form->submitReportInfo();
      },
      ui::TouchUpInside);
  plView()->addSubview(submitButton_);
}

void PLMissionProcessReportUpdateCIFViewController::viewDidLayoutSubviews() {
  PLScreenshotBlockViewController::viewDidLayoutSubviews();
  // Layout also happens for a form without customers, which has no subviews to place.
  if (!tableView_) return;
  const ui::Rect area = plView()->bounds();
  menuView_->setFrame(ui::Rect(0, 0, area.width(), kCIFMenuHeight));
  // The table takes what the menu and the submit button leave: an area 600 high gives 600 - 40 -
  // 56 = 504. The limit at 0 keeps a very low area from giving a negative height.
  tableView_->setFrame(ui::Rect(0, kCIFMenuHeight, area.width(),
                                std::max(0.0, area.height() - kCIFMenuHeight - kCIFSubmitHeight)));
  submitButton_->setFrame(
      ui::Rect(0, area.height() - kCIFSubmitHeight, area.width(), kCIFSubmitHeight));
  PLButton::layoutButtonWithEdgeInsetsStyle(*submitButton_, 1, 3);
}

void PLMissionProcessReportUpdateCIFViewController::setupTitleList() {
  std::array<std::vector<Row>, PartCount> parts;
  for (const auto& spec : cifRowSpecs()) {
    // Looks at the value in the record now, so a new value must be stored before this method is
    // called. A vehicle count of "" or "无车" leaves out the vehicle grade; another count brings it
    // in.
    if (spec.dependsOn && cifContains(spec.hiddenWhen, tagValue(*spec.dependsOn))) continue;
    parts[spec.part].push_back({spec.title, spec.kind, spec.tags, spec.left, spec.right});
  }
  const auto& family = parts[Family];
  // Counts from 1 within the family part, so that 0 can mean the row is left out.
  auto familyPosition = [&family](UpdateCIFEnum tag) -> int64_t {
    for (size_t i = 0; i < family.size(); ++i)
      if (!family[i].tags.empty() && family[i].tags.front() == tag)
        return static_cast<int64_t>(i) + 1;
    return 0;
  };
  switcher_family_thereTheOld_ = familyPosition(UpdateCIFEnum::ThereTheOldcase);
  switcher_family_nanny_ = familyPosition(UpdateCIFEnum::ThereNannycase);
  // The elders' health stands just before the nanny row, also while it is left out.
  switcher_family_theOldBody_ = switcher_family_nanny_ - 1;
  isthereTheChild_ = familyPosition(UpdateCIFEnum::ChildEducationStagecase) > 0;
  istherePet_ = familyPosition(UpdateCIFEnum::PetTypecase) > 0;

  rows_.clear();
  titleList_.clear();
  // Each end is the running total of rows up to and including that part, and so also the first row
  // of the next part. With an empty record the ends are 8, 15, 17, 27, 29 and 34; with all
  // dependent rows showing they are 8, 15, 18, 32, 34 and 39.
  std::array<int64_t, PartCount> ends{};
  for (size_t part = 0; part < PartCount; ++part) {
    for (auto& row : parts[part]) {
      titleList_.push_back(row.title);
      rows_.push_back(std::move(row));
    }
    ends[part] = static_cast<int64_t>(rows_.size());
  }
  b_ = ends[Basic];
  bj_ = ends[Work];
  bjm_ = ends[Assets];
  bjmf_ = ends[Family];
  bjmfc_ = ends[Character];
  bjmfch_ = ends[Preferences];
  // The first row of each part, for the menu: 0, 8, 15, 17, 27, 29 with an empty record. Both
  // menuChose and followTable read it, so it must be rebuilt together with the rows.
  numbersArraty_ = {0, b_, bj_, bjm_, bjmf_, bjmfc_};
  hobbyPartHeights_.assign(kCIFPreferenceCount, kCIFFoldedHeight);
}

void PLMissionProcessReportUpdateCIFViewController::setupFirstAddress() {
  // Joins the levels with line breaks and skips empty ones: "A", "B", "", "D" gives "A\nB\nD". An
  // empty first level leaves the text as it was, so the caller has to clear it beforehand.
  auto build = [this](std::string& text, std::initializer_list<UpdateCIFEnum> tags) {
    bool first = true;
    for (auto tag : tags) {
      const std::string value = tagValue(tag);
      if (first) {
        if (!value.empty()) text = value;
        first = false;
      } else if (!value.empty()) {
        text += "\n" + value;
      }
    }
  };
  build(firstCurrentAddress_,
        {UpdateCIFEnum::Current_Countrycase, UpdateCIFEnum::Current_Provincecase,
         UpdateCIFEnum::Current_Citycase, UpdateCIFEnum::Current_Areacase});
  build(firstJobAddress_,
        {UpdateCIFEnum::Workplace_Countrycase, UpdateCIFEnum::Workplace_Provincecase,
         UpdateCIFEnum::Workplace_Citycase, UpdateCIFEnum::Workplace_Areacase});
}

// Shared by the end of loading and by a switch of customer; both change which record is current.
// The rows are rebuilt before the reload, because the table then asks for their new count.
void PLMissionProcessReportUpdateCIFViewController::customerInfosLoaded() {
  OS_ASSERT_MAIN_THREAD();
  // The loaded addresses are built from nothing, so they never carry another load's parts.
  firstCurrentAddress_.clear();
  firstJobAddress_.clear();
  setupTitleList();
  setupFirstAddress();
  if (tableView_) tableView_->reloadData();
}

// A path picked in this session wins over the address that came with the record, which is used
// when the path yields no names. Row 0 is the home address and any other row is taken as the work
// address.
std::string PLMissionProcessReportUpdateCIFViewController::addressText(int64_t row) const {
  const bool home = row == 0;
  const auto& lists = home ? addressCunrrentModles_ : addressWorkModles_;
  Texts names;
  if (selectedInt_ >= 0 && static_cast<size_t>(selectedInt_) < lists.size()) {
    for (const auto& entry : lists[static_cast<size_t>(selectedInt_)]) {
      if (!entry) continue;
      // The "no choice" entry ends the path, so nothing behind it is shown. The abroad heading is
      // skipped instead: the heading followed by X shows just X.
      if (isNoChoice(entry)) break;
      if (entry->name == std::string(PLAddressSelectionAbroadName)) continue;
      names.push_back(entry->name.value_or(""));
    }
  }
  if (!names.empty()) return cifJoin(names, "\n");
  return home ? firstCurrentAddress_ : firstJobAddress_;
}

// ---- the table ----

int64_t PLMissionProcessReportUpdateCIFViewController::numberOfRowsInSection(ui::TableView&,
                                                                             int64_t) {
  // The end of the last part equals the size of rows_, as long as both come from the same run of
  // setupTitleList.
  return bjmfch_;
}

std::optional<double> PLMissionProcessReportUpdateCIFViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  // Leaves the height to the cells, so a row is measured only after cellForRowAtIndexPath has
  // filled it.
  return ui::kTableViewAutomaticDimension;
}

std::optional<double>
PLMissionProcessReportUpdateCIFViewController::estimatedHeightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kCIFEstimatedRowHeight;
}

std::shared_ptr<ui::TableViewCell>
PLMissionProcessReportUpdateCIFViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto at = static_cast<size_t>(indexPath.row);
  // A row outside the list gets an empty cell in place of a read past the end of rows_.
  if (indexPath.row < 0 || at >= rows_.size())
    return tableView.dequeueReusableCellWithIdentifier(kCIFNothingID, indexPath);
  const Row& row = rows_[at];
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  // Spacers have no tags, so this is empty for them; only the kinds that carry tags dereference it
  // below.
  const std::optional<UpdateCIFEnum> tag =
      row.tags.empty() ? std::nullopt : std::optional<UpdateCIFEnum>(row.tags.front());

  switch (row.kind) {
    case RowKind::Select:
    case RowKind::ReadOnly:
    case RowKind::Address: {
      auto cell = std::dynamic_pointer_cast<PLUpdateCIFToSelectTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFSelectID, indexPath));
      cell->setTitle(row.title);
      const bool address = row.kind == RowKind::Address;
      const std::string value = address ? addressText(indexPath.row) : tagValue(*tag);
      const bool readOnly = row.kind == RowKind::ReadOnly;
      cell->setContent(PLStringOrDefault(value, readOnly ? "" : "请选择"));
      cell->setIsArrowHidden(readOnly);
      // Must follow setContent, which picks a colour of its own. Here the test is the value, so a
      // read-only row without one is grey as well.
      cell->contentLabel().setTextColor(PLColorFromHex(value.empty() ? "#C8C8C8" : "#666666"));
      // An address hands over no tag, and selectRowTapped tells it by its row. A read-only row
      // gets a block too, but its hidden arrow stops the tap inside the cell.
      const std::optional<UpdateCIFEnum> handed = address ? std::nullopt : tag;
      cell->setCIFToSelectBlock([weak, indexPath, handed] {
        if (auto form = weak.lock()) form->selectRowTapped(indexPath, handed);
      });
      return cell;
    }
    case RowKind::TextView: {
      auto cell = std::dynamic_pointer_cast<PLUpdateCIFTextViewTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFTextViewID, indexPath));
      cell->setTitle(row.title);
      // Filling the input may report a height at once: no remeasuring from inside the table's
      // own layout.
      cell->setCIFTextViewHeightBlock(nullptr);
      cell->setContent(tagValue(*tag));
      cell->setCIFTextViewHeightBlock([weak] {
        if (auto form = weak.lock()) form->remeasureRows();
      });
      // Copied, because row refers into rows_, which setupTitleList rebuilds while the cell and
      // its block live on.
      const UpdateCIFEnum written = *tag;
      cell->setCIFTextViewResultBlock([weak, written](const std::string& text) {
        if (auto form = weak.lock()) form->setTagValue(text, written);
      });
      return cell;
    }
    case RowKind::Switcher: {
      auto cell = std::dynamic_pointer_cast<PLUpdateCIFSwitcherLikedTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFSwitcherID, indexPath));
      cell->leftTitleLabel().setText(row.title);
      cell->switcherLeftLabel().setText(row.leftText);
      cell->switcherRightLabel().setText(row.rightText);
      const std::string value = tagValue(*tag);
      // 2 stands for no value yet, 1 for the left side and 0 for the right. A stored text that
      // differs from the left one counts as right.
      cell->setSwitcherValue(value.empty() ? 2 : value == row.leftText ? 1 : 0);
      const UpdateCIFEnum written = *tag;
      cell->setCIFSwitcherLikedBlock([weak, written](const std::string& text) {
        if (auto form = weak.lock()) form->switcherChose(written, text);
      });
      return cell;
    }
    case RowKind::Marks: {
      auto cell = std::dynamic_pointer_cast<PLUpdateCIFBigTagMapSelectorTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFMarksID, indexPath));
      // A mark is lit only by its exact "on" text; the "off" text and no value look the same here.
      cell->setLeft(tagValue(UpdateCIFEnum::IsOldCustomercase) == "关系户");
      cell->setMiddle(tagValue(UpdateCIFEnum::IsSameJobcase) == "同行");
      cell->setRight(tagValue(UpdateCIFEnum::IsOpinionLeadercase) == "意见领袖");
      cell->updateTagButtons();
      cell->setCIFBigTagMapBlock([weak](long index, bool selected) {
        if (auto form = weak.lock()) form->markTapped(index, selected);
      });
      return cell;
    }
    case RowKind::Tags:
    case RowKind::FoldedTags: {
      auto cell = std::dynamic_pointer_cast<PLUpdateCIFTagsTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFTagsID, indexPath));
      cell->titleLabel().setText(row.title);
      const bool foldable = row.kind == RowKind::FoldedTags;
      // The place among the preference rows. With bjmfc_ at 29, row 30 gives 1, the sports row.
      // The character row lies before that start and is held at 0, where the value goes unused.
      const size_t position = static_cast<size_t>(std::max<int64_t>(0, indexPath.row - bjmfc_));
      if (foldable)
        cell->foldButton().setSelected(position < unfoldedPreferences_.size() &&
                                       unfoldedPreferences_[position]);
      // A foldable row shows its chips only while its triangle says it is open.
      if (!foldable || cell->foldButton().isSelected()) {
        // The choice goes in first, because setTagArray is what draws it. In the closed case both
        // are emptied, which also removes the chips a reused cell still had.
        cell->setSelectedArray(cifSplit(tagValue(*tag)));
        cell->setTagArray(tagOptions(*tag));
      } else {
        cell->setSelectedArray({});
        cell->setTagArray({});
      }
      // The line separates neighbouring preferences, so the last of them and the character row go
      // without it.
      cell->bottomLine().setHidden(!foldable || position + 1 == kCIFPreferenceCount);
      cell->foldButton().setHidden(!foldable);
      const UpdateCIFEnum written = *tag;
      cell->setCIFTagsBlock([weak, written](const Texts& chosen) {
        // The comma is the separator cifSplit expects when the row is filled again.
        if (auto form = weak.lock()) form->setTagValue(cifJoin(chosen, ","), written);
      });
      // Cells are reused between the two kinds, so the character row has to drop a fold block left
      // by a preference.
      if (foldable)
        cell->setCIFFoldBlock([weak, position](bool open) {
          if (auto form = weak.lock()) form->foldChanged(position, open);
        });
      else
        cell->setCIFFoldBlock(nullptr);
      return cell;
    }
    case RowKind::Spacer:
    case RowKind::LastSpacer: {
      auto cell = std::dynamic_pointer_cast<PLNothingTableViewCell>(
          tableView.dequeueReusableCellWithIdentifier(kCIFNothingID, indexPath));
      double height = kCIFSpacerHeight;
      if (row.kind == RowKind::LastSpacer) {
        // Room for the preferences to scroll up to the top of the table.
        height = tableView.bounds().height();
        // With a table 504 high and four closed rows of 44.5 this leaves 504 - 178 = 326. When
        // open rows fill the table by themselves the spacer shrinks to 1.
        for (double part : hobbyPartHeights_) height -= part;
        if (height <= 0) height = 1;
      }
      cell->setNothingHeight(height);
      return cell;
    }
  }
  return tableView.dequeueReusableCellWithIdentifier(kCIFNothingID, indexPath);
}

// ---- reactions ----

void PLMissionProcessReportUpdateCIFViewController::selectRowTapped(
    const ui::IndexPath& indexPath, std::optional<UpdateCIFEnum> tag) {
  OS_ASSERT_MAIN_THREAD();
  // Ends the editing of a text row first, so its text reaches the record before the chooser opens
  // and before a choice reloads the table.
  view()->endEditing(true);
  // Basic has eight rows and none of them is conditional, so the work address is row 8 + 4 = 12.
  if (indexPath.row == 0 || indexPath.row == b_ + 4) {
    showAddressSelection(indexPath.row);
    return;
  }
  if (tag) showContentPicker(*tag);
}

void PLMissionProcessReportUpdateCIFViewController::showContentPicker(UpdateCIFEnum tag) {
  auto picker = PLSelectContentPickView::initWithFrame(
      ui::Rect(0, PLScreenHeight() - 312, PLScreenWidth(), 312));
  const Texts options = tagOptions(tag);
  // The definitions may be missing, for instance after a failed request; the picker then opens
  // empty and a message says so.
  picker->setContentAray(options);
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  picker->setResultCallBack([weak, tag](const std::string& text) {
    if (auto form = weak.lock()) form->pickerChose(tag, text);
  });
  picker->show();
  if (options.empty()) PLToast::shareInstance().showMessage("数据为空");
}

void PLMissionProcessReportUpdateCIFViewController::pickerChose(UpdateCIFEnum tag,
                                                                const std::string& text) {
  // "无" is stored as an empty value. The value is written before the rows are rebuilt, because
  // setupTitleList reads it back to decide which dependent rows show.
  setTagValue(text == "无" ? std::string() : text, tag);
  bool dependency = false;
  for (const auto& dependent : cifPickerDependents()) {
    if (dependent.tag != tag) continue;
    dependency = true;
    // Picking "无小孩" empties the children's education stage, and the rebuild below then leaves that
    // row out.
    if (cifContains(dependent.clearingValues, text)) setTagValue("", dependent.dependent);
  }
  // Other tags have no dependent rows, so for them the list stays as it is and a reload is enough.
  if (dependency) setupTitleList();
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::showAddressSelection(int64_t row) {
  auto chooser = PLAddressSelectionPopView::initWithFrame();
  // The area tables are read on the first opening only.
  if (handel_->abroadArray().empty()) handel_->dealLocalDataArray();
  chooser->setAbroadArray(handel_->abroadTable());
  chooser->setProvincesArray(handel_->provincesTable());
  chooser->setCitiesArray(handel_->citiesTable());
  chooser->setAreasArray(handel_->areasTable());
  chooser->show();
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  chooser->setResultBlock([weak, row](const Addresses& path) {
    if (auto form = weak.lock()) form->addressChose(row, path);
  });
  const auto& lists = row == 0 ? addressCunrrentModles_ : addressWorkModles_;
  const auto at = static_cast<size_t>(selectedInt_);
  // Opens with the path this customer chose earlier; without one, or with an index outside the
  // lists, it starts from an empty path.
  chooser->setResultArray(selectedInt_ >= 0 && at < lists.size() ? lists[at] : Addresses{});
}

void PLMissionProcessReportUpdateCIFViewController::addressChose(int64_t row,
                                                                 const Addresses& path) {
  const bool home = row == 0;
  auto& lists = home ? addressCunrrentModles_ : addressWorkModles_;
  const auto at = static_cast<size_t>(selectedInt_);
  // The path is kept next to the tags: addressText shows it and the chooser reopens with it, while
  // the record holds only the names.
  if (selectedInt_ >= 0 && at < lists.size()) lists[at] = path;
  if (home)
    setAddressTags(UpdateCIFEnum::Current_Countrycase, UpdateCIFEnum::Current_Provincecase,
                   UpdateCIFEnum::Current_Citycase, UpdateCIFEnum::Current_Areacase, path);
  else
    setAddressTags(UpdateCIFEnum::Workplace_Countrycase, UpdateCIFEnum::Workplace_Provincecase,
                   UpdateCIFEnum::Workplace_Citycase, UpdateCIFEnum::Workplace_Areacase, path);
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::setAddressTags(UpdateCIFEnum country,
                                                                   UpdateCIFEnum province,
                                                                   UpdateCIFEnum city,
                                                                   UpdateCIFEnum area,
                                                                   const Addresses& path) {
  // An empty path changes nothing: the stored address stays.
  if (path.empty()) return;
  const auto& head = path.front();
  // An address outside the default country has no province, city or area here. The last name of
  // the path goes into the country tag and the other three are emptied, so no part of an earlier
  // address remains beside it.
  if (!head || head->name != std::string(PLAddressSelectionDefaultCountryName)) {
    const auto& last = path.back();
    setTagValue(last && last->name ? *last->name : std::string(), country);
    setTagValue("", province);
    setTagValue("", city);
    setTagValue("", area);
    return;
  }
  setTagValue(PLAddressSelectionDefaultCountryName, country);
  const std::array<UpdateCIFEnum, 3> levels = {province, city, area};
  for (size_t level = 0; level < levels.size(); ++level) {
    // path[0] is the country, so province, city and area are at 1, 2 and 3. A path of the country,
    // P and "no choice" stores P as the province and empties city and area.
    const size_t at = level + 1;
    // The path may simply be shorter or may hold the "no choice" entry; both end it. Lower levels
    // that are already empty are left alone, so no empty entries are added to the record for them.
    const bool ends = at >= path.size() || isNoChoice(path[at]);
    if (ends) {
      // The address stops here: what the lower levels held belonged to another place.
      for (size_t lower = level; lower < levels.size(); ++lower)
        if (!tagValue(levels[lower]).empty()) setTagValue("", levels[lower]);
      return;
    }
    const auto& entry = path[at];
    setTagValue(entry && entry->name ? *entry->name : std::string(), levels[level]);
  }
}

void PLMissionProcessReportUpdateCIFViewController::switcherChose(UpdateCIFEnum tag,
                                                                  const std::string& text) {
  setTagValue(text, tag);
  // Only the question about elders controls another row. The other switchers have changed their
  // own look, so they need no reload.
  if (tag != UpdateCIFEnum::ThereTheOldcase) return;
  // Empties the health value along with its row, as the picker table does for its dependents.
  if (text == "无老人") setTagValue("", UpdateCIFEnum::TheOldHealthcase);
  setupTitleList();
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::markTapped(long index, bool selected) {
  // The index comes from the cell, so a negative or too large one is ignored before it reaches the
  // array.
  if (index < 0 || static_cast<size_t>(index) >= kCIFMarks.size()) return;
  const CIFMark& mark = kCIFMarks[static_cast<size_t>(index)];
  // Switching a mark off stores its "off" text, not an empty value, so "no" stays distinct from
  // "never answered".
  setTagValue(selected ? mark.on : mark.off, mark.tag);
  if (selected) PLToast::shareInstance().showMessage(mark.toast, 1.0);
}

void PLMissionProcessReportUpdateCIFViewController::foldChanged(size_t position, bool open) {
  // In the order of the preference rows in cifRowSpecs; position is the same number
  // cellForRowAtIndexPath works out for the cell.
  static constexpr std::array<UpdateCIFEnum, kCIFPreferenceCount> kPreferenceTags = {
      UpdateCIFEnum::Entertainmentcase, UpdateCIFEnum::Sportscase, UpdateCIFEnum::Educationcase,
      UpdateCIFEnum::Hobbycase};
  if (position >= kCIFPreferenceCount) return;
  double height = kCIFFoldedHeight;
  const auto count = static_cast<int64_t>(tagOptions(kPreferenceTags[position]).size());
  if (open && count > 0)
    height = PLCommonMargin +
             (PLCIFTagItemHeight + PLCIFTagLineSpacing) *
                 static_cast<double>(count / PLCIFTagColumnCount + 1) +
             kCIFFoldedHeight;
  if (hobbyPartHeights_.size() != kCIFPreferenceCount)
    hobbyPartHeights_.assign(kCIFPreferenceCount, kCIFFoldedHeight);
  // The last spacer subtracts these heights, so the new one must be stored before the reload.
  hobbyPartHeights_[position] = height;
  // The open state lives in the form, not in the cell: the reload fills cells anew and sets
  // triangle and chips from this.
  unfoldedPreferences_[position] = open;
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::remeasureRows() {
  if (!tableView_) return;
  // An empty update makes the table ask for the heights again without refilling its cells, so the
  // input being typed in keeps its text and focus.
  tableView_->beginUpdates();
  tableView_->endUpdates();
}

void PLMissionProcessReportUpdateCIFViewController::scrollViewDidScroll(
    ui::ScrollView& scrollView) {
  if (&scrollView == tableView_.get()) followTable();
}

void PLMissionProcessReportUpdateCIFViewController::scrollViewDidEndDecelerating(
    ui::ScrollView& scrollView) {
  if (&scrollView == tableView_.get()) followTable();
}

void PLMissionProcessReportUpdateCIFViewController::menuChose(int64_t tag) {
  // Tags count from 1, parts from 0. The chosen part's first row is then looked up among the
  // starts kept by setupTitleList.
  const int64_t part = tag - 1;
  if (!tableView_ || part < 0 || static_cast<size_t>(part) >= numbersArraty_.size()) return;
  const int64_t row = numbersArraty_[static_cast<size_t>(part)];
  if (row >= bjmfch_) return;
  tableView_->scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0),
                                     ui::TableViewScrollPosition::Top, false);
}

void PLMissionProcessReportUpdateCIFViewController::followTable() {
  if (!tableView_ || !menuView_) return;
  // At or above the top the first part is marked, also while the table is pulled down.
  const double y = tableView_->contentOffset().y;
  int64_t part = 0;
  if (y > 0) {
    // Two points below the edge, so that after a jump from the menu the probe falls into the
    // part's first row and not on the border with the one before.
    const auto probe = tableView_->indexPathForRowAtPoint({0, y + 2});
    // No row under the probe: the menu stays as it is.
    if (!probe) return;
    // The last start not beyond the row wins: with starts 0, 8, 15, 17, 27, 29, row 16 gives part
    // 2. The line is then moved to 2 / 6 of the menu.
    for (size_t i = 0; i < numbersArraty_.size(); ++i)
      if (numbersArraty_[i] <= probe->row) part = static_cast<int64_t>(i);
  }
  menuView_->makeBottomLineMovingWithScrollViewRatio(static_cast<double>(part) / 6.0);
  menuView_->makeButtonsSelectedChangingWithResultScrollViewPage(part);
}

// ---- switching the customer ----

const std::shared_ptr<PLUpDateCIFSelectCustomerView>&
PLMissionProcessReportUpdateCIFViewController::selectCIView() {
  // Created on first use and kept, so opening and hiding act on the same view.
  if (!selectCIView_) selectCIView_ = PLUpDateCIFSelectCustomerView::initWithFrame(ui::Rect());
  return selectCIView_;
}

void PLMissionProcessReportUpdateCIFViewController::anotherPerson() {
  OS_ASSERT_MAIN_THREAD();
  // Ends editing while selectedInt_ still names the old customer, so typed text goes into that
  // customer's record.
  view()->endEditing(true);
  // A second tap on the title closes the chooser. customerChosen resets this flag too, or the next
  // tap would hide instead of show.
  if (showSelectCI_) {
    selectCIView()->hide();
    showSelectCI_ = false;
    return;
  }
  // Only reached with a current customer: the title takes taps with two or more customers.
  if (!selectedCustomer_) return;
  auto& chooser = *selectCIView();
  chooser.setSelectedCustomer(*selectedCustomer_);
  chooser.setDatas(customers_);
  chooser.setSelectedInt(selectedInt_);
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  chooser.setCustomerBlock(
      [weak](const PLPropertyFileSearchKeywordOwnerListModel& owner, int64_t index) {
        if (auto form = weak.lock()) form->customerChosen(owner, index);
      });
  chooser.show();
  showSelectCI_ = true;
}

void PLMissionProcessReportUpdateCIFViewController::customerChosen(
    const PLPropertyFileSearchKeywordOwnerListModel& owner, int64_t index) {
  selectedCustomer_ = owner;
  // Must be set before customerInfosLoaded, which reads the rows and addresses of the record at
  // this index. Edits made for the previous customer stay in that customer's own record.
  selectedInt_ = index;
  navTitleLabel_->setText(PLStringOrDefault(owner.ownerName, "无"));
  layoutNavTitle();
  showSelectCI_ = false;
  customerInfosLoaded();
}

// ---- requests ----

void PLMissionProcessReportUpdateCIFViewController::loadCustomerInfos() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD("", 1);
  // Both flags are cleared before either request starts. The two answers may come in either order,
  // and the one that finds the other flag set takes the loading sign away.
  tagValuesLoaded_ = false;
  customerTagsLoaded_ = false;
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();

  auto definitions = PLUpdateCIFTagInfoRequestModel::model();
  definitions->tagIds = std::vector<std::string>{};
  handel_->requestWithBodyModel(
      definitions, CIFRequestType::CIFTagValues,
      [weak](const PLUpdateCIFInfoHandle::Records&) {
        if (auto form = weak.lock()) form->tagValuesAnswered(std::nullopt);
      },
      [weak](const std::string& message) {
        if (auto form = weak.lock()) form->tagValuesAnswered(message);
      });

  auto owners = PLUpdateCIFCustomerInfoRequestModel::model();
  std::vector<std::string> ids;
  // A customer without an id still takes a place, so the ids stay in step with customers_.
  for (const auto& owner : customers_) ids.push_back(owner.customerId.value_or(""));
  owners->objIds = ids;
  handel_->requestWithBodyModel(
      owners, CIFRequestType::CIFGetObjTags,
      [weak](const PLUpdateCIFInfoHandle::Records&) {
        if (auto form = weak.lock()) form->customerTagsAnswered(std::nullopt);
      },
      [weak](const std::string& message) {
        if (auto form = weak.lock()) form->customerTagsAnswered(message);
      });
}

void PLMissionProcessReportUpdateCIFViewController::tagValuesAnswered(
    const std::optional<std::string>& failure) {
  // Rows filled before the definitions came show their values once they are filled again.
  tagValuesLoaded_ = true;
  if (customerTagsLoaded_) PLLoading::dismissLoadingHUD();
  if (failure) PLToast::shareInstance().showMessage(*failure);
}

void PLMissionProcessReportUpdateCIFViewController::customerTagsAnswered(
    const std::optional<std::string>& failure) {
  if (!failure) {
    // Pairing comes first, because the loading step below already looks up the current record by
    // position.
    pairRecordsWithCustomers();
    customerInfosLoaded();
    customerTagsLoaded_ = true;
    if (tagValuesLoaded_) PLLoading::dismissLoadingHUD();
    return;
  }
  customerTagsLoaded_ = true;
  // The file can still be filled in from nothing.
  auto first = handel_->customerFirstInfos();
  auto last = handel_->customerLastInfos();
  for (const auto& owner : customers_) {
    auto empty = PLDownCIFCustomerInfoModel::model();
    empty->objId = owner.customerId.value_or("");
    first.push_back(empty);
    // A second object, not the same one again: the first list is the starting state and the last
    // list takes the edits. If both shared one object, an edit would change the starting state
    // with it.
    auto edited = PLDownCIFCustomerInfoModel::model();
    edited->objId = empty->objId;
    last.push_back(edited);
  }
  handel_->setCustomerFirstInfos(std::move(first));
  handel_->setCustomerLastInfos(std::move(last));
  if (tagValuesLoaded_) PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(*failure);
}

void PLMissionProcessReportUpdateCIFViewController::pairRecordsWithCustomers() {
  const auto& first = handel_->customerFirstInfos();
  const auto& last = handel_->customerLastInfos();
  // One record per customer, in order, pairs by position.
  if (first.size() == customers_.size() && last.size() == first.size()) return;
  PLUpdateCIFInfoHandle::Customers pairedFirst;
  PLUpdateCIFInfoHandle::Customers pairedLast;
  // Marks records already taken, so two customers with the same id get two different records.
  std::vector<bool> used(first.size(), false);
  for (const auto& owner : customers_) {
    const std::string id = owner.customerId.value_or("");
    size_t found = first.size();
    // With customers A, B, C and records C, A, customer A takes record 1, B gets empty ones and C
    // takes record 0. The index must exist in both lists, since the two halves of a pair share it.
    for (size_t i = 0; i < first.size(); ++i)
      if (!used[i] && first[i] && first[i]->objId == id && i < last.size()) {
        found = i;
        break;
      }
    if (found < first.size()) {
      used[found] = true;
      pairedFirst.push_back(first[found]);
      pairedLast.push_back(last[found]);
      continue;
    }
    // A customer the answer left out gets an empty pair with the right id, so that the positions
    // of those after it still fit.
    auto empty = PLDownCIFCustomerInfoModel::model();
    empty->objId = id;
    pairedFirst.push_back(empty);
    auto edited = PLDownCIFCustomerInfoModel::model();
    edited->objId = id;
    pairedLast.push_back(edited);
  }
  handel_->setCustomerFirstInfos(std::move(pairedFirst));
  handel_->setCustomerLastInfos(std::move(pairedLast));
}

void PLMissionProcessReportUpdateCIFViewController::submitReportInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLUpdateCIFSetObjTagsRequestModel::model();
  // Covers the records of the handle as a whole, not just the customer on screen, so one
  // submission carries the edits made for several customers.
  body->objTagSetData = handel_->updateChangedInfo();
  body->extendData = PLSetObjTagsExtendDataModel::model();
  body->extendData->progressId = progressId_;
  body->extendData->visitId = visitId_;
  PLLoading::showLoadingHUD("", 1);
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  handel_->requestWithBodyModel(
      body, CIFRequestType::CIFSetObjTags,
      [weak](const PLUpdateCIFInfoHandle::Records&) {
        // Stands outside the check on the form, so the loading sign goes away even if the form was
        // closed in the meantime.
        PLLoading::dismissLoadingHUD();
        if (auto form = weak.lock()) {
          PLUtilities::track("report_update");
          form->submitSucceeded();
        }
      },
      [](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}

// ---- leaving ----

void PLMissionProcessReportUpdateCIFViewController::backViewController() {
  OS_ASSERT_MAIN_THREAD();
  bool changed = false;
  // An entry can be present with no tags in it; only one that holds tags counts as a change worth
  // asking about.
  for (const auto& entry : handel_->updateChangedInfo())
    if (entry && !entry->tagData.empty()) changed = true;
  if (!changed) {
    leave();
    return;
  }
  auto alert = ui::AlertController::make(std::string(), "信息未提交，是否关闭",
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("否", ui::AlertActionStyle::Default));
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  // "是" carries the cancel style but is the answer that leaves; "否" has no action and simply
  // closes the question.
  alert->addAction(ui::AlertAction::make("是", ui::AlertActionStyle::Cancel, [weak](auto&&...) {
    if (auto form = weak.lock()) form->leave();
  }));
  present(alert, true);
}

void PLMissionProcessReportUpdateCIFViewController::leave() {
  if (!isPopLast_) {
    popTwo();
    return;
  }
  // Popping can release the last other reference to the form, so this one holds it until the
  // method is done.
  auto keep = shared_from_this();
  prepareToLeave();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLMissionProcessReportUpdateCIFViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  popTwo();
}

void PLMissionProcessReportUpdateCIFViewController::submitSucceeded() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  // With a result block its owner is told first and only this screen goes. Without one the screen
  // below goes as well.
  if (updateStatusResult_) {
    updateStatusResult_();
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  popTwo();
}

void PLMissionProcessReportUpdateCIFViewController::popTwo() {
  auto keep = shared_from_this();
  prepareToLeave();
  auto* nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  // Past the screen below; with fewer than three screens, to the root.
  if (stack.size() < 3) {
    nav->popToRootViewController(true);
    return;
  }
  // With four screens the target is index 1: the form at 3 and the screen at 2 both go. Three
  // screens give index 0, the smallest case this index allows.
  nav->popToViewController(stack[stack.size() - 3].get(), true);
}
