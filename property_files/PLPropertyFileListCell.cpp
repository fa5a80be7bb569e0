#include "property_files/PLPropertyFileListCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"

namespace {

ui::RegisterNib<PLPropertyFileListCell> PLPropertyFileListCellNib("PLPropertyFileListCell");

constexpr double kMargin = 15;

// A text's boolean value as the platform reads it: after blanks, a sign and zeros, a "Y", "y",
// "T", "t" or a digit 1 to 9 means true.
bool textBoolValue(const std::optional<std::string>& text) {
  if (!text) return false;
  size_t i = 0;
  const std::string& s = *text;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  if (i >= s.size()) return false;
  const char c = s[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string maskedOrNone(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) ? std::string("无") : PLString::nameOrPhoneEncryption(*text);
}

std::shared_ptr<ui::Button> userTypeButton(const std::string& title, const char* image, long tag) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setTag(tag);
  button->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  button->setTitleColor(PLColorFromHex("#00BA91"));
  button->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 14));
  button->titleLabel().setNumberOfLines(1);
  button->setImage(ui::Image::named(image));
  button->setTitle(title);
  return button;
}

}  // namespace

PLPropertyFileListCell::PLPropertyFileListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  content.setBackgroundColor(PLColorFromHex("#FFFFFF"));

  flagImgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(flagImgView_);
  flagImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(kMargin);
    make.right().equalTo(content).offset(-kMargin);
    make.size().equalTo(ui::Size{44, 18});
  });

  propertyLabel_ = std::make_shared<ui::Label>();
  propertyLabel_->setFont(ui::Font::named("PingFangSC-Semibold", 15));
  propertyLabel_->setTextColor(PLColorFromHex("#333333"));
  propertyLabel_->setNumberOfLines(0);
  content.addSubview(propertyLabel_);
  propertyLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(content).offset(kMargin);
    make.right().equalTo(flagImgView_->leftAnchor()).offset(-10);
  });

  peopleInfoLabel_ = std::make_shared<ui::Label>();
  peopleInfoLabel_->setFont(ui::Font::named("PingFangSC-Regular", 13));
  peopleInfoLabel_->setTextColor(PLColorFromHex("#666666"));
  peopleInfoLabel_->setNumberOfLines(0);
  content.addSubview(peopleInfoLabel_);
  peopleInfoLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(propertyLabel_->bottomAnchor()).offset(8);
    make.left().equalTo(content).offset(kMargin);
    make.right().equalTo(content).offset(-kMargin);
  });

  portraitButton_ = userTypeButton("客户画像", "pl_home_house_room_recoder", kPortraitTag);
  visitButton_ = userTypeButton("客户拜访", "pl_home_house_room_book", kVisitTag);
  for (const auto& button : {portraitButton_, visitButton_}) {
    // The buttons live and die with this cell.
    button->addAction(
        [this](ui::Control& sender) { didSelectIndex(static_cast<ui::Button&>(sender)); },
        ui::TouchUpInside);
    content.addSubview(button);
  }
  portraitButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(peopleInfoLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(content);
    make.right().equalTo(content.centerXAnchor());
    make.height().equalTo(kButtonHeight);
  });
  visitButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().height().equalTo(*portraitButton_);
    make.left().equalTo(content.centerXAnchor());
    make.right().equalTo(content);
  });

  // The grey gap between rows, below the buttons: the row ends with it.
  auto gap = std::make_shared<ui::View>();
  gap->setBackgroundColor(PLColorFromHex("#F5F5F5"));
  content.addSubview(gap);
  gap->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(portraitButton_->bottomAnchor());
    make.left().right().equalTo(content);
    make.height().equalTo(kBottomGap);
  });
}

std::shared_ptr<PLPropertyFileListCell> PLPropertyFileListCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLPropertyFileListCell>(
      tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  return cell ? cell : ui::Nib::loadFirst<PLPropertyFileListCell>(kReuseIdentifier);
}

std::shared_ptr<PLPropertyFileListCell> PLPropertyFileListCell::forRoom(
    ui::TableView& tableView, const std::vector<Room>& rooms, std::int64_t row,
    UserTypeBlock onButton) {
  auto cell = dequeueOrLoad(tableView);
  cell->setSearchKeywordModel(roomAt(rooms, row));
  cell->setDidSelectUserType(std::move(onButton));
  return cell;
}

PLPropertyFileListCell::Room PLPropertyFileListCell::roomAt(const std::vector<Room>& rooms,
                                                            std::int64_t row) {
  return row >= 0 && static_cast<std::size_t>(row) < rooms.size()
             ? rooms[static_cast<std::size_t>(row)]
             : nullptr;
}

void PLPropertyFileListCell::setSearchKeywordModel(Room model) {
  OS_ASSERT_MAIN_THREAD();
  searchKeywordModel_ = std::move(model);
  const auto* room = searchKeywordModel_.get();
  propertyLabel_->setText(room ? room->roomFullName.value_or("(null)") : "(null)");
  std::string people;
  if (room && room->ownerList) {
    const auto& owners = *room->ownerList;
    for (size_t i = 0; i < owners.size(); ++i) {
      if (i > 0) people += "\n";
      people += maskedOrNone(owners[i].ownerName) + " | " + maskedOrNone(owners[i].ownerPhone);
    }
  }
  peopleInfoLabel_->setText(people);
  flagImgView_->setImage(ui::Image::named(
      room && textBoolValue(room->registerUser) ? "home_binding" : "home_bindingnot"));
}

void PLPropertyFileListCell::didSelectIndex(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (!didSelectUserType_) return;
  auto block = didSelectUserType_;
  block(sender, searchKeywordModel_);
}

PLPropertyFileListCell::~PLPropertyFileListCell() = default;
