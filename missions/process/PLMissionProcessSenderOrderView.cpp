/*
 * Builds a dispatch form with two scrolling panels, one for the work order and one for the
 * notification letter, and shows one of them at a time. The constructor creates the views;
 * setBasicUI then configures the text rows, connects the actions and picks the front panel. The
 * host hands in the two request models through setters, which copy them into the views and work
 * out again whether the submit and next buttons are enabled. Taps go back to the host as action
 * codes, or as the letter itself. sendOrderSubmit completes the order body with the typed text,
 * checks it, submits it and reports to a weakly held host. Heights that vary are kept in members,
 * so a change to them is followed by a layout request.
 */
#include "missions/process/PLMissionProcessSenderOrderView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "foundation/text/PLString.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/process/PLDecimalInputRule.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr double kRowHeight = 50;
constexpr double kSwitchHeight = 44;
constexpr double kButtonHeight = 50;
// The sum of the block's two lines: a 36 point title and 44 point buttons below it. The three
// numbers must change together.
constexpr double kCostTypeHeight = 80;
constexpr double kCollapsedImagesHeight = 12;
// These tags tell the four text rows apart in the callbacks of their shared delegate, so they must
// stay distinct. They must also differ from -1, which the layout code uses to find title labels.
constexpr long kJobContentTag = 0;
constexpr long kRepairContentTag = 1;
constexpr long kLiaisonTag = 2;
constexpr long kNoteTag = 3;
constexpr const char* kChooseLiteral = "请选择";
constexpr const char* kListRequestChanged = "com.missionListRequestChanged.notification.pelor";

std::string chooseText() {
  return PLLocalizedText("pl_common_toChooseAItem");
}
std::string noneText() {
  return PLLocalizedText("pl_common_None");
}

// An absent value and an empty one are treated alike: both give the fallback.
std::string orText(const std::optional<std::string>& value, const std::string& fallback) {
  return PLString::isNilOrEmpty(value) ? fallback : *value;
}

// Only the length counts, so a row holding nothing but spaces passes as filled.
bool hasText(const PLTextView& row) {
  return row.remarks() && !row.remarks()->empty();
}

// Equal only when both are present.
bool sameValue(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a && b && *a == *b;
}

std::shared_ptr<ui::Label> titleLabel(const std::string& text) {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Left, PLRegularFont(14),
                                                    PLColorFromHex("#333333"), text);
}

std::shared_ptr<ui::Label> valueLabel() {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Right, PLRegularFont(14),
                                                    PLColorFromHex(PLGray666Hex), "");
}

// A clear button over a value label, so that tapping the value sends its action.
std::shared_ptr<ui::Button> overlayButton() {
  return ui::Button::make(ui::ButtonType::Custom);
}

// The colour follows from the text: a label showing the "choose" prompt gets PLGray999Hex, one
// with a chosen value PLGray666Hex. It therefore has to run again after the text changes, which is
// what refreshValueColors is for.
void colorValue(ui::Label& label) {
  label.setTextColor(PLColorFromHex(label.text() == chooseText() ? PLGray999Hex : PLGray666Hex));
}

}  // namespace

// ---- the host's shared services ----

void PLMissionProcessSendOrderHost::showSendOrderLoading(const std::string& text) {
  // sendOrderSubmit pairs this with hideSendOrderLoading in its success and failure callbacks.
  PLLoading::showLoadingHUD(text, 0);
}

void PLMissionProcessSendOrderHost::hideSendOrderLoading() {
  PLLoading::dismissLoadingHUD();
}

void PLMissionProcessSendOrderHost::showSendOrderToast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

void PLMissionProcessSendOrderHost::postSendOrderNotification(const std::string& name,
                                                              const os::Value& object) {
  os::NotificationCenter::defaultCenter().post(name, object);
}

// The form is the delegate of the fee field.
class PLMissionProcessSenderOrderView::FieldDelegate : public ui::TextFieldDelegate {
 public:
  explicit FieldDelegate(std::weak_ptr<PLMissionProcessSenderOrderView> form)
      : form_(std::move(form)) {}
  bool shouldChangeCharactersInRange(ui::TextField&, os::Range range,
                                     const std::string& replacement) override {
    // Once the form is gone there is nobody to judge the input, so the edit is let through.
    auto form = form_.lock();
    return !form || form->costShouldChange(range, replacement);
  }
  bool textFieldShouldReturn(ui::TextField& field) override {
    // The return key closes the keyboard and is never entered as text.
    field.resignFirstResponder();
    return false;
  }

 private:
  std::weak_ptr<PLMissionProcessSenderOrderView> form_;
};

// Both panels are built here, so the setters can use the labels and rows without null checks. The
// actions and the row delegate come later, in setBasicUI.
PLMissionProcessSenderOrderView::PLMissionProcessSenderOrderView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  buildPartyPanel();
  buildLetterPanel();
}

