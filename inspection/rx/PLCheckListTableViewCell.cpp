/*
 * Draws one standard as a card that shows either its result tag or three result buttons. setModel
 * chooses between the two from the check status and keeps the choice in pending_, which the
 * geometry depends on, so it must run before heightForWidth. Row height and layout both come from
 * framesForWidth and therefore agree as long as they get the same width.
 */
#include "inspection/rx/PLCheckListTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kCheckCardSide = 30;
constexpr double kCheckCardStatusWidth = 80;
constexpr double kCheckCardStatusHeight = 22;
constexpr double kCheckCardButtonHeight = 32;

// Rounds up so that a fractional text height doesn't clip the last line; 1e6 stands for unlimited
// height.
double checkCardTextHeight(const ui::Label& label, double width) {
  return std::ceil(label.sizeThatFits(ui::Size{std::max(0.0, width), 1e6}).height);
}

}  // namespace

// A missing or unlisted code returns an empty text, which setModel takes as not yet checked.
PLCheckListTableViewCell::Status PLCheckListTableViewCell::statusOf(
    const std::optional<std::string>& check_status) {
  const std::string code = check_status.value_or("");
  if (code == "1") return {"已标记-不适用", "#666666", "#F1F1F1", 1};
  if (code == "2") return {"已查验-合格", "#00BA91", "#00BA91", 0.1};
  if (code == "3") return {"已查验-不合格", "#FF5757", "#FF5757", 0.1};
  return {};
}

PLCheckListTableViewCell::PLCheckListTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  contentView().setBackgroundColor(ui::Color::clear());
  card_ = std::make_shared<ui::View>();
  card_->setBackgroundColor(ui::Color::whiteColor());
  card_->layer().setCornerRadius(5);
  contentView().addSubview(card_);
  title_ = std::make_shared<ui::Label>();
  title_->setFont(PLFontNamed("Helvetica-Bold", 16));
  title_->setTextColor(PLColorFromHex(std::string("#333333")));
  title_->setNumberOfLines(2);
  title_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  status_ = std::make_shared<ui::Label>();
  status_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  status_->setTextAlignment(ui::TextAlignment::Center);
  detail_ = std::make_shared<ui::Label>();
  detail_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  detail_->setTextColor(PLColorFromHex(std::string("#666666")));
  detail_->setNumberOfLines(0);
  // These are siblings of the card, added after it so that they draw on top, and their frames use
  // row coordinates.
  for (const auto& l : {title_, status_, detail_}) contentView().addSubview(l);
  struct Look {
    const char* title;
    const char* text;
    const char* border;
  };
  // The position here becomes the button's tag and also indexes buttons_ and the widths in
  // framesForWidth. Tags are not result codes: "合格" has tag 0 but code "2".
  const Look looks[] = {{"合格", "#00BA91", "#00BA91"},
                        {"不合格", "#FF5757", "#FF5757"},
                        {"不适用", "#666666", "#999999"}};
  for (int tag = 0; tag < 3; ++tag) {
    auto b = ui::Button::make();
    b->setTitle(std::string(looks[tag].title));
    b->setTitleColor(PLColorFromHex(std::string(looks[tag].text)));
    b->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
    b->layer().setCornerRadius(16);
    b->layer().setBorderWidth(0.5);
    b->layer().setBorderColor(PLColorFromHex(std::string(looks[tag].border)));
    b->setTag(tag);
    b->addAction(
        [this](ui::Control& control) {
          if (auto delegate = delegate_.lock())
            delegate->btnClick(dynamic_cast<ui::Button*>(&control));
        },
        ui::TouchUpInside);
    contentView().addSubview(b);
    buttons_[tag] = std::move(b);
  }
}

void PLCheckListTableViewCell::setModel(
    std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> model) {
  model_ = std::move(model);
  const PLRXCkaBatchPresetRoomStandardRelation empty;
  const auto& m = model_ ? *model_ : empty;
  const std::string code = m.equipment_code.value_or("");
  // Gives "A-B(C1)", or "A-B" without a code. The inner formatted string is a temporary that lives
  // only until this statement ends, so its c_str must not be stored.
  title_->setText(os::format("%@-%@%@", m.major_name.value_or("").c_str(),
                             m.item_name.value_or("").c_str(),
                             code.empty() ? "" : os::format("(%@)", code.c_str()).c_str()));
  detail_->setText(m.standard_name.value_or(""));
  // Set afresh on every filling: a reused card may have shown the other kind.
  const Status status = statusOf(m.check_status);
  pending_ = status.text.empty();
  status_->setHidden(pending_);
  status_->setText(status.text);
  if (!pending_) {
    status_->setTextColor(PLColorFromHex(status.textHex));
    status_->setBackgroundColor(
        PLColorFromHex(status.backgroundHex).withAlpha(status.backgroundAlpha));
  }
  for (const auto& b : buttons_) b->setHidden(!pending_);
  // Switching between tag and buttons changes the title's width, so the old frames no longer fit.
  setNeedsLayout();
}

PLCheckListTableViewCell::Frames PLCheckListTableViewCell::framesForWidth(double width) const {
  Frames f;
  // A result leaves room on the title's right for the status.
  const double titleRight = pending_ ? kCheckCardSide : 115;
  const double titleWidth = std::max(0.0, width - kCheckCardSide - titleRight);
  f.title = ui::Rect(kCheckCardSide, 20, titleWidth,
                     std::max(checkCardTextHeight(*title_, titleWidth), kCheckCardStatusHeight));
  f.status = ui::Rect(width - kCheckCardSide - kCheckCardStatusWidth, 20, kCheckCardStatusWidth,
                      kCheckCardStatusHeight);
  const double detailWidth = std::max(0.0, width - 2 * kCheckCardSide);
  f.detail = ui::Rect(kCheckCardSide, f.title.maxY() + 8, detailWidth,
                      checkCardTextHeight(*detail_, detailWidth));
  const double widths[] = {70, 84, 84};
  double right = width - kCheckCardSide;
  // Places the buttons from right to left, so tag 0 is rightmost. At width 375 they start at 275,
  // 181 and 87.
  for (int tag = 0; tag < 3; ++tag) {
    f.buttons[tag] =
        ui::Rect(right - widths[tag], f.detail.maxY() + 10, widths[tag], kCheckCardButtonHeight);
    right -= widths[tag] + 10;
  }
  return f;
}

double PLCheckListTableViewCell::heightForWidth(double width) {
  // The 60 covers a gap of 10, the button's 32 and 18 below it. The card ends 5 above the row's
  // bottom, which leaves 13 of those 18 inside it.
  return framesForWidth(width).detail.maxY() + (pending_ ? 60 : 15);
}

void PLCheckListTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  card_->setFrame(ui::Rect(15, 5, std::max(0.0, b.width() - 30), std::max(0.0, b.height() - 10)));
  const Frames f = framesForWidth(b.width());
  title_->setFrame(f.title);
  status_->setFrame(f.status);
  detail_->setFrame(f.detail);
  for (int tag = 0; tag < 3; ++tag) buttons_[tag]->setFrame(f.buttons[tag]);
}
