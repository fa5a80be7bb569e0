#pragma once
// A small pop-up for choosing whom to call about a mission: first a room's owner, then, for an
// owner with several numbers, one number. The chosen number goes to phoneGot; calling it is the
// caller's business. Numbers mode wins while any number is held; there is no way back to the
// rooms. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/records/PLMessageAndPhoneCallModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLMissionPhoneCallPopView final : public ui::View {
 public:
  using Rooms = std::vector<std::shared_ptr<PLMessageAndPhoneCallModel>>;

  PLMissionPhoneCallPopView();
  ~PLMissionPhoneCallPopView() override;

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::TableView& tableView() const { return *tableView_; }
  double rowH() const { return rowH_; }
  const Rooms& roomArray() const { return roomArray_; }
  void setRoomArray(Rooms rooms);
  const std::vector<std::string>& phoneArray() const { return phoneArray_; }
  void setPhoneArray(std::vector<std::string> phones);
  void setPhoneGot(std::function<void(const std::string&)> block) { phoneGot_ = std::move(block); }

 private:
  class Rows;
  void initUI();
  void addSubViews();
  bool showsNumbers() const { return !phoneArray_.empty(); }
  void choose(std::int64_t row);
  void redraw(double rowHeight, const char* titleKey);

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<Rows> rows_;
  double rowH_ = 0;
  std::function<void(const std::string&)> phoneGot_;
  Rooms roomArray_;
  std::vector<std::string> phoneArray_;
};
