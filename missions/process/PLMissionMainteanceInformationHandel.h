#pragma once
// For now the least form of the maintenance-letter service: the copier save (kind 9) that the
// add-contact screen uses. It posts the body as JSON and keeps the saved recipient as copier
// before calling success. The letter kinds come with the letter screens. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"
#include "missions/list/records/PLNameSfidListModel.h"

class PLMissionMainteanceInformationHandel final : public PLObject {
 public:
  enum Kind : std::uint64_t { UpsertCopier = 9 };
  using Success = std::function<void()>;

  // Sends the kind's request; a kind without a path sends nothing and fails.
  void missionMaintenancesInformaiton(std::shared_ptr<PLRequestRootModel> body,
                                      std::uint64_t handelType, Success success,
                                      PLRequest::Failure failed);

  // The copier the last kind 9 answer saved.
  const std::shared_ptr<PLNameSfidListModel>& copier() const { return copier_; }

 private:
  std::shared_ptr<PLNameSfidListModel> copier_;
};
