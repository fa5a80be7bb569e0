#include "missions/detail/views/PLMissionPhoneCallPopView.h"

#include "foundation/media/PLColor.h"
#include "missions/detail/views/PLMissionPhonePopCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kCell = "PLMissionPhonePopCell";
constexpr double kRoomRow = 56;
constexpr double kNumberRow = 48;

// The numbers of a contact phone; empty pieces are no numbers to call.
std::vector<std::string> numbersIn(const std::string& phones) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= phones.size()) {
    const std::size_t comma = std::min(phones.find(',', start), phones.size());
    if (comma > start) out.push_back(phones.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}
}  // namespace

class PLMissionPhoneCallPopView::Rows final : public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
 public:
  explicit Rows(PLMissionPhoneCallPopView& pop) : pop_(pop) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(pop_.showsNumbers() ? pop_.phoneArray_.size()
                                                    : pop_.roomArray_.size());
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return pop_.rowH_;
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = std::static_pointer_cast<PLMissionPhonePopCell>(
        table.dequeueReusableCellWithIdentifier(kCell, path));
    const auto row = static_cast<std::size_t>(path.row);
    const bool numbers = pop_.showsNumbers();
    cell->phoneNumberLbael().setHidden(!numbers);
    cell->roomFulllNameLable().setHidden(numbers);
    cell->nameLable().setHidden(numbers);
    if (numbers) {
      cell->phoneNumberLbael().setText(pop_.phoneArray_.at(row));
    } else {
      const auto& room = pop_.roomArray_.at(row);
      cell->roomFulllNameLable().setText(room ? room->roomFullName.value_or("") : "");
      cell->nameLable().setText(room ? room->ownerName.value_or("") : "");
    }
    return cell;
  }

  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
    pop_.choose(path.row);
  }

 private:
  PLMissionPhoneCallPopView& pop_;
};

PLMissionPhoneCallPopView::PLMissionPhoneCallPopView() = default;
PLMissionPhoneCallPopView::~PLMissionPhoneCallPopView() = default;

void PLMissionPhoneCallPopView::setRoomArray(Rooms rooms) {
  OS_ASSERT_MAIN_THREAD();
  roomArray_ = std::move(rooms);
  redraw(kRoomRow, "pl_mission_detail_phoneCall_popViewTitle_callSomeone");
}

void PLMissionPhoneCallPopView::setPhoneArray(std::vector<std::string> phones) {
  OS_ASSERT_MAIN_THREAD();
  phoneArray_ = std::move(phones);
  redraw(kNumberRow, "pl_mission_detail_phoneCall_popViewTitle_chooseAPhoneToGiveARing");
}

void PLMissionPhoneCallPopView::redraw(double rowHeight, const char* titleKey) {
  rowH_ = rowHeight;
  if (!tableView_) initUI();
  titleLabel_->setText(PLLocalizedText(titleKey));
  tableView_->setRowHeight(rowH_);
  tableView_->reloadData();
}

void PLMissionPhoneCallPopView::initUI() {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  layer().setCornerRadius(6);
  setClipsToBounds(true);
  addSubViews();
}

void PLMissionPhoneCallPopView::addSubViews() {
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLSemiboldFont(18));
  titleLabel_->setTextColor(PLColorFromHex("#000000"));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*this);
    make.height().equalTo(60);
  });
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this);
    make.top().equalTo(titleLabel_->bottomAnchor());
    make.height().equalTo(0.5);
  });
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  tableView_->registerNib(ui::Nib::nibWithName(kCell), kCell);
  rows_ = std::make_shared<Rows>(*this);
  tableView_->setDataSource(rows_);
  tableView_->setDelegate(rows_);
  addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    make.top().equalTo(line->bottomAnchor());
  });
}

void PLMissionPhoneCallPopView::choose(std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<std::size_t>(row);
  if (showsNumbers()) {
    if (index < phoneArray_.size() && phoneGot_) phoneGot_(phoneArray_[index]);
    return;
  }
  if (index >= roomArray_.size()) return;
  const auto& room = roomArray_[index];
  auto numbers = numbersIn(room ? room->contactPhone.value_or("") : "");
  if (numbers.size() >= 2) {
    setPhoneArray(std::move(numbers));
  } else if (numbers.size() == 1) {
    if (phoneGot_) phoneGot_(numbers.front());
  } else {
    PLToast::shareInstance().showMessage(
        PLLocalizedText("pl_mission_detail_phoneCall_phoneNotExisted_tryAnother"));
  }
}
