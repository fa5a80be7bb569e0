/*
 * Shows one room as a bordered tile: configWithRoom fills the two labels and picks the corner
 * image, then asks for a layout. layoutSubviews measures the texts and the image again and stacks
 * the labels from the top, so no heights are stored between the two.
 */
#include "inspection/rx/PLRXHouseCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

PLRXHouseCollectionViewCell::PLRXHouseCollectionViewCell()
    : titleLabel_(std::make_shared<ui::Label>()),
      detailLabel_(std::make_shared<ui::Label>()),
      cornerImageView_(std::make_shared<ui::ImageView>()) {
  layer().setBorderWidth(0.5);
  layer().setBorderColor(PLColorFromHex(std::string("#B4B4B4")));
  layer().setCornerRadius(3);
  // Clipping cuts the corner mark to the rounded border; the mark is added last and so lies above
  // the labels.
  setClipsToBounds(true);
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  titleLabel_->setTextColor(PLColorFromHex(std::string("#333333")));
  detailLabel_->setNumberOfLines(0);
  detailLabel_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  detailLabel_->setTextColor(PLColorFromHex(std::string("#666666")));
  contentView().addSubview(titleLabel_);
  contentView().addSubview(detailLabel_);
  contentView().addSubview(cornerImageView_);
}

const char* PLRXHouseCollectionViewCell::cornerImageName(
    const std::optional<std::string>& checkStatus) {
  // A missing state equals none of the codes and ends at the empty name, which configWithRoom
  // turns into a null image.
  if (checkStatus == "1") return "ic_red_triangle_round";
  if (checkStatus == "2") return "ic_blue_triangle_round";
  if (checkStatus == "3") return "ic_green_triangle_round";
  return "";
}

void PLRXHouseCollectionViewCell::configWithRoom(const PLRXCkaBatchRoom& room) {
  OS_ASSERT_MAIN_THREAD();
  titleLabel_->setText(room.contract_house_id.value_or(""));
  detailLabel_->setText(room.space_point_type.value_or(""));
  // A reused tile drops the mark of its earlier room: a room of another state shows none.
  const char* mark = cornerImageName(room.check_status);
  cornerImageView_->setImage(*mark ? ui::Image::named(mark) : nullptr);
  setNeedsLayout();
}

void PLRXHouseCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  // Leaves 5 points on each side; a tile narrower than 10 gets width 0, not a negative one.
  const double width = std::max(0.0, b.width() - 10);
  const double title =
      titleLabel_->text().empty()
          ? 0
          : PLString::calculateHeightWithText(titleLabel_->text(), titleLabel_->font(), width);
  titleLabel_->setFrame(ui::Rect(5, 5, width, title));
  const double detail =
      PLString::calculateHeightWithText(detailLabel_->text(), detailLabel_->font(), width);
  // With a title 20 high the detail starts at 5 + 20 + 2.5 = 27.5; without a title it moves up to
  // 7.5.
  detailLabel_->setFrame(ui::Rect(5, 5 + title + 2.5, width, detail));
  const ui::Size mark =
      cornerImageView_->image() ? cornerImageView_->image()->size() : ui::Size{0, 0};
  // Flush with the top right corner: in a tile 100 wide a mark 16 wide starts at 84. Without an
  // image the frame is empty.
  cornerImageView_->setFrame(ui::Rect(b.width() - mark.width, 0, mark.width, mark.height));
}
