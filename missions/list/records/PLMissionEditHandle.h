#pragma once
// Sends one create, edit or form-lookup request of the mission screens per call and hands back
// the reply's result or the request layer's failure text, unchanged, on the main queue. Adds no
// text and no retry. The three properties are kept for the screens; the call does not use them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "missions/list/records/PLMissionEditRequestModel.h"
#include "platform/os/Value.h"

class PLMissionEditHandle final : public PLObject {
 public:
  // `kind` is a PLMissionEditRequest kind. At most one block runs, once (none when the answer
  // ends the session).
  void fetchDataListType(std::uint64_t kind, std::shared_ptr<PLMissionEditRequestModel> modle,
                         PLRequest::Success success, PLRequest::Failure failure);

  const std::optional<std::string>& builderName() const { return builderName_; }
  void setBuilderName(std::optional<std::string> name) { builderName_ = std::move(name); }
  const std::optional<std::string>& builderId() const { return builderId_; }
  void setBuilderId(std::optional<std::string> id) { builderId_ = std::move(id); }
  const os::Value& builderEngineers() const { return builderEngineers_; }
  void setBuilderEngineers(os::Value engineers) { builderEngineers_ = std::move(engineers); }

 private:
  std::optional<std::string> builderName_;
  std::optional<std::string> builderId_;
  os::Value builderEngineers_ = os::Value::array();
};
