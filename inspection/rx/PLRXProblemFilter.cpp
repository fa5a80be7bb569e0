/*
 * Decides which problems a list shows and builds the filter bar and the empty-list view that go
 * with it. The four tests are joined, so a problem has to satisfy each of them; a set filter
 * compares text, an unset one falls back on the description. Filtering copies shared pointers in
 * their given order and leaves the input list unchanged. The three-column bar comes with its
 * status options filled in, and its other columns wait for the owner of the bar to supply theirs.
 */
#include "inspection/rx/PLRXProblemFilter.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRxFilterChipGap = 10;
constexpr double kRxFilterChipEdge = 8;

// An absent value is compared as empty text, so a wanted "B1" rejects it without a special case.
// The description counts just for unset filters: once all four are set, a problem without one can
// pass.
bool rxFilterMatches(const std::optional<std::string>& wanted,
                     const std::optional<std::string>& value, bool described) {
  if (wanted) return value.value_or("") == *wanted;
  return described;
}

}  // namespace

bool PLRXProblemFilter::passes(const PLRXCkaBatchCheckOrder& problem) const {
  const bool described = !PLString::isNilOrEmpty(problem.problem_description);
  return rxFilterMatches(majorName, problem.major_name, described) &&
         rxFilterMatches(itemName, problem.item_name, described) &&
         rxFilterMatches(equipment_code, problem.equipment_code, described) &&
         rxFilterMatches(checkResult, problem.order_status, described);
}

PLRXProblemFilter::Problems PLRXProblemFilter::apply(const Problems& problems) const {
  Problems out;
  // Null entries are dropped here, which lets passes work on a plain reference.
  for (const auto& p : problems)
    if (p && passes(*p)) out.push_back(p);
  return out;
}

std::vector<std::string> PLRXProblemFilter::statusOptions() {
  // The position is the status code: row 2, "已通过", is turned into "2" by the list's didSelect and
  // compared with order_status. Inserting or reordering names would shift the codes.
  return {kAny, "待整改", "已通过", "整改中", "待销项", "拒绝整改", "通过有遗留", "确认不整改"};
}

std::shared_ptr<ui::DropDownMenu> PLRXProblemFilter::makeMenu(double width, double listTop) {
  auto menu = makeMenu(width, listTop, {"专业", "检查项", "整改状态"});
  menu->setOptions(kStatusColumn, statusOptions());
  return menu;
}

std::shared_ptr<ui::DropDownMenu> PLRXProblemFilter::makeMenu(
    double width, double listTop, const std::vector<std::string>& titles) {
  auto menu = std::make_shared<ui::DropDownMenu>(ui::Rect(0, 1, width, 40));
  menu->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  menu->titleFont = ui::Font::systemFont(13);
  menu->optionFont = PLFontNamed("PingFangSC-Regular", 14);
  menu->optionHeight = 40;
  menu->selectedTextColor = PLColorFromHex(std::string(PLMainGreenHex));
  menu->showsCheckMark = false;
  menu->closesOnSelect = true;
  menu->visibleTitles = 5;
  menu->listTop = listTop;
  std::vector<ui::DropDownMenuSection> sections;
  for (const auto& title : titles) {
    ui::DropDownMenuSection s;
    s.title = title;
    s.arrowImage = "pathdownUI";
    s.selectedArrowImage = "selectPathdownUI";
    sections.push_back(std::move(s));
  }
  menu->setSections(std::move(sections));
  // Pills a fifth of the bar wide plus 5, 10 apart, their text cut at the end.
  menu->setTitleStyle([](int64_t section, ui::View& item, ui::Label& label, ui::ImageView& arrow) {
    // With a slot 75 wide and 40 high, a pill is 80 by 26 at y 7, and section 1 starts at 10 + 90
    // = 100. The corner radius 13 is half of that height, which rounds the ends fully.
    const ui::Rect slot = item.frame();
    const double w = slot.width() + 5;
    const double h = slot.height() - 2 * kRxFilterChipEdge + 2;
    item.setFrame(ui::Rect(kRxFilterChipGap + static_cast<double>(section) * (w + kRxFilterChipGap),
                           kRxFilterChipEdge - 1, w, h));
    item.setBackgroundColor(ui::Color::whiteColor());
    item.layer().setCornerRadius(13);
    item.setClipsToBounds(true);
    label.setLineBreakMode(ui::LineBreakMode::TruncatingTail);
    const ui::Rect a = arrow.frame();
    // The text gives way so that the arrow stays inside the pill. For a pill of 80, an arrow of 10
    // and a label of 70, the text is cut to 54, starts at 6, and the arrow sits at 64.
    const double text = std::min(label.frame().width(), w - a.width() - 16);
    const double left = std::max(4.0, (w - text - 4 - a.width()) / 2);
    label.setFrame(ui::Rect(left, 0, text, h));
    arrow.setFrame(ui::Rect(left + text + 4, (h - a.height()) / 2, a.width(), a.height()));
  });
  return menu;
}

std::shared_ptr<ui::View> PLRXProblemFilter::makeNoDataView(const ui::Rect& frame) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(ui::Color::whiteColor());
  const double w = frame.width();
  // The picture is centred 50 above the middle: at height 600 it spans 192.5 to 307.5 and the text
  // begins at 317.5.
  const double cy = frame.height() / 2 - 50;
  auto image = std::make_shared<ui::ImageView>(ui::Rect((w - 200) / 2, cy - 115.0 / 2, 200, 115));
  image->setImage(ui::Image::named("no_content"));
  view->addSubview(image);
  auto text = std::make_shared<ui::Label>(ui::Rect(16, image->frame().maxY() + 10, w - 32, 20));
  text->setText("暂无内容");
  text->setTextAlignment(ui::TextAlignment::Center);
  text->setFont(PLFontNamed("PingFangSC-Regular", 14));
  text->setTextColor(ui::Color::rgba255(153, 153, 153));
  view->addSubview(text);
  return view;
}
