#pragma once
// The card of one second-line problem in the problem lists of a room: description and status
// at the top, then place, discipline, item with its equipment code and risk, recorder and
// creation time. The status table (text and colours by code) lives here for the lists and the
// detail. The lists hand over the room's contract_house_id before the model; the card keeps it
// without showing it. Reuse identifier "PLCheckProblemTableViewCell". Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

class PLCheckProblemTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLCheckProblemTableViewCell";

  struct Status {
    std::string text;
    std::string textHex;
    std::string backgroundHex;  // drawn at opacity 0.1
  };
  // Codes "1" to "7" by the table; anything else reads "已通过" in green.
  static Status statusOf(const std::optional<std::string>& order_status);
  // The "检查项" text: the item followed by its equipment code in brackets when it has one.
  static std::string itemText(const PLRXCkaBatchCheckOrder& problem);

  PLCheckProblemTableViewCell();

  const std::optional<std::string>& contract_house_id() const { return contract_house_id_; }
  void setContract_house_id(std::optional<std::string> id) { contract_house_id_ = std::move(id); }
  const std::shared_ptr<PLRXCkaBatchCheckOrder>& model() const { return model_; }
  void setModel(std::shared_ptr<PLRXCkaBatchCheckOrder> model);

  ui::View& cardView() const { return *card_; }
  ui::Label& titleLabel() const { return *title_; }
  ui::Label& statusLabel() const { return *status_; }
  ui::Label& placeLabel() const { return *place_; }
  ui::Label& majorLabel() const { return *major_; }
  ui::Label& itemLabel() const { return *item_; }
  ui::Label& riskLabel() const { return *risk_; }
  ui::Label& engineerLabel() const { return *engineer_; }
  ui::Label& timeLabel() const { return *time_; }
  // How far the title ends from the cell's right edge: wider for the long status texts.
  double titleRightInset() const { return titleRight_; }

  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  struct Frames {
    ui::Rect title, status, place, major, item, risk, engineer, time;
  };
  Frames framesForWidth(double width) const;

  std::optional<std::string> contract_house_id_;
  std::shared_ptr<PLRXCkaBatchCheckOrder> model_;
  double titleRight_ = 80;
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::Label> title_, status_, place_, major_, item_, risk_, engineer_, time_;
};