PLMissionProcessSenderOrderView::~PLMissionProcessSenderOrderView() = default;

// ---- building the view ----

void PLMissionProcessSenderOrderView::buildPartyPanel() {
  partyPanel_ = std::make_shared<ui::ScrollView>();
  partyPanel_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  addSubview(partyPanel_);

  builderLabelOrder_ = titleLabel("派单");
  builderLabelOrder_->setFont(PLSemiboldFont(15));
  responsibleTitle_ = titleLabel("责任方");
  builderName_r_ = valueLabel();
  repairTitle_ = titleLabel("维修方");
  repairLabelOrder_ = titleLabel("");
  repairName_r_ = valueLabel();
  repairButtonOrder_ = ui::Button::make(ui::ButtonType::Custom);
  repairRpButtonOrder_ = ui::Button::make(ui::ButtonType::Custom);
  workersTitle_ = titleLabel("工长");
  repairWokers_r_ = valueLabel();
  repairWokers_r_->setText(chooseText());
  repairWokersButton_ = overlayButton();
  auto lastestTitle = titleLabel("最晚完成时间");
  lastestTime_r_ = valueLabel();
  lastestTime_r_->setText(chooseText());
  lastestTimeButton_ = overlayButton();
  jobContent_ = std::make_shared<PLTextView>();
  jobContent_->setTag(kJobContentTag);
  // The order of this list is the stacking order. Each overlay button follows the value label it
  // covers; placed before it, the button would lie underneath.
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>{
           builderLabelOrder_, responsibleTitle_, builderName_r_, repairTitle_, repairName_r_,
           repairLabelOrder_, repairButtonOrder_, repairRpButtonOrder_, workersTitle_,
           repairWokers_r_, repairWokersButton_, lastestTitle, lastestTime_r_, lastestTimeButton_,
           jobContent_})
    partyPanel_->addSubview(view);
  // This title has no member of its own. The tag lets layoutPartyPanel find it among the panel's
  // subviews, so no other direct child of the panel may use -1.
  lastestTitle->setTag(-1);

  btnSave_ = ui::Button::make(ui::ButtonType::Custom);
  btnSave_->setTitle("提交", ui::StateNormal);
  PLButtonBar::pl_markedBarStyle(*btnSave_);
  btnSave_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
  btnSave_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
  btnSave_->setEnabled(false);
  partyPanel_->addSubview(btnSave_);
}

void PLMissionProcessSenderOrderView::buildLetterPanel() {
  letterPanel_ = std::make_shared<ui::ScrollView>();
  letterPanel_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  addSubview(letterPanel_);

  codeName_ = valueLabel();
  projectName_ = valueLabel();
  repairPlace_ = valueLabel();
  handelTime_ = valueLabel();
  lastestTime_ = valueLabel();
  lastestTime_->setText(chooseText());
  costFeild_ = std::make_shared<ui::TextField>();
  costFeild_->setTextAlignment(ui::TextAlignment::Right);
  costFeild_->setKeyboardType(ui::KeyboardType::DecimalPad);
  pelorEngineerView_ = std::make_shared<PLTextView>();
  pelorEngineerView_->setTag(kLiaisonTag);
  pelorEditButton_ = ui::Button::make(ui::ButtonType::Custom);
  pelorEditButton_->setTitle("编辑", ui::StateNormal);
  pelorEditButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  repairContent_ = std::make_shared<PLTextView>();
  repairContent_->setTag(kRepairContentTag);
  letterCompany_ = std::make_shared<PLTextView>();
  letterCompany_->setTag(kNoteTag);
  isImageShow_ = std::make_shared<ui::Switch>();
  imageView_ = PLhandleImageView::initWithFrame({0, 0, 375, 100});
  builderOrg_ = valueLabel();
  builderOrg_->setText(chooseText());
  builderOrgButton_ = overlayButton();

  // The order here must match the values array in layoutLetterPanel, which pairs the nth title
  // with the nth value. A row added to one list only would shift the titles against their values.
  const std::pair<const char*, std::shared_ptr<ui::View>> rows[] = {
      {"任务编号", codeName_},    {"项目", projectName_},      {"维修位置", repairPlace_},
      {"受理时间", handelTime_},  {"维修时限", lastestTime_},  {"预计费用(元)", costFeild_},
      {"上传图片", isImageShow_}, {"物业工程师", builderOrg_},
  };
  for (const auto& [title, value] : rows) {
    auto label = titleLabel(title);
    label->setTag(-1);
    letterPanel_->addSubview(label);
    letterPanel_->addSubview(value);
  }
  // The overlay button is added after the rows, so it lies above the builderOrg_ label and
  // receives its taps.
  for (const auto& view :
       std::vector<std::shared_ptr<ui::View>>{pelorEngineerView_, pelorEditButton_, repairContent_,
                                              letterCompany_, imageView_, builderOrgButton_})
    letterPanel_->addSubview(view);

  btnNext_ = ui::Button::make(ui::ButtonType::Custom);
  btnNext_->setTitle("下一步", ui::StateNormal);
  PLButtonBar::pl_markedBarStyle(*btnNext_);
  // The disabled image is a grey tint of the normal one, so it can be made only if the normal one
  // loads. Without it the button keeps just its title.
  if (auto image = ui::Image::named("mission_submit_gn")) {
    btnNext_->setImage(image, ui::StateNormal);
    btnNext_->setImage(PLImage::imageWithColor(*image, ui::Color::rgba255(200, 200, 200)),
                       ui::StateDisabled);
  }
  btnNext_->setEnabled(false);
  letterPanel_->addSubview(btnNext_);

  // Each panel gets its own pair of switch buttons, since a hidden panel hides its buttons too.
  // panelSwitches_ ends up with four entries: tag 0 for both panels, then tag 1 for both panels.
  // The tag names the side to show, and the superview tells which panel a button belongs to.
  for (long side : {0L, 1L}) {
    for (auto* panel : {partyPanel_.get(), letterPanel_.get()}) {
      auto button = ui::Button::make(ui::ButtonType::Custom);
      button->setTitle(side == 0 ? "派单" : "维修通知函", ui::StateNormal);
      button->setTitleColor(PLColorFromHex(PLGray666Hex), ui::StateNormal);
      button->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
      button->setTag(side);
      panel->addSubview(button);
      panelSwitches_.push_back(button);
    }
  }
}

