#pragma once
// One feedback of the user as the back-end lists it: the text, when it was sent, its photos'
// object keys, whether it was answered (`status` 0 waits for a reply, any other value is replied)
// and the reply with its time. Times are milliseconds since 1970.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLFeedbackListModel : public PLModel<PLFeedbackListModel> {
 public:
  std::optional<std::string> content;
  std::optional<std::int64_t> createdTime;
  std::optional<std::vector<std::string>> imgList;
  std::int64_t status = 0;
  std::optional<std::string> reply;
  std::optional<std::int64_t> replyTime;

  static Fields fields() {
    return {
        PL_FIELD(content), PL_FIELD(createdTime), PL_FIELD(imgList),
        PL_FIELD(status),  PL_FIELD(reply),       PL_FIELD(replyTime),
    };
  }
};
