/*
 * Builds the two rows of the pass screen, lets the user change the receiving unit and puts the
 * decision into the request body. One transfer record carries the data: buildRows reads the unit
 * names from it, the chooser's answer writes a new unit id into it, and fillDecision copies that
 * id into the body. The label and the id change together or not at all, so the unit on screen is
 * the one that is sent. The rows must be built before a tap or an answer can touch the labels.
 */
#include "approvals/PLApprovePassViewController.h"

#include <charconv>
#include <optional>
#include <string>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

namespace {

// The object's construction does the registering, so nothing else needs to refer to this variable.
os::RegisterClass<PLApprovePassViewController> PLApprovePassViewControllerRegistration(
    "PLApprovePassViewController");

constexpr double kPassRowHeight = 50;

// The whole text as a decimal integer; nullopt for anything else ("", "12a", " 12").
std::optional<std::int64_t> passDecimalInteger(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text->data() + text->size();
  // from_chars takes no leading blank or plus sign, and reports a number beyond 64 bits as an
  // error. For "12a" it succeeds with 12 but stops at the 'a', which is why the end position is
  // checked as well.
  const auto [at, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

PLApprovePassViewController::PLApprovePassViewController() = default;
PLApprovePassViewController::~PLApprovePassViewController() = default;

// ---- building the view ----

std::shared_ptr<ui::View> PLApprovePassViewController::buildRows(ui::View& content) {
  const auto& transfer = *record();
  // The row made last. Each new row hangs below it, so the order of the row calls is the order on
  // screen: the first starts at 0, the second at 50. The plain pointer stays valid because the
  // content view holds the row.
  const ui::View* above = nullptr;
  auto row = [&](const std::string& captionText) {
    auto made = std::make_shared<ui::View>();
    content.addSubview(made);
    made->makeConstraints([&](ui::ConstraintMaker& make) {
      if (above)
        make.top().equalTo(above->bottomAnchor());
      else
        make.top().equalTo(content);
      make.left().right().equalTo(content);
      make.height().equalTo(kPassRowHeight);
    });
    auto caption = std::make_shared<ui::Label>();
    caption->setText(captionText);
    caption->setFont(PLSemiboldFont(14));
    made->addSubview(caption);
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*made).offset(PLCommonMargin);
      make.centerY().equalTo(*made);
    });
    auto value = std::make_shared<ui::Label>();
    value->setFont(PLRegularFont(14));
    value->setTextColor(PLColorFromHex(PLGray666Hex));
    made->addSubview(value);
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      // A fixed left edge, not one tied to the caption, keeps the values of both rows in one
      // column.
      make.left().equalTo(*made).offset(110);
      make.right().equalTo(*made).offset(-PLCommonMargin);
      make.centerY().equalTo(*made);
    });
    above = made.get();
    return std::make_pair(made, value);
  };
  originalBuilderLabel_ = row("申请单位").second;
  originalBuilderLabel_->setText(PLStringOrDefault(transfer.applicantUnitName, "无"));
  auto [transferRow, transferValue] = row("转交单位");
  transferView_ = transferRow;
  transferLabel_ = transferValue;
  transferLabel_->setText(PLStringOrDefault(transfer.handoverUnitName, "无"));

  // The row's recognizer keeps this closure, and the screen keeps the row; a strong reference here
  // would form a cycle and the screen would never be freed.
  auto weak = weakSelf<PLApprovePassViewController>();
  transferView_->setUserInteractionEnabled(true);
  transferView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->chooseTransferTap();
      }));
  return transferView_;
}

void PLApprovePassViewController::viewWillAppear(bool animated) {
  PLApproveDecisionViewController::viewWillAppear(animated);
  // The unit chooser hides the bar.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

// ---- reactions ----

void PLApprovePassViewController::chooseTransferTap() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = PLSingleton::shareInstance().companyVC();
  // Without a chooser in the session a new one is made. A shared one may still hold the settings
  // of an earlier use, so mark, callback, transfer flag and placeholder are set on every tap.
  if (!chooser) chooser = std::make_shared<PLSelectionWithNetViewController>();
  auto weak = weakSelf<PLApprovePassViewController>();
  chooser->setMarkInfo({std::to_string(record()->handoverId)}, false,
                       [weak](const PLSelectionWithNetViewController::Records& chosen) {
                         auto self = weak.lock();
                         // An empty choice, or a unit without a numeric id, keeps the unit applied
                         // for.
                         if (!self || chosen.empty() || !chosen.front()) return;
                         // The id is parsed before anything is written, so an unusable one leaves
                         // both the label and the record as they were.
                         const auto id = passDecimalInteger(chosen.front()->builderId);
                         if (!id) return;
                         self->transferLabel_->setText(chosen.front()->builderName.value_or(""));
                         self->record()->handoverId = *id;
                       });
  chooser->setIsTransfer(false);
  chooser->setPlaceHolder("请输入转交单位名称");
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

// Reads the id when the body is filled, so a unit chosen after the screen opened is the one sent.
// Without a record the id goes out as 0.
void PLApprovePassViewController::fillDecision(PLOnlineCommonRequestModel& body) const {
  body.status = "1";
  body.handoverId = deliveryModel() ? deliveryModel()->handoverId : 0;
}
