/*
 * Fills a table row from one organisation and places its labels by hand instead of with
 * constraints. setModel writes the texts and asks for a new layout, layoutSubviews measures them
 * and sets the frames, and heightForWidth repeats the same sums to give the row's height. Those
 * two must use the same widths and gaps, or text is cut off or leaves a hole.
 */
#include "account/PLSwitchIdentityTableViewCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kTop = 25;
constexpr double kSide = 30;
constexpr double kRoleGap = 5;
constexpr double kMarkRight = 14;
constexpr double kMarkWidth = 50;
constexpr const char* kCurrentMark = "启用中";
}  // namespace

PLSwitchIdentityTableViewCell::PLSwitchIdentityTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  initialUI();
}

void PLSwitchIdentityTableViewCell::initialUI() {
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(ui::Font::boldSystemFont(16));
  titleLab_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(titleLab_);
  nameLab_ = std::make_shared<ui::Label>();
  nameLab_->setFont(ui::Font::systemFont(12));
  nameLab_->setTextColor(PLColorFromHex(PLGray666Hex));
  nameLab_->setNumberOfLines(0);
  contentView().addSubview(nameLab_);
  onLab_ = std::make_shared<ui::Label>();
  onLab_->setFont(ui::Font::systemFont(14));
  onLab_->setTextColor(PLColorFromHex(PLMainGreenHex));
  onLab_->setTextAlignment(ui::TextAlignment::Right);
  contentView().addSubview(onLab_);
}

void PLSwitchIdentityTableViewCell::setModel(const PLUserCompanyModel& model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = model;
  titleLab_->setText(model.companyName.value_or(""));
  std::string roles;
  // Absent permissions count as an empty list, which leaves the role label empty. Each name ends
  // with a line break, the last one included.
  for (const auto& role : model.permissions.value_or(std::vector<PLUserCompanyPermissionsModel>{}))
    roles += os::format("%@\n", role.permissionName);
  nameLab_->setText(roles);
  auto user = PLSingleton::shareInstance().user();
  // The name must be present, since two absent names would compare equal and mark an unnamed
  // organisation as current.
  const bool current = user && model.companyName && user->companyName() == model.companyName;
  onLab_->setText(current ? kCurrentMark : "");
  setNeedsLayout();
}

void PLSwitchIdentityTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  // Room for the mark is kept even when it is empty. At a width of 375 the text gets 375 - 60 - 50
  // = 265 and ends at 295, while the mark starts at 375 - 14 - 50 = 311. The maximum stops a
  // narrow row from giving a negative width.
  const double textWidth = std::max(0.0, b.width() - 2 * kSide - kMarkWidth);
  const double titleHeight = titleLab_->sizeThatFits({textWidth, 1e6}).height;
  titleLab_->setFrame(ui::Rect(kSide, kTop, textWidth, titleHeight));
  const double roleHeight = nameLab_->sizeThatFits({textWidth, 1e6}).height;
  nameLab_->setFrame(ui::Rect(kSide, kTop + titleHeight + kRoleGap, textWidth, roleHeight));
  onLab_->setFrame(ui::Rect(b.width() - kMarkRight - kMarkWidth, 0, kMarkWidth, b.height()));
}

double PLSwitchIdentityTableViewCell::heightForWidth(double width) {
  const double textWidth = std::max(0.0, width - 2 * kSide - kMarkWidth);
  // With a title 20 high and roles 30 high this gives 25 + 20 + 5 + 30 + 5 = 85; the last gap is
  // the space below the roles.
  return kTop + titleLab_->sizeThatFits({textWidth, 1e6}).height + kRoleGap +
         nameLab_->sizeThatFits({textWidth, 1e6}).height + kRoleGap;
}
