#pragma once
// One mission row of PLMissionListTableView: title, property line, requester line, time line and
// the chips of its list kind on a card, with the overdue badge and its clock, and a checkbox in
// selection mode. Everything shown is rebuilt on every setModel(). Reuse identifier
// "PLMissionListCell". Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/views/PLMissionTagsView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionListCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLMissionListCell";
  // Bottom strip below the card outside selection mode.
  static constexpr double kBottomViewHeight = 10;

  // List kinds (the table's viewType).
  enum Kind : std::int64_t {
    Ordinary = 0,
    AboutToTimeOut = 1,
    NotProcessedYet = 2,
    ReactivatedByCustomer = 3,
    SearchAndPropertyFile = 4,
  };

  PLMissionListCell();
  explicit PLMissionListCell(const std::string& reuseIdentifier);

  const std::shared_ptr<PLMissionListModel>& model() const { return model_; }
  // Fills the row for the model and the current cellType and bHasCheckbox.
  void setModel(std::shared_ptr<PLMissionListModel> model);
  std::int64_t cellType() const { return cellType_; }
  void setCellType(std::int64_t type) { cellType_ = type; }
  bool bHasCheckbox() const { return bHasCheckbox_; }
  void setBHasCheckbox(bool on) { bHasCheckbox_ = on; }
  bool bSelected() const { return bSelected_; }
  void setBSelected(bool selected) { bSelected_ = selected; }
  // Told the new flag and the mission id after a checkbox tap.
  using TapCheckbox = std::function<void(bool selected, const std::optional<std::string>& orderId)>;
  void setTapCheckboxViewBlock(TapCheckbox block) { tapCheckboxViewBlock_ = std::move(block); }

  // Runs the clock: a turn a second after a 0.6 s rest, 10 − elapsed times; none at 10.
  void showHandleNumAnimation(std::int64_t elapsedSeconds);
  void checkboxBtnClicked();
  // Checkbox and card images and the card's alpha for the flag.
  void changeCheckboxViewWithSelected(bool selected);
  void arrayAddText(const std::string& text, const std::string& imageName,
                    ui::Color backgroundColor, ui::Color textColor);

  // The chips being built, index-aligned.
  const std::vector<std::string>& textArray() const { return textArray_; }
  const std::vector<std::string>& imageArray() const { return imageArray_; }
  const std::vector<ui::Color>& backgroundColorsArray() const { return backgroundColorsArray_; }
  const std::vector<ui::Color>& textColorArray() const { return textColorArray_; }

  ui::Label& taskTitleLabel() const { return *taskTitleLabel_; }
  ui::Label& housePropertyLabel() const { return *housePropertyLabel_; }
  ui::Label& ownerNameLabel() const { return *ownerNameLabel_; }
  ui::Label& acceptLabel() const { return *acceptLabel_; }
  PLMissionTagsView& tagsView() const { return *tagsView_; }
  ui::View& outTimeBackView() const { return *outTimeBackView_; }
  ui::ImageView& outTimeClockImageView() const { return *outTimeClockImageView_; }
  ui::ImageView& outTimeEarImageView() const { return *outTimeEarImageView_; }
  ui::Label& outTimeLable() const { return *outTimeLable_; }
  ui::View& missionListView() const { return *missionListView_; }
  ui::ImageView& missionListImageView() const { return *missionListImageView_; }
  ui::Button& checkboxBtn() const { return *checkboxBtn_; }
  ui::View& cellBottomView() const { return *cellBottomView_; }
  // The space between the title and the card's right edge: 15, or the badge's room.
  double titleLabelRightMarginConst() const { return titleLabelRightMarginConst_; }

  // The texts a row shows, shared with the table's height measure. `none` stands for a missing
  // title or property.
  static bool isSpecialMaintenance(const PLMissionListModel& model);
  static std::string titleText(const PLMissionListModel& model, const std::string& none);
  // Whether the property line shows roomFullName (else the stage or project).
  static bool showsRooms(const PLMissionListModel& model);
  static std::string propertyText(const PLMissionListModel& model, const std::string& none);
  // The count the overdue badge and the clock read for a list kind.
  static std::optional<std::string> overdueCount(const PLMissionListModel& model,
                                                 std::int64_t kind);
  // Whether the count is a number above 0.
  static bool isPositiveCount(const std::optional<std::string>& count);
  // The badge's text: "<overtime><count><day>".
  static std::string badgeText(const std::string& count);
  // The badge's text width in "PingFangSC-Regular" 10 at height 15.
  static double badgeTextWidth(const std::string& text);
  // Whether the status is one of the given codes.
  static bool statusIn(const PLMissionListModel& model, std::initializer_list<const char*> codes);

  void awakeFromNib() override;
  void layoutSubviews() override;
  // The checkbox for touches in its enlarged rectangle in selection mode; the row itself for any
  // other touch inside it, so that no part of the row (the chips included) takes one.
  ui::View* hitTest(ui::Point p, const ui::Event* event = nullptr) override;

 private:
  void build();
  void fillSelectionLook();
  void fillTimeLine();
  void addOrdinaryChips();
  void addKindChips();
  std::string statusChipText() const;
  void fillBadge();
  void addWarrantyChip();

  std::shared_ptr<PLMissionListModel> model_;
  std::int64_t cellType_ = 0;
  bool bHasCheckbox_ = false;
  bool bSelected_ = false;
  TapCheckbox tapCheckboxViewBlock_;

  std::vector<std::string> textArray_;
  std::vector<std::string> imageArray_;
  std::vector<ui::Color> backgroundColorsArray_;
  std::vector<ui::Color> textColorArray_;

  std::shared_ptr<ui::View> missionListView_;
  std::shared_ptr<ui::ImageView> missionListImageView_;
  std::shared_ptr<ui::Label> taskTitleLabel_;
  std::shared_ptr<ui::ImageView> houseIcon_;
  std::shared_ptr<ui::Label> housePropertyLabel_;
  std::shared_ptr<ui::Label> ownerNameLabel_;
  std::shared_ptr<ui::Label> acceptLabel_;
  std::shared_ptr<PLMissionTagsView> tagsView_;
  std::shared_ptr<ui::View> outTimeBackView_;
  std::shared_ptr<ui::ImageView> outTimeClockImageView_;
  std::shared_ptr<ui::ImageView> outTimeEarImageView_;
  std::shared_ptr<ui::Label> outTimeLable_;
  std::shared_ptr<ui::Button> checkboxBtn_;
  std::shared_ptr<ui::View> cellBottomView_;

  // The constants of the row's layout.
  double titleLabelRightMarginConst_ = 15;
  double missionListViewLeadingPriority_ = 750;
  double missionListViewTrailingConstrain_ = 0;
  double missionListViewTopConstraint_ = 0;
  double missionListViewBottomConstraint_ = 0;
};
