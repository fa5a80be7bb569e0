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
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLMissionProcessReportUpdateCIFViewController>
    PLMissionProcessReportUpdateCIFViewControllerRegistration(
        "PLMissionProcessReportUpdateCIFViewController");

using CIFForm = PLMissionProcessReportUpdateCIFViewController;
using CIFKind = CIFForm::RowKind;
using CIFTag = UpdateCIFEnum;

constexpr const char* kCIFSelectID = "Select";
constexpr const char* kCIFTextViewID = "TextView";
constexpr const char* kCIFSwitcherID = "SwitcherLiked";
constexpr const char* kCIFMarksID = "BigTagMapSelector";
constexpr const char* kCIFTagsID = "Tags";
constexpr const char* kCIFNothingID = "nothing";

constexpr double kCIFSpacerHeight = 10;
constexpr double kCIFFoldedHeight = 44.5;
constexpr double kCIFEstimatedRowHeight = 56;
constexpr size_t kCIFPreferenceCount = 4;

enum CIFPart : size_t { Basic, Work, Assets, Family, Character, Preferences, PartCount };

// A row of the form and when it shows: a row with a `dependsOn` tag is left out while that tag's
// value is one of `hiddenWhen` ("" standing for no value).
struct CIFRowSpec {
  CIFPart part;
  const char* title;
  CIFKind kind;
  std::vector<CIFTag> tags;
  std::optional<CIFTag> dependsOn = std::nullopt;
  std::vector<std::string> hiddenWhen = {};
  const char* left = "";
  const char* right = "";
};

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

std::vector<std::string> cifSplit(const std::string& text) {
  std::vector<std::string> out;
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
  const auto& records = handel_->customerLastInfos();
  if (selectedInt_ < 0 || static_cast<size_t>(selectedInt_) >= records.size()) return nullptr;
  return records[static_cast<size_t>(selectedInt_)];
}

std::string PLMissionProcessReportUpdateCIFViewController::tagValue(UpdateCIFEnum tag) const {
  const auto record = currentRecord();
  if (!record) return {};
  const std::string id = tagIdText(tag);
  for (const auto& entry : record->tagData)
    if (entry && entry->tagId == id) return entry->tagValue.value_or("");
  return {};
}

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
  auto added = PLDownCIFInfoModel::model();
  added->tagId = id;
  added->tagValue = value;
  record->tagData.push_back(added);
}

PLMissionProcessReportUpdateCIFViewController::Texts
PLMissionProcessReportUpdateCIFViewController::tagOptions(UpdateCIFEnum tag) const {
  const std::string id = tagIdText(tag);
  const std::vector<std::shared_ptr<PLCIFInfosModel>>* candidates = nullptr;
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
  selectedInt_ = 0;
  addressCunrrentModles_.assign(customers_.size(), {});
  addressWorkModles_.assign(customers_.size(), {});
  setupTitleList();
  setupSubViews();
}

void PLMissionProcessReportUpdateCIFViewController::setupSubViews() {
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
  tableView_->setDataSource(weakSelf<PLMissionProcessReportUpdateCIFViewController>());
  tableView_->setDelegate(weakSelf<PLMissionProcessReportUpdateCIFViewController>());
  plView()->addSubview(tableView_);
}

void PLMissionProcessReportUpdateCIFViewController::viewDidLayoutSubviews() {
  PLScreenshotBlockViewController::viewDidLayoutSubviews();
  if (tableView_) tableView_->setFrame(plView()->bounds());
}

void PLMissionProcessReportUpdateCIFViewController::setupTitleList() {
  std::array<std::vector<Row>, PartCount> parts;
  for (const auto& spec : cifRowSpecs()) {
    if (spec.dependsOn && cifContains(spec.hiddenWhen, tagValue(*spec.dependsOn))) continue;
    parts[spec.part].push_back({spec.title, spec.kind, spec.tags, spec.left, spec.right});
  }
  const auto& family = parts[Family];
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
  numbersArraty_ = {0, b_, bj_, bjm_, bjmf_, bjmfc_};
  hobbyPartHeights_.assign(kCIFPreferenceCount, kCIFFoldedHeight);
}

