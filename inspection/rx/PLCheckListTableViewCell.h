#pragma once
// The card of one standard in the check list of a room: "discipline-item(code)" as the title,
// the standard's name below, and either the three result buttons (a pending standard) or the
// status of its result. Reuse identifier "PLCheckListTableViewCell". Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "inspection/rx/PLCheckListTableViewCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

class PLCheckListTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLCheckListTableViewCell";

  struct Status {
    std::string text;  // empty: pending, the buttons show
    std::string textHex;
    std::string backgroundHex;
    double backgroundAlpha = 1;
  };
  // Only "1", "2" and "3" have a status; every other code draws as pending.
  static Status statusOf(const std::optional<std::string>& check_status);

  PLCheckListTableViewCell();

  void setDelegate(std::weak_ptr<PLCheckListTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& model() const { return model_; }
  void setModel(std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> model);

  ui::View& cardView() const { return *card_; }
  ui::Label& titleLabel() const { return *title_; }
  ui::Label& statusLabel() const { return *status_; }
  ui::Label& detailLabel() const { return *detail_; }
  // By tag: 0 合格, 1 不合格, 2 不适用.
  ui::Button& resultButton(int tag) const { return *buttons_[tag]; }
  bool isPending() const { return pending_; }

  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  struct Frames {
    ui::Rect title, status, detail, buttons[3];
  };
  Frames framesForWidth(double width) const;

  std::weak_ptr<PLCheckListTableViewCellDelegate> delegate_;
  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> model_;
  bool pending_ = true;
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::Label> title_, status_, detail_;
  std::shared_ptr<ui::Button> buttons_[3];
};
