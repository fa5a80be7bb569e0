#include "account/PLPersonalFeedbackRecordTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kMargin = 15;
constexpr double kStateWidth = 80;
constexpr double kLineHeight = 17;
}  // namespace

PLFeedbackStateLook PLFeedbackStateLook::forStatus(std::int64_t status) {
  return status != 0 ? PLFeedbackStateLook{"已回复", "00ba91"}
                     : PLFeedbackStateLook{"待回复", "ff755f"};
}

void PLFeedbackStateLook::apply(ui::Button& button) const {
  const ui::Color color = PLColorFromHex(hexColor);
  button.setTitle(title);
  button.setTitleColor(color);
  auto icon = ui::Image::named("pl_persional_fedback_type");
  button.setImage(icon ? PLImage::imageWithColor(*icon, color) : nullptr);
}

PLPersonalFeedbackRecordTableViewCell::PLPersonalFeedbackRecordTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLRegularFont(15));
  cellNameLab_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(cellNameLab_);
  cellTimeLab_ = std::make_shared<ui::Label>();
  cellTimeLab_->setFont(PLRegularFont(12));
  cellTimeLab_->setTextColor(PLColorFromHex(PLGray999Hex));
  contentView().addSubview(cellTimeLab_);
  cellTypeBtn_ = ui::Button::make();
  cellTypeBtn_->titleLabel().setFont(PLRegularFont(12));
  cellTypeBtn_->setUserInteractionEnabled(false);
  contentView().addSubview(cellTypeBtn_);
  awakeFromNib();
}

void PLPersonalFeedbackRecordTableViewCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  cellTypeBtn_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
}

void PLPersonalFeedbackRecordTableViewCell::setListModel(
    std::shared_ptr<PLFeedbackListModel> model) {
  OS_ASSERT_MAIN_THREAD();
  listModel_ = std::move(model);
  if (!listModel_) return;
  cellNameLab_->setText(listModel_->content.value_or(""));
  const auto& created = listModel_->createdTime;
  cellTimeLab_->setText(PLString::formateTimeInterval(
      created ? PLString::Nullable(std::to_string(*created)) : PLString::Nullable(nullptr),
      "yyyy-MM-dd HH:mm:ss"));
  PLFeedbackStateLook::forStatus(listModel_->status).apply(*cellTypeBtn_);
}

void PLPersonalFeedbackRecordTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  cellNameLab_->setFrame(ui::Rect(kMargin, 15, b.width() - 2 * kMargin, 21));
  const double bottomRow = b.height() - 15 - kLineHeight;
  cellTimeLab_->setFrame(ui::Rect(kMargin, bottomRow, 200, kLineHeight));
  cellTypeBtn_->setFrame(
      ui::Rect(b.width() - kMargin - kStateWidth, bottomRow, kStateWidth, kLineHeight));
}