// May be called again: texts, limits, delegates and the image switch are set afresh each time,
// while the button actions are added once only. The closures hold the form weakly because the form
// owns the buttons and delegates that keep them; a strong reference would make a cycle.
void PLMissionProcessSenderOrderView::setBasicUI(const std::string& sendOrderType) {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLMissionProcessSenderOrderView>();
  partyPanel_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  letterPanel_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  btnSave_->setSelected(false);
  btnNext_->setSelected(false);

  rowsDelegate_ = std::make_shared<PLTextViewDelegate>();
  rowsDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->rowHeightChanged(height, tag);
  };
  // The liaison row is editable only between a tap on the edit button and the end of editing.
  // Other rows ignore this callback.
  rowsDelegate_->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto self = weak.lock(); self && tag == kLiaisonTag)
      self->pelorEngineerView_->setEditAble(false);
  };
  jobContent_->configLeftTitle("工作内容(选填)", std::nullopt, std::nullopt, "请填写工作内容...",
                               kJobContentLimit, jobContentHeight_);
  pelorEngineerView_->configLeftTitle("佩洛对接人", std::nullopt, std::nullopt,
                                      "请填写佩洛对接人...", kLiaisonLimit, liaisonHeight_);
  pelorEngineerView_->setShouldBeRight(true);
  pelorEngineerView_->setShouldLimitTextHidden(true);
  pelorEngineerView_->setEditAble(false);
  repairContent_->configLeftTitle("维修内容", std::nullopt, std::nullopt, "请填写维修内容...",
                                  kRepairContentLimit, repairContentHeight_);
  letterCompany_->configLeftTitle("补充说明(选填)", std::nullopt, std::nullopt, "请输入补充说明...",
                                  kNoteLimit, noteHeight_);
  for (auto* row :
       {jobContent_.get(), pelorEngineerView_.get(), repairContent_.get(), letterCompany_.get()})
    row->setPlTXDelegate(rowsDelegate_);
  fieldDelegate_ = std::make_shared<FieldDelegate>(weak);
  costFeild_->setDelegate(fieldDelegate_);

  // Each call starts with the pictures switched off, so the image view is hidden along with the
  // switch to keep the two in step.
  isImageShow_->setOn(false);
  imageView_->setHidden(true);
  imageView_->setPopViewToChooseImage(true);

  // Only users with this role see the cost type block, and sendOrderSubmit demands a cost type
  // from the same users.
  if (PLMissionUserRoles::userHas("AP10")) {
    buildCostTypeBlock();
    workersTitle_->setText("工长");
  }

  // addAction adds to the actions already there, so without this flag a second setBasicUI would
  // send every tap twice.
  if (!built_) {
    built_ = true;
    const std::pair<std::shared_ptr<ui::Button>, std::int64_t> actions[] = {
        {repairWokersButton_, ChooseEngineer},
        {builderOrgButton_, ChoosePropertyEngineer},
        {lastestTimeButton_, ChooseLastestTime},
    };
    for (const auto& [button, action] : actions) {
      button->addAction(
          [weak, action = action](ui::Control&) {
            if (auto self = weak.lock()) self->send(action);
          },
          ui::TouchUpInside);
    }
    // The tag is read at the moment of the tap, so the same button can switch between saving the
    // order and assigning workers without being connected again.
    btnSave_->addAction(
        [weak](ui::Control& button) {
          if (auto self = weak.lock())
            self->send(button.tag() == kAssignWorkersTag ? AssignBuilderWorkers : SaveSendOrder);
        },
        ui::TouchUpInside);
    btnNext_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->letterNextClicked();
        },
        ui::TouchUpInside);
    // The row is made editable before it is asked to take the focus, because it is read-only the
    // rest of the time.
    pelorEditButton_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) {
            self->pelorEngineerView_->setEditAble(true);
            self->pelorEngineerView_->PLBecomePLFirstResponder();
          }
        },
        ui::TouchUpInside);
    // A new layout is needed as well as the change of visibility: the rows below the pictures move
    // up or down with the height given to the image view.
    isImageShow_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) {
            self->imageView_->setHidden(!self->isImageShow_->isOn());
            self->setNeedsLayout();
          }
        },
        ui::ValueChanged);
    for (const auto& button : panelSwitches_) {
      button->addAction(
          [weak](ui::Control& tapped) {
            if (auto self = weak.lock()) self->showPartyPanel(tapped.tag() == 0);
          },
          ui::TouchUpInside);
    }
  }
  // The type is compared with the localized title, so the caller must pass that same localized
  // text. Any other text brings the letter panel to the front.
  showPartyPanel(sendOrderType ==
                 PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty"));
  saveOrNextButtonShouldBeEnabeled();
}

