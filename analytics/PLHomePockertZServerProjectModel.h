/*
 * Holds one row of project statistics as optional counts, which the model base fills from an
 * answer by way of the list in fields().
 */
#pragma once
// The statistics of the served projects of a scope (the project request); every count is absent
// until the answer gives it.
#include <cstdint>
#include <optional>

#include "foundation/net/PLRootModel.h"

class PLHomePockertZServerProjectModel final : public PLModel<PLHomePockertZServerProjectModel> {
 public:
  // Absent is not the same as zero, so a reader has to test a count or supply a default before
  // using it.
  std::optional<std::int64_t> projectTotalNum;
  std::optional<std::int64_t> stageTotalNum;
  std::optional<std::int64_t> buildTotalNum;
  std::optional<std::int64_t> roomTotalNum;
  std::optional<std::int64_t> companyTotalNum;
  std::optional<std::int64_t> roomStatusNum;
  std::optional<std::int64_t> houseNum;
  std::optional<std::int64_t> parkingNum;
  std::optional<std::int64_t> houtelNum;
  std::optional<std::int64_t> logisticsNum;
  std::optional<std::int64_t> martingNum;
  std::optional<std::int64_t> apartmentNum;
  std::optional<std::int64_t> officeNum;
  std::optional<std::int64_t> moveBackNum;
  std::optional<std::int64_t> businessNum;

  // Lists each count declared above; one added without an entry here would stay absent. The member
  // names serve as the answer's keys, so renaming one, houtelNum for instance, would break its
  // match.
  static Fields fields() {
    return {PL_FIELD(projectTotalNum), PL_FIELD(stageTotalNum),   PL_FIELD(buildTotalNum),
            PL_FIELD(roomTotalNum),    PL_FIELD(companyTotalNum), PL_FIELD(roomStatusNum),
            PL_FIELD(houseNum),        PL_FIELD(parkingNum),      PL_FIELD(houtelNum),
            PL_FIELD(logisticsNum),    PL_FIELD(martingNum),      PL_FIELD(apartmentNum),
            PL_FIELD(officeNum),       PL_FIELD(moveBackNum),     PL_FIELD(businessNum)};
  }
};
