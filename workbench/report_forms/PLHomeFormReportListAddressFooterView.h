#pragma once
// The totals corner under a report table's name column: white, a light grey strip 10 high along
// the top and a centred 12-point "总计" below it. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHomeFormReportListAddressFooterView : public ui::View {
 public:
  explicit PLHomeFormReportListAddressFooterView(const ui::Rect& frame = ui::Rect());

  ui::Label& cellNameLab() const { return *cellNameLab_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
