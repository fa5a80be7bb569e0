#include "storage/merge/PLUploadRows.h"

namespace PLUploadRows {

const os::Value& verdicts(const os::Value& reply, const std::string& key) {
  // Static, so that the returned reference stays valid after the call.
  static const os::Value kEmpty = os::Value::array();
  const os::Value& member = os::member(reply, key);
  return member.is_array() ? member : kEmpty;
}

// An unset unid matches nothing, not even a verdict that lacks one; the type is tested before the
// text is read.
bool sameUnid(const os::Value& verdict, const std::optional<std::string>& unid) {
  const os::Value& value = os::member(verdict, "unid");
  return unid && value.is_string() && value.get_ref<const std::string&>() == *unid;
}

}  // namespace PLUploadRows