// Builds the block at most once; later calls return at the first line and leave the present
// selection alone.
void PLMissionProcessSenderOrderView::buildCostTypeBlock() {
  if (costTypeView_) return;
  costTypeView_ = std::make_shared<ui::View>();
  costTypeView_->setBackgroundColor(ui::Color::whiteColor());
  auto title = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Left, ui::Font::named("PingFangSC-Semibold", 14),
      PLColorFromHex("#333333"), "工单成本费用类型");
  title->setTag(-1);
  costTypeView_->addSubview(title);
  auto weak = weakSelf<PLMissionProcessSenderOrderView>();
  // With an empty btnSelectTag_ neither button starts selected. A value of "1" selects the second
  // button, whose tag is 1.
  const bool chosenKnown = !btnSelectTag_.empty();
  const auto chosen = os::textIntegerValue(btnSelectTag_);
  const char* titles[] = {"质保期内", "质保期外"};
  for (size_t i = 0; i < 2; ++i) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTitle(titles[i], ui::StateNormal);
    button->setTitleColor(PLColorFromHex(PLGray666Hex), ui::StateNormal);
    button->setImage(ui::Image::named("online_batchlist_notselect"), ui::StateNormal);
    button->setImage(ui::Image::named("online_batchlist_select"), ui::StateSelected);
    button->setTag(static_cast<long>(i));
    button->setSelected(chosenKnown && chosen == static_cast<std::int64_t>(i));
    button->addAction(
        [weak, i](ui::Control&) {
          if (auto self = weak.lock()) self->chooseCostType(i);
        },
        ui::TouchUpInside);
    costTypeView_->addSubview(button);
    buttonsArray_.push_back(button);
  }
  partyPanel_->addSubview(costTypeView_);
  // The block takes room between the work content and the submit button, so the rows under it have
  // to be placed again.
  setNeedsLayout();
}

// All four switch buttons are updated, not just the tapped one, so that the pair in the panel
// coming to the front already shows the right side as selected.
void PLMissionProcessSenderOrderView::showPartyPanel(bool party) {
  partyInFront_ = party;
  partyPanel_->setHidden(!party);
  letterPanel_->setHidden(party);
  bringSubviewToFront(party ? partyPanel_.get() : letterPanel_.get());
  for (const auto& button : panelSwitches_) button->setSelected((button->tag() == 0) == party);
}

// Both panels are laid out, including the hidden one, which is why showPartyPanel can swap them
// without asking for a layout.
void PLMissionProcessSenderOrderView::layoutSubviews() {
  ui::View::layoutSubviews();
  partyPanel_->setFrame(bounds());
  letterPanel_->setFrame(bounds());
  layoutPartyPanel();
  layoutLetterPanel();
}

