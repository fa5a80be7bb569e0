#pragma once
// A room of the property file lists: its full address, one line per owner ("name | phone", both
// masked, "无" for a missing one) and the bound / not-bound flag; along the bottom two buttons,
// "客户画像" (tag 1) over the left half and "客户拜访" (tag 2) over the right, reported with the
// room through didSelectUserType. Its height follows its owners. From the interface file of its
// name; reuse identifier "PLPropertyFileListCell". Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "property_files/PLPropertyFileSearchKeywordModel.h"

class PLPropertyFileListCell : public ui::TableViewCell {
 public:
  using Room = std::shared_ptr<PLPropertyFileSearchKeywordModel>;
  using UserTypeBlock = std::function<void(ui::Button& sender, const Room& room)>;
  static constexpr const char* kReuseIdentifier = "PLPropertyFileListCell";
  static constexpr long kPortraitTag = 1;
  static constexpr long kVisitTag = 2;
  // The buttons' height, and the gap below them to the row's bottom.
  static constexpr double kButtonHeight = 44;
  static constexpr double kBottomGap = 10;

  PLPropertyFileListCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLPropertyFileListCell() override;

  // A cell the table put aside, else a new one from the interface file.
  static std::shared_ptr<PLPropertyFileListCell> dequeueOrLoad(ui::TableView& tableView);
  // The two room lists (the property file's and the search's) share their rows: the cell of
  // `rooms[row]` with its buttons reporting to `onButton`, and the room of a row (none past the
  // end).
  static std::shared_ptr<PLPropertyFileListCell> forRoom(ui::TableView& tableView,
                                                         const std::vector<Room>& rooms,
                                                         std::int64_t row, UserTypeBlock onButton);
  static Room roomAt(const std::vector<Room>& rooms, std::int64_t row);

  ui::ImageView& flagImgView() const { return *flagImgView_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& peopleInfoLabel() const { return *peopleInfoLabel_; }
  ui::Button& portraitButton() const { return *portraitButton_; }
  ui::Button& visitButton() const { return *visitButton_; }

  const Room& searchKeywordModel() const { return searchKeywordModel_; }
  void setSearchKeywordModel(Room model);
  const UserTypeBlock& didSelectUserType() const { return didSelectUserType_; }
  void setDidSelectUserType(UserTypeBlock block) { didSelectUserType_ = std::move(block); }

  void didSelectIndex(ui::Button& sender);

 private:
  std::shared_ptr<ui::ImageView> flagImgView_;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> peopleInfoLabel_;
  std::shared_ptr<ui::Button> portraitButton_;
  std::shared_ptr<ui::Button> visitButton_;
  Room searchKeywordModel_;
  UserTypeBlock didSelectUserType_;
};
