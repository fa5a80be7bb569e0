/*
 * Builds a card of four counter tiles in code and fills their counters from either of two models.
 * The constructor makes the views, and awakeFromNib then settles which tiles show, their fonts and
 * their tap handling. layoutSubviews divides the card among the visible tiles. A tap passes
 * through tapClick to the delegate, which is held weakly.
 */
#include "workbench/home/PLHomeMissionIconCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLHomeMissionIconCell> PLHomeMissionIconCellNib(PLHomeMissionIconCell::kNibName);

constexpr long kApprovalsTag = 13;

// The constructor pairs entry i with counters[i], so adding or moving a row here needs the same
// change in that array.
struct Tile {
  long tag;
  const char* caption;
};
constexpr Tile kTiles[] = {
    {10, "即将超时"},
    {11, "尚未处理"},
    {12, "客户激活"},
    {kApprovalsTag, "待审批"},
};

// True when at least one of the three codes occurs anywhere in the text: "AP02,AP05" matches on
// its second code.
bool approves(const std::string& permission) {
  for (const char* role : {"AP01", "AP05", "AP06"})
    if (permission.find(role) != std::string::npos) return true;
  return false;
}

}  // namespace

PLHomeMissionIconCell::PLHomeMissionIconCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cardView_ = std::make_shared<ui::View>();
  cardView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  cardView_->layer().setCornerRadius(8);
  contentView().addSubview(cardView_);

  std::shared_ptr<ui::Label>* counters[] = {&cellOverTimeLab_, &noActivateLab_, &cellCustomerLab_,
                                            &approveNumLab_};
  for (size_t i = 0; i < std::size(kTiles); ++i) {
    auto tile = std::make_shared<ui::View>();
    tile->setTag(kTiles[i].tag);
    auto counter = std::make_shared<ui::Label>();
    counter->setText("0");
    counter->setTextAlignment(ui::TextAlignment::Center);
    counter->setTextColor(PLColorFromHex("#333333"));
    tile->addSubview(counter);
    auto caption = std::make_shared<ui::Label>();
    caption->setText(kTiles[i].caption);
    caption->setFont(PLRegularFont(12));
    caption->setTextColor(PLSecondaryTextColor());
    caption->setTextAlignment(ui::TextAlignment::Center);
    tile->addSubview(caption);
    *counters[i] = counter;
    cardView_->addSubview(tile);
    viewArray_.push_back(tile);
  }
}

PLHomeMissionIconCell::~PLHomeMissionIconCell() = default;

// Meant to run once per cell: a second run would add another recognizer to each tile, and one tap
// would be reported twice. The permission is read only here, so a later change of user does not
// alter a cell already loaded.
void PLHomeMissionIconCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  auto user = PLSingleton::shareInstance().user();
  const bool showApprovals = approves(user ? user->permission() : "");
  for (auto& tile : viewArray_) {
    if (tile->tag() == kApprovalsTag) tile->setHidden(!showApprovals);
    // The handler captures a plain this because the cell owns the tiles and they hold the
    // recognizers; a shared pointer would close a cycle.
    tile->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer& recognizer) {
          if (recognizer.view()) tapClick(*recognizer.view());
        }));
  }
  for (auto* counter : {&cellOverTimeLab_, &noActivateLab_, &cellCustomerLab_, &approveNumLab_})
    (*counter)->setFont(PLFontNamed("BebasNeue-Regular", 27));
  setNeedsLayout();
}

void PLHomeMissionIconCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  cardView_->setFrame({15, 5, content.width() - 30, content.height() - 10});
  // The shown tiles share the card's width equally.
  std::vector<ui::View*> shown;
  for (auto& tile : viewArray_)
    if (!tile->isHidden()) shown.push_back(tile.get());
  if (shown.empty()) return;
  // Hidden tiles leave no gap. With a content width of 375 the card is 345 wide: four tiles get
  // 86.25 each, three get 115.
  const double width = cardView_->bounds().width() / static_cast<double>(shown.size());
  const double height = cardView_->bounds().height();
  for (size_t i = 0; i < shown.size(); ++i) {
    ui::View* tile = shown[i];
    tile->setFrame({width * static_cast<double>(i), 0, width, height});
    // Relies on the constructor adding the counter before the caption. The counter ends at
    // mid-height and the caption starts 4 points below it.
    const auto& parts = tile->subviews();
    parts[0]->setFrame({0, height / 2 - 34, width, 34});
    parts[1]->setFrame({0, height / 2 + 4, width, 17});
  }
}

// Leaves the not-handled and approvals counters as they were. It shares its two labels with
// setCityModel, so the later call decides what they show.
void PLHomeMissionIconCell::setHomeWorkBenchModel(std::shared_ptr<PLHomeWorkBenchModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  homeWorkBenchModel_ = std::move(model);
  cellOverTimeLab_->setText(os::format("%ld", homeWorkBenchModel_->orderTimeOut));
  cellCustomerLab_->setText(os::format("%ld", homeWorkBenchModel_->customersActivate));
}

void PLHomeMissionIconCell::setCityModel(std::shared_ptr<PLHomeResultCityModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  cityModel_ = std::move(model);
  cellOverTimeLab_->setText(PLStringOrDefault(cityModel_->excees, "0"));
  cellCustomerLab_->setText(PLStringOrDefault(cityModel_->client, "0"));
  noActivateLab_->setText(PLStringOrDefault(cityModel_->csNoHandle, "0"));
}

// Locking keeps the delegate alive during the call; once it is gone, taps are ignored.
void PLHomeMissionIconCell::tapClick(const ui::View& tile) {
  OS_ASSERT_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (delegate && delegate->homeMissionIconViewTapClick)
    delegate->homeMissionIconViewTapClick(tile.tag());
}