// Stacks the rows from top to bottom with y as the running position. The fixed part goes: switches
// and gap to 54, heading to 90, four rows of 50 to 290, then a gap of 10, so the work content
// starts at 300. What follows depends on the stored heights and on which optional blocks exist.
void PLMissionProcessSenderOrderView::layoutPartyPanel() {
  const double width = bounds().width();
  const double half = width / 2;
  size_t switchIndex = 0;
  for (const auto& button : panelSwitches_) {
    // The list mixes the buttons of both panels, so the index advances only for this panel's own.
    // The first one found takes the left half and the second the right half.
    if (button->superview() != partyPanel_.get()) continue;
    button->setFrame({half * static_cast<double>(switchIndex++), 0, half, kSwitchHeight});
  }
  double y = kSwitchHeight + 10;
  // Places one title and value pair and moves y on by a row. At a width of 375 the value runs from
  // 135 to 360, which leaves the same margin of 15 as on the left. The overlay gets exactly the
  // value's frame.
  const auto row = [&](ui::View& title, ui::View& value, ui::View* overlay) {
    title.setFrame({15, y, 120, kRowHeight});
    value.setFrame({135, y, width - 150, kRowHeight});
    if (overlay) overlay->setFrame({135, y, width - 150, kRowHeight});
    y += kRowHeight;
  };
  builderLabelOrder_->setFrame({15, y, width - 30, 36});
  y += 36;
  row(*responsibleTitle_, *builderName_r_, nullptr);
  row(*repairTitle_, *repairName_r_, nullptr);
  // The repair-side switch is not used by this form: kept, hidden, without room.
  for (auto* unused : {static_cast<ui::View*>(repairLabelOrder_.get()),
                       static_cast<ui::View*>(repairButtonOrder_.get()),
                       static_cast<ui::View*>(repairRpButtonOrder_.get())})
    unused->setFrame({0, 0, 0, 0});
  row(*workersTitle_, *repairWokers_r_, repairWokersButton_.get());
  // One direct child carries the tag -1, the title of the latest time, so this loop adds one row.
  // The cost type title has the same tag but sits inside costTypeView_ and is not met here.
  for (const auto& view : partyPanel_->subviews()) {
    if (view->tag() == -1) row(*view, *lastestTime_r_, lastestTimeButton_.get());
  }
  y += 10;
  jobContent_->setFrame({0, y, width, jobContentHeight_});
  y += jobContentHeight_ + 10;
  if (costTypeView_) {
    costTypeView_->setFrame({0, y, width, kCostTypeHeight});
    for (const auto& view : costTypeView_->subviews())
      if (view->tag() == -1) view->setFrame({15, 0, width - 30, 36});
    for (size_t i = 0; i < buttonsArray_.size(); ++i)
      buttonsArray_[i]->setFrame({half * static_cast<double>(i), 36, half, 44});
    y += kCostTypeHeight + 10;
  }
  if (assignSection_) {
    assignSection_->setFrame({0, y, width, assignSectionHeight_});
    y += assignSectionHeight_ + 10;
  }
  btnSave_->setFrame({15, y + 20, width - 30, kButtonHeight});
  // The content ends 20 points below the button, so the button can be scrolled clear of the bottom
  // edge.
  partyPanel_->setContentSize({width, y + 20 + kButtonHeight + 20});
}

// Puts a view supplied by the caller between the cost type block and the submit button. A
// different view replaces the former one, null removes it and closes the gap, and the same view
// passed again just takes the new height.
void PLMissionProcessSenderOrderView::setAssignSection(std::shared_ptr<ui::View> section,
                                                       double height) {
  OS_ASSERT_MAIN_THREAD();
  if (assignSection_ && assignSection_ != section) assignSection_->removeFromSuperview();
  assignSection_ = std::move(section);
  assignSectionHeight_ = height;
  if (assignSection_ && assignSection_->superview() != partyPanel_.get())
    partyPanel_->addSubview(assignSection_);
  setNeedsLayout();
}