void PLMissionProcessReportUpdateCIFViewController::setupFirstAddress() {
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

void PLMissionProcessReportUpdateCIFViewController::customerInfosLoaded() {
  OS_ASSERT_MAIN_THREAD();
  // The loaded addresses are built from nothing, so they never carry another load's parts.
  firstCurrentAddress_.clear();
  firstJobAddress_.clear();
  setupTitleList();
  setupFirstAddress();
  if (tableView_) tableView_->reloadData();
}

std::string PLMissionProcessReportUpdateCIFViewController::addressText(int64_t row) const {
  const bool home = row == 0;
  const auto& lists = home ? addressCunrrentModles_ : addressWorkModles_;
  Texts names;
  if (selectedInt_ >= 0 && static_cast<size_t>(selectedInt_) < lists.size()) {
    for (const auto& entry : lists[static_cast<size_t>(selectedInt_)]) {
      if (!entry) continue;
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
  return bjmfch_;
}

std::optional<double> PLMissionProcessReportUpdateCIFViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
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
  if (indexPath.row < 0 || at >= rows_.size())
    return tableView.dequeueReusableCellWithIdentifier(kCIFNothingID, indexPath);
  const Row& row = rows_[at];
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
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
      cell->contentLabel().setTextColor(PLColorFromHex(value.empty() ? "#C8C8C8" : "#666666"));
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
      const size_t position = static_cast<size_t>(std::max<int64_t>(0, indexPath.row - bjmfc_));
      if (foldable)
        cell->foldButton().setSelected(position < unfoldedPreferences_.size() &&
                                       unfoldedPreferences_[position]);
      // A foldable row shows its chips only while its triangle says it is open.
      if (!foldable || cell->foldButton().isSelected()) {
        cell->setSelectedArray(cifSplit(tagValue(*tag)));
        cell->setTagArray(tagOptions(*tag));
      } else {
        cell->setSelectedArray({});
        cell->setTagArray({});
      }
      cell->bottomLine().setHidden(!foldable || position + 1 == kCIFPreferenceCount);
      cell->foldButton().setHidden(!foldable);
      const UpdateCIFEnum written = *tag;
      cell->setCIFTagsBlock([weak, written](const Texts& chosen) {
        if (auto form = weak.lock()) form->setTagValue(cifJoin(chosen, ","), written);
      });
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
  view()->endEditing(true);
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
  setTagValue(text == "无" ? std::string() : text, tag);
  bool dependency = false;
  for (const auto& dependent : cifPickerDependents()) {
    if (dependent.tag != tag) continue;
    dependency = true;
    if (cifContains(dependent.clearingValues, text)) setTagValue("", dependent.dependent);
  }
  if (dependency) setupTitleList();
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::showAddressSelection(int64_t row) {
  auto chooser = PLAddressSelectionPopView::initWithFrame();
  // The area tables are read on the first opening only.
  if (handel_->abroadArray().empty()) handel_->dealLocalDataArray();
  chooser->setAbroadArray(handel_->abroadArray());
  chooser->setProvincesArray(handel_->provincesArray());
  chooser->setCitiesArray(handel_->citiesArray());
  chooser->setAreasArray(handel_->areasArray());
  chooser->show();
  const auto weak = weakSelf<PLMissionProcessReportUpdateCIFViewController>();
  chooser->setResultBlock([weak, row](const Addresses& path) {
    if (auto form = weak.lock()) form->addressChose(row, path);
  });
  const auto& lists = row == 0 ? addressCunrrentModles_ : addressWorkModles_;
  const auto at = static_cast<size_t>(selectedInt_);
  chooser->setResultArray(selectedInt_ >= 0 && at < lists.size() ? lists[at] : Addresses{});
}

void PLMissionProcessReportUpdateCIFViewController::addressChose(int64_t row,
                                                                 const Addresses& path) {
  const bool home = row == 0;
  auto& lists = home ? addressCunrrentModles_ : addressWorkModles_;
  const auto at = static_cast<size_t>(selectedInt_);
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
  if (path.empty()) return;
  const auto& head = path.front();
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
    const size_t at = level + 1;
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
  if (tag != UpdateCIFEnum::ThereTheOldcase) return;
  if (text == "无老人") setTagValue("", UpdateCIFEnum::TheOldHealthcase);
  setupTitleList();
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::markTapped(long index, bool selected) {
  if (index < 0 || static_cast<size_t>(index) >= kCIFMarks.size()) return;
  const CIFMark& mark = kCIFMarks[static_cast<size_t>(index)];
  setTagValue(selected ? mark.on : mark.off, mark.tag);
  if (selected) PLToast::shareInstance().showMessage(mark.toast, 1.0);
}

void PLMissionProcessReportUpdateCIFViewController::foldChanged(size_t position, bool open) {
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
  hobbyPartHeights_[position] = height;
  unfoldedPreferences_[position] = open;
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessReportUpdateCIFViewController::remeasureRows() {
  if (!tableView_) return;
  tableView_->beginUpdates();
  tableView_->endUpdates();
}

// ---- leaving ----

void PLMissionProcessReportUpdateCIFViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (isPopLast_) {
    PLScreenshotBlockViewController::popWhereFrom();
    return;
  }
  popTwo();
}

void PLMissionProcessReportUpdateCIFViewController::submitSucceeded() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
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
  size_t at = stack.size();
  for (size_t i = 0; i < stack.size(); ++i)
    if (stack[i].get() == this) at = i;
  if (at >= 2 && at < stack.size()) {
    nav->popToViewController(stack[at - 2].get(), true);
    return;
  }
  nav->popViewController(true);
}
