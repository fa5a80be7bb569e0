#pragma once
// A row of the delivery table, or its total. `isSelect` is the project filter's mark.
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Format.h"
#include "platform/os/TextNumber.h"
#include "workbench/report_forms/PLReportFormWholeNumber.h"

class PLReportFormExcelModel : public PLModel<PLReportFormExcelModel> {
 public:
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> plannedDelivery;
  std::optional<std::string> delivered;
  std::optional<std::string> storedActualDeliveryRate;  // read through actualDeliveryRate()
  std::optional<std::string> storedDefects;             // read through defects()
  std::optional<std::string> afterRectification;
  std::optional<std::string> hasTheRectification;
  std::optional<std::string> confirmed;
  std::optional<std::string> timeout;
  bool isSelect = false;

  static Fields fields() {
    return {
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(plannedDelivery),
        PL_FIELD(delivered),
        PLField<Self>("actualDeliveryRate", &Self::storedActualDeliveryRate),
        PLField<Self>("defects", &Self::storedDefects),
        PL_FIELD(afterRectification),
        PL_FIELD(hasTheRectification),
        PL_FIELD(confirmed),
        PL_FIELD(timeout),
        PL_FIELD(isSelect),
    };
  }

  // The stored rate to the nearest whole number ("97.5" reads "98"); absent when none is stored.
  std::optional<std::string> actualDeliveryRate() const {
    return PLReportFormWholeNumber(storedActualDeliveryRate);
  }
  void setActualDeliveryRate(std::optional<std::string> text) {
    storedActualDeliveryRate = std::move(text);
  }
  // The stored value with two decimals ("3" reads "3.00"); absent when none is stored.
  std::optional<std::string> defects() const {
    if (!storedDefects) return std::nullopt;
    return os::format("%.2f", os::textDoubleValue(*storedDefects));
  }
  void setDefects(std::optional<std::string> text) { storedDefects = std::move(text); }
};