void PLMissionProcessSenderOrderView::layoutLetterPanel() {
  const double width = bounds().width();
  const double half = width / 2;
  size_t switchIndex = 0;
  for (const auto& button : panelSwitches_) {
    if (button->superview() != letterPanel_.get()) continue;
    button->setFrame({half * static_cast<double>(switchIndex++), 0, half, kSwitchHeight});
  }
  // Titles and values were added in pairs: a title (tag -1) then its value.
  std::vector<ui::View*> titles;
  for (const auto& view : letterPanel_->subviews())
    if (view->tag() == -1) titles.push_back(view.get());
  // Indexes 0 to 5 are placed before the text rows, 6 is the picture switch and 7 the engineer
  // below the pictures. The row calls further down depend on these positions.
  const ui::View* values[] = {codeName_.get(),    projectName_.get(), repairPlace_.get(),
                              handelTime_.get(),  lastestTime_.get(), costFeild_.get(),
                              isImageShow_.get(), builderOrg_.get()};
  double y = kSwitchHeight + 10;
  const auto row = [&](size_t index) {
    if (index < titles.size()) titles[index]->setFrame({15, y, 120, kRowHeight});
    const auto value = const_cast<ui::View*>(values[index]);
    // The switch keeps its own size of 51 by 31 instead of filling the value column. At a width of
    // 375 it starts at 309 and ends at 360, in line with the right edge of the other values.
    if (value == isImageShow_.get())
      value->setFrame({width - 66, y + 10, 51, 31});
    else
      value->setFrame({135, y, width - 150, kRowHeight});
    y += kRowHeight;
  };
  for (size_t i = 0; i < 6; ++i) row(i);
  // The liaison row spans the panel and is as tall as its fixed text area needs, so the name under
  // its title stays inside it; the edit button sits on the row's title line at its right end.
  const double liaisonRow =
      std::max(liaisonHeight_, pelorEngineerView_->sizeThatFits({width, 0}).height);
  pelorEngineerView_->setFrame({0, y, width, liaisonRow});
  pelorEditButton_->setFrame({width - 60, y + 10, 60, 30});
  y += liaisonRow + 10;
  repairContent_->setFrame({0, y, width, repairContentHeight_});
  y += repairContentHeight_ + 10;
  letterCompany_->setFrame({0, y, width, noteHeight_});
  y += noteHeight_ + 10;
  row(6);
  // With the switch off only a gap of 12 remains. With it on, the image view reports the height it
  // needs, so the row below follows its content.
  const double imagesHeight =
      isImageShow_->isOn() ? imageView_->getSelfHeight() : kCollapsedImagesHeight;
  imageView_->setFrame({0, y, width, imagesHeight});
  y += imagesHeight;
  // The overlay is placed before row(7) runs, because that call moves y past the row the button
  // has to cover.
  builderOrgButton_->setFrame({135, y, width - 150, kRowHeight});
  row(7);
  btnNext_->setFrame({15, y + 20, width - 30, kButtonHeight});
  letterPanel_->setContentSize({width, y + 20 + kButtonHeight + 20});
}

// ---- the host's inputs ----

void PLMissionProcessSenderOrderView::setRepairModel(
    std::shared_ptr<PLMissionProcessRequestModel> body) {
  OS_ASSERT_MAIN_THREAD();
  repairModel_ = std::move(body);
  if (PLMissionUserRoles::userSupportsFee() && PLMissionUserRoles::userHas("AP02"))
    builderLabelOrder_->setText("指派施工员");
  repairLabelOrder_->setHidden(true);
  repairButtonOrder_->setHidden(true);
  repairRpButtonOrder_->setHidden(true);
  workersTitle_->setText("工长");
  // The host may set a body many times, but the recognizers must be added once, or one tap would
  // send its action repeatedly. Both parties stay tappable whether or not a name is filled in.
  if (!partiesTappable_) {
    partiesTappable_ = true;
    auto weak = weakSelf<PLMissionProcessSenderOrderView>();
    const std::pair<ui::Label*, std::int64_t> parties[] = {
        {builderName_r_.get(), ChooseResponsibleParty}, {repairName_r_.get(), ChooseRepairParty}};
    for (const auto& [label, action] : parties) {
      label->setUserInteractionEnabled(true);
      label->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
          [weak, action = action](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) self->send(action);
          }));
    }
  }
  if (!repairModel_) return;
  builderName_r_->setText(orText(repairModel_->builderName, "请先添加责任方"));
  repairName_r_->setText(orText(repairModel_->maintenanceName, "请先添加维修方"));
  repairWokers_r_->setText(orText(repairModel_->builderEngineerName, chooseText()));
  // Assigning the body's content replaces whatever has been typed in the row so far.
  jobContent_->setRemarks(repairModel_->content.value_or(""));
  if (PLMissionUserRoles::userHas("AP10")) repairModel_->tag = btnSelectTag_;
  saveOrNextButtonShouldBeEnabeled();
}

// Copies the letter into the rows. The labels and rows are filled before the buttons are checked,
// since that check reads the time limit and the three texts from the views and not from the
// letter.
void PLMissionProcessSenderOrderView::setBuilderModel(
    std::shared_ptr<PLMissionPNewLetterRequestModel> letter) {
  OS_ASSERT_MAIN_THREAD();
  builderModel_ = std::move(letter);
  if (builderModel_) {
    const auto& l = *builderModel_;
    codeName_->setText(orText(l.taskCode, noneText()));
    projectName_->setText(orText(l.stageName, noneText()));
    repairPlace_->setText(orText(l.roomName, noneText()));
    handelTime_->setText(orText(l.acceptTimeStr, noneText()));
    lastestTime_->setText(orText(l.limitTimeStr, chooseText()));
    const std::string fee = l.predictFee.value_or("");
    // A fee of "0" is shown as an empty field; other fees, such as "12.5", are shown as they are.
    costFeild_->setText(fee == "0" ? "" : fee);
    pelorEngineerView_->setRemarks(l.pelorPartner.value_or(""));
    repairContent_->setRemarks(l.maintenanceContent.value_or(""));
    letterCompany_->setRemarks(l.projectCorporation.value_or(""));
  }
  saveOrNextButtonShouldBeEnabeled();
}

