/*
 * Shows one ranking row with an optional list of detail lines inside it, for which the row itself
 * is the data source. setCityData and setNatureData store a record and fill the header; the inner
 * list later reads the stored record back. Which record it reads depends on cellShowType_, which
 * neither setter changes, so the caller has to set the kind as well. The purchase kinds come from
 * one table that drives both the header and the detail lines.
 */
#include "analytics/PLHomePocketZCityTableViewCell.h"

#include <string>

#include "analytics/PLHomePocketDetailCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCityDetailCell = "cellItem";
constexpr const char* kRankBadges[] = {
    "pl_home_pocketZ_ranking_top1", "pl_home_pocketZ_ranking_top2", "pl_home_pocketZ_ranking_top3",
    "pl_home_pocketZ_ranking_top4", "pl_home_pocketZ_ranking_top5"};

using Count = std::optional<std::int64_t> PLHomePocketZServerPropertyModel::*;

// One purchase kind of the property overview: its icon, name, the counts its figure adds up and
// the inner rows (a name per count; none when the figure is a single count).
struct NatureKind {
  const char* icon;
  const char* name;
  // Pointers to members: the table says which counts to read, and countOf reads them from
  // whichever record the row holds.
  std::vector<Count> counts;
  // Either empty or as long as `counts`, in the same order: the inner list checks a row against
  // the names and then uses it to index the counts.
  std::vector<const char*> rowNames;
};

// The position in this table is the `type` passed to setNatureData, so reordering the entries
// changes what callers get. It is built on the first call and lives on, which keeps the pointers
// handed out by natureKind valid.
const std::vector<NatureKind>& natureKinds() {
  using M = PLHomePocketZServerPropertyModel;
  static const std::vector<NatureKind> kinds = {
      {"pl_home_pocketZ_peperty_love",
       "成功推荐购房",
       {&M::recommendOneNum, &M::recommendTwoNum, &M::recommendThreeNum},
       {"推荐1套", "推荐2套", "推荐3套及以上"}},
      {"pl_home_pocketZ_peperty_staff", "员工购房", {&M::employeeNum}, {}},
      {"pl_home_pocketZ_peperty_multiple_suites", "多套房", {&M::multipleNum}, {}},
      {"pl_home_pocketZ_peperty_corporate_customer", "企业客户", {&M::interpriseNum}, {}},
      {"pl_home_pocketZ_peperty_project_money", "工程抵房款", {&M::deductionNum}, {}},
      {"pl_home_pocketZ_peperty_other_business",
       "其他业态",
       {&M::apartmentNum, &M::iceNum},
       {"长租公寓", "冰雪"}},
  };
  return kinds;
}

// Null for a type outside the table, that is below 0 or above 5; callers check for it.
const NatureKind* natureKind(std::int64_t type) {
  const auto& kinds = natureKinds();
  if (type < 0 || type >= static_cast<std::int64_t>(kinds.size())) return nullptr;
  return &kinds[static_cast<size_t>(type)];
}

// An absent count, or no record at all, counts as 0.
std::int64_t countOf(const std::shared_ptr<PLHomePocketZServerPropertyModel>& model, Count count) {
  return model ? ((*model).*count).value_or(0) : 0;
}

}  // namespace

PLHomePocketZCityTableViewCell::PLHomePocketZCityTableViewCell(ui::TableViewCellStyle style,
                                                               const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  // Cuts off what lies below the card's bottom edge, such as the detail area when the row is only
  // as high as its header.
  bgView_->setClipsToBounds(true);
  content.addSubview(bgView_);
  bgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(4);
    make.bottom().equalTo(content).offset(-4);
    make.left().right().equalTo(content);
  });
  ui::View& card = *bgView_;

  topImgView_ = std::make_shared<ui::ImageView>(ui::Image::named(kRankBadges[0]));
  card.addSubview(topImgView_);
  topImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{40, 40});
    make.top().equalTo(card).offset(8);
    make.left().equalTo(card).offset(5);
  });

  cityNameLab_ = std::make_shared<ui::Label>();
  cityNameLab_->setFont(PLFont());
  cityNameLab_->setTextColor(ui::Color::black());
  card.addSubview(cityNameLab_);
  cityNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(20);
    make.left().equalTo(topImgView_->rightAnchor()).offset(5);
    make.centerY().equalTo(*topImgView_);
  });

  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
  card.addSubview(arrowImgView_);
  arrowImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(card).offset(-11);
    make.centerY().equalTo(*cityNameLab_);
  });

  cityTotalLab_ = std::make_shared<ui::Label>();
  cityTotalLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cityTotalLab_->setTextColor(PLColorFromHex("999999"));
  card.addSubview(cityTotalLab_);
  cityTotalLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(20);
    make.right().equalTo(arrowImgView_->leftAnchor()).offset(-4);
  });
  // Held as a member so that layoutSubviews can shift the figure for nature rows.
  totalCentre_ = cityTotalLab_->centerYAnchor().equalTo(arrowImgView_->centerYAnchor());
  totalCentre_->setActive(true);

  lineView_ = std::make_shared<ui::View>();
  lineView_->setBackgroundColor(PLColorFromHex("F0F0F0"));
  card.addSubview(lineView_);
  lineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(0.5);
    make.top().equalTo(card).offset(56);
    make.left().equalTo(card).offset(50);
    make.right().equalTo(card);
  });

  topLineView_ = std::make_shared<ui::View>();
  topLineView_->setBackgroundColor(PLColorFromHex("F0F0F0"));
  topLineView_->setHidden(true);
  card.addSubview(topLineView_);
  topLineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(0.5);
    make.left().top().right().equalTo(card);
  });

  listView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setRowHeight(23);
  // The list cannot scroll, so the row must be high enough for all its lines: 8 for the card's
  // margins, 62 above the list, 15 below it and 23 per line. Three lines need 85 + 69 = 154
  // points.
  listView_->setScrollEnabled(false);
  listView_->registerClass<PLHomePocketDetailCell>(kCityDetailCell);
  card.addSubview(listView_);
  listView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(card).offset(62);
    // Lines the details up with the name above, which starts at 5 + 40 + 5 = 50.
    make.left().equalTo(card).offset(50);
    make.bottom().equalTo(card).offset(-15);
    make.right().equalTo(card).offset(-24);
  });
}

