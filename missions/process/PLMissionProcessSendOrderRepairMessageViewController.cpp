#include "missions/process/PLMissionProcessSendOrderRepairMessageViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/process/PLMissionProcessPreviewLetterViewController.h"
#include "missions/process/PLMissionProcessSubmitLetterViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLShadowButton.h"

namespace {

ui::RegisterScene<PLMissionProcessSendOrderRepairMessageViewController>
    PLMissionProcessSendOrderRepairMessageViewControllerScene(
        "MissionDetail", "PLMissionProcessSendOrderRepairMessageViewController");

constexpr const char* kCellID = "PLMissionDetailSendOrderMessageTableViewCell";
constexpr const char* kFooterID = "headerCell";
constexpr double kRowHeight = 50;
constexpr double kFooterHeight = 10;
constexpr double kButtonHeight = 49;
constexpr double kPlainTrailing = 15;
constexpr double kArrowTrailing = 60;
const int kLineGrey = 240;

template <typename T>
std::shared_ptr<T> fromStoryboard(const char* storyboard, const char* identifier) {
  auto board = ui::Storyboard::storyboardWithName(storyboard);
  if (!board) return nullptr;
  return std::dynamic_pointer_cast<T>(board->instantiateViewControllerWithIdentifier(identifier));
}

ui::Color lineGrey() {
  return PLColorFromRGBA(kLineGrey, kLineGrey, kLineGrey, 1);
}

}  // namespace

// ---- the cell ----

PLMissionDetailSendOrderMessageTableViewCell::PLMissionDetailSendOrderMessageTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameLabCell_ = std::make_shared<ui::Label>();
  nameLabCell_->setFont(PLRegularFont(15));
  nameLabCell_->setTextColor(PLColorFromHex(PLGray666Hex));
  contentDetailLabCell_ = std::make_shared<ui::Label>();
  contentDetailLabCell_->setFont(PLRegularFont(15));
  contentDetailLabCell_->setTextColor(PLColorFromHex(PLBlackHex));
  contentDetailLabCell_->setTextAlignment(ui::TextAlignment::Right);
  detailImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  detailImageView_->setHidden(true);
  contentView().addSubview(nameLabCell_);
  contentView().addSubview(contentDetailLabCell_);
  contentView().addSubview(detailImageView_);
}

void PLMissionDetailSendOrderMessageTableViewCell::setCellDetailLayout(double value) {
  cellDetailLayout_ = value;
  setNeedsLayout();
}

void PLMissionDetailSendOrderMessageTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  nameLabCell_->setFrame({15, 0, 100, b.height()});
  const double left = 120;
  contentDetailLabCell_->setFrame(
      {left, 0, std::max(0.0, b.width() - left - cellDetailLayout_), b.height()});
  detailImageView_->setFrame({b.width() - 15 - 8, (b.height() - 14) / 2, 8, 14});
}

// ---- the footer ----

PLMissionProcessSendOrderRepairFooterView::PLMissionProcessSendOrderRepairFooterView(
    std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
  footerLineView_ = std::make_shared<ui::View>();
  footerLineView_->setBackgroundColor(lineGrey());
  contentView().addSubview(footerLineView_);
}

void PLMissionProcessSendOrderRepairFooterView::layoutSubviews() {
  ui::TableViewHeaderFooterView::layoutSubviews();
  footerLineView_->setFrame({15, 0, std::max(0.0, bounds().width() - 30), 0.5});
}

// ---- the screen ----

PLMissionProcessSendOrderRepairMessageViewController::
    PLMissionProcessSendOrderRepairMessageViewController() = default;
PLMissionProcessSendOrderRepairMessageViewController::
    ~PLMissionProcessSendOrderRepairMessageViewController() = default;

void PLMissionProcessSendOrderRepairMessageViewController::setModel(
    std::shared_ptr<PLMissionActionSendOrderBuilderModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  const std::string creating =
      PLLocalizedText("pl_mission_detail_progressCell_sendOrder_replaceString_creatingNow");
  auto value = [&](const std::optional<std::string>& text, const std::string& fallback) {
    return PLString::isNilOrEmpty(text) ? fallback : *text;
  };
  PLMissionActionSendOrderBuilderModel empty;
  const auto& m = model_ ? *model_ : empty;
  contentArrary_ = {
      {value(m.createdTime, creating), value(m.builderName, creating)},
      {value(m.mnCode, creating), value(m.status, creating), value(m.sendTime, creating),
       value(m.createdName, creating), value(m.maintenanceLeaderName, creating)},
      {value(m.emailRecipient, creating), value(m.emailCC, PLLocalizedText("pl_common_None")),
       PLLocalizedText("pl_mission_detail_progressCell_sendOrder_builderLetter")},
  };
  if (tableView_) tableView_->reloadData();
}

void PLMissionProcessSendOrderRepairMessageViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(std::string("维修通知函详情"));
  nameArrary_ = {
      {"创建时间", PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty")},
      {"函件编号", "发函状态", "发函时间", "创建人", "维保对接人"},
      {"主送人", "抄送人", "附件"},
  };
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setRowHeight(kRowHeight);
  tableView_->registerClass<PLMissionDetailSendOrderMessageTableViewCell>(kCellID);
  tableView_->registerHeaderFooterClass<PLMissionProcessSendOrderRepairFooterView>(kFooterID);
  auto me = self<PLMissionProcessSendOrderRepairMessageViewController>();
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);
  content->addSubview(tableView_);

  auto button = std::make_shared<PLShadowButton>();
  button->setTitle(std::string("重新发送"));
  button->setTitleColor(PLColorFromHex(PLWhiteHex));
  button->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  button->titleLabel().setFont(PLRegularFont(16));
  auto weak = weakSelf<PLMissionProcessSendOrderRepairMessageViewController>();
  button->addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock()) self->toSendLetterAgain(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  resendButton_ = button;
  content->addSubview(resendButton_);
  if (contentArrary_.empty()) setModel(model_);
  tableView_->reloadData();
}

void PLMissionProcessSendOrderRepairMessageViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  if (!tableView_) return;
  const ui::Rect area = plView()->bounds();
  tableView_->setFrame({0, 0, area.width(), area.height() - kButtonHeight});
  resendButton_->setFrame({0, area.height() - kButtonHeight, area.width(), kButtonHeight});
}

void PLMissionProcessSendOrderRepairMessageViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

// ---- the list ----

bool PLMissionProcessSendOrderRepairMessageViewController::isAttachment(
    const ui::IndexPath& indexPath) {
  return indexPath.section == 2 && indexPath.row == 2;
}

int64_t PLMissionProcessSendOrderRepairMessageViewController::numberOfSectionsInTableView(
    ui::TableView&) {
  return static_cast<int64_t>(nameArrary_.size());
}

int64_t PLMissionProcessSendOrderRepairMessageViewController::numberOfRowsInSection(
    ui::TableView&, int64_t section) {
  if (section < 0 || static_cast<size_t>(section) >= nameArrary_.size()) return 0;
  return static_cast<int64_t>(nameArrary_[static_cast<size_t>(section)].size());
}

std::shared_ptr<ui::TableViewCell>
PLMissionProcessSendOrderRepairMessageViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionDetailSendOrderMessageTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellID, indexPath));
  if (!cell) return cell;
  auto text = [&](const Texts& texts) -> std::string {
    const auto s = static_cast<size_t>(indexPath.section);
    const auto r = static_cast<size_t>(indexPath.row);
    return s < texts.size() && r < texts[s].size() ? texts[s][r] : std::string();
  };
  cell->nameLabCell().setText(text(nameArrary_));
  cell->contentDetailLabCell().setText(text(contentArrary_));
  const bool attachment = isAttachment(indexPath);
  cell->detailImageView().setHidden(!attachment);
  cell->setCellDetailLayout(attachment ? kArrowTrailing : kPlainTrailing);
  return cell;
}

std::optional<double>
PLMissionProcessSendOrderRepairMessageViewController::heightForFooterInSection(ui::TableView&,
                                                                               int64_t) {
  return kFooterHeight;
}

std::shared_ptr<ui::View>
PLMissionProcessSendOrderRepairMessageViewController::viewForFooterInSection(
    ui::TableView& tableView, int64_t section) {
  auto footer = std::dynamic_pointer_cast<PLMissionProcessSendOrderRepairFooterView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier(kFooterID));
  if (!footer) return footer;
  footer->footerLineView().setHidden(section != 0);
  if (section == 0) {
    footer->contentView().setBackgroundColor(PLColorFromHex(PLWhiteHex));
  } else if (section == 1) {
    footer->contentView().setBackgroundColor(lineGrey());
  } else {
    footer->contentView().setBackgroundColor(ui::Color::clear());
  }
  return footer;
}

void PLMissionProcessSendOrderRepairMessageViewController::didSelectRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  if (!isAttachment(indexPath)) return;
  auto preview = fromStoryboard<PLMissionProcessPreviewLetterViewController>(
      "MissonProcess", "PLMissionProcessPreviewLetterViewController");
  auto* nav = navigationController();
  if (!preview || !nav) return;
  preview->setShouldBottomButtomHidden(true);
  preview->setMnCode(model_ ? model_->mnCode : std::nullopt);
  nav->pushViewController(preview, true);
}

// ---- resending ----

void PLMissionProcessSendOrderRepairMessageViewController::toSendLetterAgain(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  if (!isMineAndOpen_) {
    PLToast::shareInstance().showMessage(toastSting_);
    return;
  }
  if (!model_ || PLString::isNilOrEmpty(model_->mnCode)) {
    PLToast::shareInstance().showMessage("维修通知函code为空，不能重发");
    return;
  }
  auto send = fromStoryboard<PLMissionProcessSubmitLetterViewController>(
      "MissonProcess", "PLMissionProcessSubmitLetterViewController");
  auto* nav = navigationController();
  if (!send || !nav) return;
  send->setMnCode(model_->mnCode);
  send->setIsSendLetterAgain(true);
  nav->pushViewController(send, true);
}