// Stores the chosen parties in the letter, creating an empty letter if none is set yet. Ids 12 and
// 15 are joined to "12,15", from which the number 12 is kept, and the name also comes from the
// first row. An empty list clears both, which disables the next button. setBuilderModel replaces
// the whole letter, so a choice made before it is kept only if the new letter carries it.
void PLMissionProcessSenderOrderView::setResponsiblePartyArrary(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  if (!builderModel_) builderModel_ = PLMissionPNewLetterRequestModel::model();
  std::string ids;
  for (const auto& row : rows) {
    if (!ids.empty()) ids += ",";
    ids += row && row->builderId ? *row->builderId : "";
  }
  // The joined ids read as a number: the first row's id.
  builderModel_->builderId =
      rows.empty() ? std::nullopt : std::optional<std::int64_t>(os::textIntegerValue(ids));
  builderModel_->builderName =
      rows.empty() || !rows.front() ? std::nullopt : rows.front()->builderName;
  saveOrNextButtonShouldBeEnabeled();
}

// Changes the label and the body together; without a body only the label changes. The time is not
// among the conditions of the submit button, so refreshing the colours is enough.
void PLMissionProcessSenderOrderView::setLastestTimeString(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  lastestTime_r_->setText(text);
  if (repairModel_) repairModel_->timeLimit = text;
  refreshValueColors();
}

// ---- reactions ----

void PLMissionProcessSenderOrderView::refreshValueColors() {
  for (auto* label :
       {repairWokers_r_.get(), lastestTime_r_.get(), lastestTime_.get(), builderOrg_.get()})
    colorValue(*label);
}

// Works out both buttons from the current models and rows, and a missing model keeps its button
// disabled. It has to run after each change to a value it reads. The cost type is not checked
// here: sendOrderSubmit asks for it with a toast.
void PLMissionProcessSenderOrderView::saveOrNextButtonShouldBeEnabeled() {
  OS_ASSERT_MAIN_THREAD();
  bool save = false;
  if (const auto& body = repairModel_) {
    // Users with either of these roles must choose a worker. For a user with neither, the two
    // parties and the order id are enough.
    const bool workersOptional =
        !PLMissionUserRoles::userHas("AP02") && !PLMissionUserRoles::userHas("AP07");
    save = !PLString::isIDEmpty(body->maintenancePartyId) &&
           !PLString::isIDEmpty(body->builderId) &&
           (workersOptional || !PLString::isIDEmpty(body->workId)) &&
           !PLString::isIDEmpty(body->orderId);
  }
  btnSave_->setEnabled(save);

  bool next = false;
  if (const auto& l = builderModel_) {
    // The limit is taken from the label, where the "choose" prompt stands for no value, so both an
    // empty text and the prompt count as missing.
    const std::string limit = lastestTime_->text();
    next = l->builderId && l->stageId && l->projectId && hasText(*pelorEngineerView_) &&
           !limit.empty() && limit != chooseText() && hasText(*repairContent_) &&
           hasText(*letterCompany_) && !PLString::isIDEmpty(l->taskId) &&
           !PLString::isIDEmpty(l->companyId) && !PLString::isNilOrEmpty(l->acceptTimeStr) &&
           !PLString::isNilOrEmpty(l->taskCode);
  }
  btnNext_->setEnabled(next);
  refreshValueColors();
}

// Selects one button and clears the other, then stores the choice in the body as "0" or "1".
// Without a body only the buttons change.
void PLMissionProcessSenderOrderView::chooseCostType(size_t index) {
  for (size_t i = 0; i < buttonsArray_.size(); ++i) buttonsArray_[i]->setSelected(i == index);
  if (repairModel_) repairModel_->tag = index == 0 ? "0" : "1";
  saveOrNextButtonShouldBeEnabeled();
}

// Editing is ended first, so the keyboard is closed before the host reacts, for instance by
// opening a chooser. Without a callback the tap has no further effect.
void PLMissionProcessSenderOrderView::send(std::int64_t action) {
  endEditing(true);
  if (didSaveOrNext_) didSaveOrNext_(action);
}

void PLMissionProcessSenderOrderView::letterNextClicked() {
  endEditing(true);
  if (!builderModel_) return;
  // The note is read from its row at this moment, after editing has ended, so the letter carries
  // the text as it now stands. An empty row is stored as an empty string, not as an absent value.
  builderModel_->projectCorporation = letterCompany_->remarks().value_or("");
  if (letterNext_) letterNext_(builderModel_);
}