// weakSelf needs a shared pointer that already owns the row, which does not exist yet in the
// constructor, so both setters call this first. Once the source is set, further calls do nothing.
void PLHomePocketZCityTableViewCell::adoptList() {
  if (listView_->dataSource().expired())
    listView_->setDataSource(weakSelf<PLHomePocketZCityTableViewCell>());
}

// ---- configuring ----

void PLHomePocketZCityTableViewCell::setCityData(
    std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel> model, std::int64_t index) {
  adoptList();
  listDataItem_ = std::move(model);
  // Ranks 0 to 3 have a badge of their own; index 4, any later rank and a negative index share the
  // last one.
  topImgView_->setImage(ui::Image::named(kRankBadges[index >= 0 && index < 4 ? index : 4]));
  // The placeholders go in first, so a row without a province does not keep the texts of the one
  // shown before.
  cityNameLab_->setText("--");
  cityTotalLab_->setText("0人/--%");
  if (listDataItem_) {
    cityNameLab_->setText(listDataItem_->dimField);
    // The count and the share are formatted apart and joined: no text is ever a format.
    const std::string count =
        listDataItem_->dimCount ? std::to_string(*listDataItem_->dimCount) : std::string();
    // The ratio is a fraction: a count of 12 and a ratio of 0.352 give "12人/35.2%". Without a
    // count nothing stands before "人".
    cityTotalLab_->setText(
        count + "人/" +
        os::format("%.1f%%", static_cast<double>(listDataItem_->ratioPercent * 100)));
    lineView_->setHidden(true);
    // Only an open province shows the dividing line and has its cities loaded into the inner list.
    if (listDataItem_->isOpen) {
      lineView_->setHidden(false);
      listView_->reloadData();
    }
  }
}

void PLHomePocketZCityTableViewCell::setNatureData(
    std::shared_ptr<PLHomePocketZServerPropertyModel> model, std::int64_t type) {
  adoptList();
  listPropertyData_ = std::move(model);
  currentIndex_ = type;
  if (const NatureKind* kind = natureKind(type)) {
    topImgView_->setImage(ui::Image::named(kind->icon));
    cityNameLab_->setText(kind->name);
    std::int64_t figure = 0;
    // The header figure is the sum of the kind's counts: 3, 2 and 1 recommended purchases show as
    // "6", and an absent count adds 0.
    for (Count count : kind->counts) figure += countOf(listPropertyData_, count);
    cityTotalLab_->setText(std::to_string(figure));
  }
  // Runs for an unknown type too: the header then stays as it was, while the inner list of a
  // nature row becomes empty.
  listView_->reloadData();
}

// The look of each kind is applied here because setCellShowType only stores the kind and asks for
// layout. Neither branch undoes what the other set, so a row object has to keep one kind
// throughout.
void PLHomePocketZCityTableViewCell::layoutSubviews() {
  if (cellShowType_ == cellType::cityType) {
    bgView_->layer().setBorderWidth(0.5);
    bgView_->layer().setBorderColor(PLColorFromHex("F0F0F0"));
  } else {
    topLineView_->setHidden(false);
    arrowImgView_->setImage(ui::Image::named("icon_next"));
    cityTotalLab_->setTextColor(ui::Color::black());
    cityTotalLab_->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
    // Moves the figure 2 points down from the arrow's centre, for the different font set just
    // above.
    totalCentre_->setConstant(2);
  }
  ui::TableViewCell::layoutSubviews();
}

// ---- the inner list ----

int64_t PLHomePocketZCityTableViewCell::numberOfRowsInSection(ui::TableView&, int64_t) {
  if (cellShowType_ == cellType::natureType) {
    const NatureKind* kind = natureKind(currentIndex_);
    // Counts the names, not the counts: a kind with a single figure, such as type 1, has one count
    // but no detail line.
    return kind ? static_cast<int64_t>(kind->rowNames.size()) : 0;
  }
  return listDataItem_ ? static_cast<int64_t>(listDataItem_->subCityArray.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLHomePocketZCityTableViewCell::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast holds because the constructor registers only PLHomePocketDetailCell under this
  // identifier.
  auto cell = std::static_pointer_cast<PLHomePocketDetailCell>(
      tableView.dequeueReusableCellWithIdentifier(kCityDetailCell));
  const auto row = static_cast<size_t>(indexPath.row);
  if (cellShowType_ == cellType::natureType) {
    const NatureKind* kind = natureKind(currentIndex_);
    if (kind && row < kind->rowNames.size()) {
      cell->leftTextLab().setText(kind->rowNames[row]);
      // Name and count are paired by row: for type 5, row 1 takes "冰雪" and iceNum.
      cell->rightTextLab().setText(std::to_string(countOf(listPropertyData_, kind->counts[row])));
    }
    return cell;
  }
  if (listDataItem_ && row < listDataItem_->subCityArray.size()) {
    const auto& city = *listDataItem_->subCityArray[row];
    cell->leftTextLab().setText(city.dimField);
    // A city without a count reads "0人".
    cell->rightTextLab().setText(std::to_string(city.dimCount.value_or(0)) + "人");
  }
  return cell;
}
