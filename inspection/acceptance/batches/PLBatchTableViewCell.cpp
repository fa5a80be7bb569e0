/*
 * Draws one system as an inset white card and works out from its check stage which texts and
 * button to show. The constructor builds the subviews once, `setFrame` and `layoutSubviews` place
 * them, and `setModel` fills them on each reuse. `setModel` reads the batch status, signature
 * flags and assignment mark from the public fields, so a value set after it has no effect until
 * the next call.
 */
#include "inspection/acceptance/batches/PLBatchTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "platform/ui/AttributedString.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSideInset = 12;
constexpr double kContentInset = 5;

std::shared_ptr<ui::Label> label(double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed("PingFangSC-Regular", size));
  l->setTextColor(PLColorFromHex(std::string(hex)));
  return l;
}

// While a system is before its signing (not started, memo confirmation, or the initial check
// carried into the re-check) nobody has signed yet and problems may still be added.
bool beforeSigning(std::int64_t checkStatus, const std::optional<std::string>& batchStatus) {
  // Stage 3 counts only under "CBZT02": with "CBZT04", or with no status at all, the answer is
  // false and the signatures are shown.
  return checkStatus == 0 || checkStatus == 6 || (checkStatus == 3 && batchStatus == "CBZT02");
}

}  // namespace

PLBatchTableViewCell::PLBatchTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  // The shadow sits on the cell's own layer because the content view clips to its rounded bounds
  // and would cut it off.
  layer().setShadowColor(ui::Color::gray());
  layer().setShadowOpacity(0.05);
  layer().setShadowRadius(1);
  layer().setShadowOffset(ui::Size{1, 1});
  contentView().setBackgroundColor(ui::Color::whiteColor());
  contentView().layer().setCornerRadius(5);
  contentView().setClipsToBounds(true);

  titleLab_ = label(16, "#333333");
  detailLab_ = label(12, "#666666");
  infoLab_ = label(12, "#666666");
  rightBtn_ = std::make_shared<ui::Button>();
  rightBtn_->setTitle(std::string("新增问题"));
  rightBtn_->setTitleColor(PLColorFromHex(std::string("#00BA91")));
  rightBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 12));
  rightBtn_->layer().setBorderWidth(1);
  rightBtn_->layer().setBorderColor(PLColorFromHex(std::string("#00BA91")));
  rightBtn_->layer().setCornerRadius(14);
  rightBtn_->setHidden(true);
  rightBtn_->addAction(
      [this](ui::Control&) {
        // `addBtnNum` is read at the tap, so a reused cell reports the number last given to it; a
        // delegate that has gone is skipped.
        if (auto d = delegate.lock()) d->addBtnClick(addBtnNum);
      },
      ui::TouchUpInside);
  for (const auto& v : {std::static_pointer_cast<ui::View>(titleLab_),
                        std::static_pointer_cast<ui::View>(detailLab_),
                        std::static_pointer_cast<ui::View>(infoLab_),
                        std::static_pointer_cast<ui::View>(rightBtn_)})
    contentView().addSubview(v);
}

void PLBatchTableViewCell::setFrame(const ui::Rect& frame) {
  // The card stands apart from the screen's edges.
  ui::Rect inset = frame;
  // A row 375 wide at x 0 becomes 351 wide at x 12. A row of 24 or less keeps its frame, as the
  // inset would leave no width.
  if (frame.width() > 2 * kSideInset)
    inset =
        ui::Rect(frame.x() + kSideInset, frame.y(), frame.width() - 2 * kSideInset, frame.height());
  ui::TableViewCell::setFrame(inset);
}

void PLBatchTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = bounds();
  contentView().setFrame(ui::Rect(kContentInset, kContentInset, b.width() - 2 * kContentInset,
                                  b.height() - 2 * kContentInset));
  const double width = contentView().bounds().width();
  // Takes off both 20 margins, the 72 wide button and a 10 gap: a content view 341 wide leaves 219
  // for the texts, whether or not the button is hidden.
  const double textWidth = width - 20 - 20 - 72 - 10;
  titleLab_->setFrame(ui::Rect(20, 20, textWidth, 22));
  detailLab_->setFrame(ui::Rect(20, 20 + 22 + 8, textWidth, 17));
  infoLab_->setFrame(ui::Rect(20, 20 + 22 + 8 + 17 + 8, textWidth, 17));
  rightBtn_->setFrame(
      ui::Rect(width - 20 - 72, (contentView().bounds().height() - 28) / 2, 72, 28));
}

void PLBatchTableViewCell::setModel(std::shared_ptr<PLCkaBatchSysModel> model) {
  model_ = std::move(model);
  // A null model is stored, but the labels and the button keep what the previous model gave them.
  if (!model_) return;
  titleLab_->setText(model_->sys_name.value_or(""));

  const std::string stage = os::format(
      "当前查验状态:%@", PLCkaBatchSysModel::stepTitle(model_->check_status, status).c_str());
  ui::AttributedString detail(stage, {});
  const size_t length = detail.length();
  // The fixed prefix is seven characters long, so the orange starts at the stage title. With an
  // empty title the length is 7 and there is nothing to colour.
  if (length > 7) {
    ui::TextAttributes orange;
    orange.foregroundColor = PLColorFromHex(std::string("#FF873D"));
    detail.addAttributes(orange, os::Range{7, length - 7});
  }
  detailLab_->setAttributedText(detail);

  const bool open = beforeSigning(model_->check_status, status);
  if (open) {
    infoLab_->setText("签字情况:暂无");
  } else {
    infoLab_->setText(os::format("签字情况:地产%@,物业%@", signProperty != 0 ? "已签字" : "未签字",
                                 signEstate != 0 ? "已签字" : "未签字"));
  }
  const auto user = PLSingleton::shareInstance().user();
  const bool inspector = user && user->permission().find("AP09") != std::string::npos;
  // All three conditions must hold; without a logged-in user `inspector` is false and the button
  // stays hidden.
  rightBtn_->setHidden(!(open && inspector && isThisEngineer));
}