// Takes the new height of a text row, found by its tag, and asks for a layout. A tag that belongs
// to none of the four rows is ignored.
void PLMissionProcessSenderOrderView::rowHeightChanged(double height, long tag) {
  double* rowHeight = nullptr;
  ui::ScrollView* panel = nullptr;
  switch (tag) {
    case kJobContentTag:
      rowHeight = &jobContentHeight_, panel = partyPanel_.get();
      break;
    case kRepairContentTag:
      rowHeight = &repairContentHeight_, panel = letterPanel_.get();
      break;
    case kLiaisonTag:
      rowHeight = &liaisonHeight_;
      break;
    case kNoteTag:
      rowHeight = &noteHeight_;
      break;
    default:
      return;
  }
  // Scrolls by the same amount as the row grows, so the line being typed keeps its place on the
  // screen: with an offset of 100, a row going from 80 to 100 gives 120. The offset never drops
  // below 0. This must come before the new height is stored, because the difference needs the old
  // one.
  if (panel) {
    const ui::Point offset = panel->contentOffset();
    panel->setContentOffset({offset.x, std::max(0.0, offset.y + height - *rowHeight)});
  }
  *rowHeight = height;
  setNeedsLayout();
}

// Judges one edit of the fee, with at most two decimal places. True lets the field make the change
// itself; false means the change is refused or has already been made here.
bool PLMissionProcessSenderOrderView::costShouldChange(os::Range range,
                                                       const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  if (replacement == "\n") {
    costFeild_->resignFirstResponder();
    return false;
  }
  const auto verdict =
      PLJudgeDecimalInput(costFeild_->text(), range, replacement, 2, PLDecimalPlaces::ByPosition);
  if (!verdict.message.empty()) PLToast::shareInstance().showMessage(verdict.message);
  // The text is written directly, so false must be returned or the field would insert the
  // replacement a second time. A typed "." becomes "0.".
  if (verdict.zeroFirst) {
    // The point lands after the zero.
    costFeild_->setText("0" + replacement);
    return false;
  }
  return verdict.accept;
}

// ---- the dispatch submission ----

void PLMissionProcessSenderOrderView::sendOrderSubmit(
    const std::shared_ptr<PLMissionProcessHandle>& handle, const PLMissionDetailInfoModel& mission,
    std::weak_ptr<PLMissionProcessSendOrderHost> host) {
  // Checks run in order, and the first that fails shows its toast and ends the call before any
  // request is made. The body is the same object as repairModel_, so the content and type written
  // here stay in it even when a check stops the submission.
  OS_ASSERT_MAIN_THREAD();
  auto h = host.lock();
  if (!h || !repairModel_ || !handle) return;
  auto body = repairModel_;
  body->content = jobContent_->remarks().value_or("");
  body->type = 0;
  if (PLMissionUserRoles::userHas("AP10") && PLString::isNilOrEmpty(body->tag)) {
    h->showSendOrderToast("请选择工单成本费用类型");
    return;
  }
  if (repairWokers_r_->text() == kChooseLiteral) {
    h->showSendOrderToast(os::format("请选择%@", workersTitle_->text()));
    return;
  }
  // Refuses an order that would repeat the present assignment: engineer, responsible party and
  // repair party must all match. sameValue is false when a value is missing on either side, so a
  // mission without an engineer is never taken for a repeat.
  if (sameValue(body->builderEngineerId, mission.builderEngineerId) &&
      sameValue(body->builderId, mission.builderId) &&
      sameValue(mission.repairBusinessId, body->maintenancePartyId)) {
    h->showSendOrderToast(os::format("已经指派给%@，不允许重复派单", body->builderEngineerName));
    return;
  }
  h->showSendOrderLoading("提交中...");
  // The callbacks capture only the weak host, so a running request keeps neither the screen nor
  // the form alive. If the host is gone when the answer arrives, nothing is shown or posted.
  handle->submitByType(
      1, body,
      [host] {
        // The locked pointer keeps the host alive until the last call below, even if popping the
        // screen releases its other owners.
        auto h = host.lock();
        if (!h) return;
        h->showSendOrderToast("提交成功");
        h->postSendOrderNotification(PLMissionSomethingChangedNotification, os::Value());
        h->postSendOrderNotification(kListRequestChanged, os::Value{{"type", "sendOrder"}});
        h->popSendOrderScreen();
        h->hideSendOrderLoading();
      },
      [host](const std::optional<std::string>& message) {
        auto h = host.lock();
        if (!h) return;
        // The loading view is removed before the message appears. The screen stays open with its
        // entries, so the user can submit again.
        h->hideSendOrderLoading();
        h->showSendOrderToast(message.value_or(""));
      });
}
