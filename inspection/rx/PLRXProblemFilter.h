#pragma once
// The filters that the problem lists of a room share: discipline, item, equipment code and
// rectification status, each unset or a value, and the filter bar they are chosen in. A
// problem passes a set filter when its field equals the value; while a filter is unset it
// passes only with a description, so that once anything was chosen, even "不限", problems
// without a description drop out. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/DropDownMenu.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

class PLRXProblemFilter {
 public:
  using Problems = std::vector<std::shared_ptr<PLRXCkaBatchCheckOrder>>;
  static constexpr const char* kAny = "不限";
  static constexpr int64_t kMajorColumn = 0;
  static constexpr int64_t kItemColumn = 1;
  static constexpr int64_t kStatusColumn = 2;

  std::optional<std::string> majorName;
  std::optional<std::string> itemName;
  std::optional<std::string> equipment_code;
  std::optional<std::string> checkResult;

  bool passes(const PLRXCkaBatchCheckOrder& problem) const;
  Problems apply(const Problems& problems) const;
  void clear() { *this = PLRXProblemFilter(); }

  // "不限" and the status names; option k (1 to 7) selects the status code "k".
  static std::vector<std::string> statusOptions();
  // The bar of the three columns "专业", "检查项", "整改状态" (the first two without options yet),
  // as the lists of a room show it: five title slots, white pills, options 40 high with the
  // chosen one green, the list dropping from `listTop` (window y).
  static std::shared_ptr<ui::DropDownMenu> makeMenu(double width, double listTop);
  // The same bar with other column titles, every column without options yet.
  static std::shared_ptr<ui::DropDownMenu> makeMenu(double width, double listTop,
                                                    const std::vector<std::string>& titles);
  // The empty-list view "暂无内容" of the lists, as large as `frame`.
  static std::shared_ptr<ui::View> makeNoDataView(const ui::Rect& frame);
};
