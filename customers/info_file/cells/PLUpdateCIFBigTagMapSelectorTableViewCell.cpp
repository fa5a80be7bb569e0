#include "customers/info_file/cells/PLUpdateCIFBigTagMapSelectorTableViewCell.h"

#include "customers/info_file/cells/PLCIFCellStyle.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kBigTagMapTop = 11;
constexpr double kBigTagMapPicture = 70;
constexpr double kBigTagMapMarkGap = 6;
constexpr double kBigTagMapMarkWidth = 21.5;
constexpr double kBigTagMapMarkHeight = 22;
constexpr double kBigTagMapBottom = 11.5;

}  // namespace

PLUpdateCIFBigTagMapSelectorTableViewCell::PLUpdateCIFBigTagMapSelectorTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  leftButton_ = makeMark(0);
  middleButton_ = makeMark(1);
  rightButton_ = makeMark(2);
  setupUI();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLUpdateCIFBigTagMapSelectorTableViewCell::~PLUpdateCIFBigTagMapSelectorTableViewCell() = default;

std::shared_ptr<ui::Button> PLUpdateCIFBigTagMapSelectorTableViewCell::makeMark(long tag) {
  auto mark = ui::Button::make(ui::ButtonType::Custom);
  mark->setTag(tag);
  mark->setImage(ui::Image::named("house_batchnotselect"), ui::StateNormal);
  mark->setImage(ui::Image::named("house_batchselect"), ui::StateSelected);
  mark->addTarget(
      this,
      [this](ui::Control& sender) {
        clikeToChooseANewTagWithSender(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  return mark;
}

void PLUpdateCIFBigTagMapSelectorTableViewCell::setupUI() {
  const double w = PLScreenWidth();
  ui::View& content = contentView();
  auto addPicture = [&](const char* image, double centre) {
    auto picture = std::make_shared<ui::ImageView>(ui::Image::named(image));
    content.addSubview(picture);
    picture->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(content).offset(kBigTagMapTop);
      make.left().equalTo(content).offset(centre - kBigTagMapPicture / 2);
      make.size().equalTo(ui::Size{kBigTagMapPicture, kBigTagMapPicture});
    });
    return picture;
  };
  auto placeMark = [&](const std::shared_ptr<ui::Button>& mark, const ui::View& picture) {
    content.addSubview(mark);
    mark->makeConstraints([&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(picture);
      make.top().equalTo(picture.bottomAnchor()).offset(kBigTagMapMarkGap);
      make.size().equalTo(ui::Size{kBigTagMapMarkWidth, kBigTagMapMarkHeight});
    });
  };
  auto addSeparator = [&](double x) {
    auto line = PLCIFCellStyle::hairline();
    content.addSubview(line);
    line->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(content).offset(x - 0.25);
      make.width().equalTo(0.5);
      make.top().equalTo(content).offset(kBigTagMapTop);
      make.bottom().equalTo(content).offset(-kBigTagMapBottom);
    });
  };

  auto leftPicture = addPicture("relationship_1", w / 6);
  placeMark(leftButton_, *leftPicture);
  addSeparator(w / 3);
  auto middlePicture = addPicture("relationship_3", w / 2);
  placeMark(middleButton_, *middlePicture);
  addSeparator(2 * w / 3);
  auto rightPicture = addPicture("relationship_2", 5 * w / 6);
  placeMark(rightButton_, *rightPicture);
}

double PLUpdateCIFBigTagMapSelectorTableViewCell::heightForWidth(double) {
  return kBigTagMapTop + kBigTagMapPicture + kBigTagMapMarkGap + kBigTagMapMarkHeight +
         kBigTagMapBottom;
}

void PLUpdateCIFBigTagMapSelectorTableViewCell::updateTagButtons() {
  leftButton_->setSelected(left_);
  middleButton_->setSelected(middle_);
  rightButton_->setSelected(right_);
}

void PLUpdateCIFBigTagMapSelectorTableViewCell::clikeToChooseANewTagWithSender(ui::Button& sender) {
  const bool selected = !sender.isSelected();
  sender.setSelected(selected);
  switch (sender.tag()) {
    case 0:
      setLeft(selected);
      break;
    case 1:
      setMiddle(selected);
      break;
    default:
      setRight(selected);
      break;
  }
  if (block_) block_(sender.tag(), selected);
}
