/*
 * Sets up a picker, shows it and hands the result to the caller's callback. The functions keep no
 * state, though the party chooser itself may be shared through the session.
 */
#include "missions/list/edit/PLMissionFormChoosers.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"

namespace PLMissionFormChoosers {

std::vector<std::string> splitIds(const std::optional<std::string>& ids) {
  std::vector<std::string> out;
  if (PLString::isNilOrEmpty(ids)) return out;
  std::size_t start = 0;
  // Cuts at each comma and keeps empty pieces: "12,,7" gives "12", "" and "7". The text after the
  // last comma is added below the loop, so a list without a comma gives one id.
  for (std::size_t comma; (comma = ids->find(',', start)) != std::string::npos; start = comma + 1)
    out.push_back(ids->substr(start, comma - start));
  out.push_back(ids->substr(start));
  return out;
}

void openCompanyChooser(ui::NavigationController* nav, const std::optional<std::string>& ids,
                        std::optional<std::int64_t> type,
                        PLSelectionWithNetViewController::ResultBlock chosen) {
  // A chooser kept by the session may have been used before, so the marks, callback and
  // placeholder are set anew on each call.
  auto chooser = PLSingleton::shareInstance().companyVC();
  if (!chooser) chooser = std::make_shared<PLSelectionWithNetViewController>();
  chooser->setMarkInfo(splitIds(ids), false, std::move(chosen));
  chooser->setPlaceHolder(
      PLLocalizedText("pl_mission_detail_edit_toChangeCompanyRepairingPeobelmsViewController_"
                      "navigationSearchBarPlaceHolder"));
  if (type) chooser->setType(*type);
  if (nav) nav->pushViewController(chooser, true);
}

void showTimePicker(std::function<void(const std::string& text, std::int64_t stamp)> chosen) {
  const ui::Rect screen = ui::Screen::main().bounds();
  const double height = PLSelectTimeDatePickerView::kSheetHeight;
  auto picker = PLSelectTimeDatePickerView::create(
      {0, screen.height() - height, screen.width(), height}, "选择时间", 1);
  picker->setDidSelectDate([chosen = std::move(chosen)](const std::string& text) {
    // The pattern has to match the text the picker reports, as the stamp is parsed from that text.
    const std::string stamp = PLString::getTimeSpWithTimeString(text, "yyyy-MM-dd HH:mm");
    chosen(text, std::stoll(stamp));
  });
  picker->show();
}

}  // namespace PLMissionFormChoosers
