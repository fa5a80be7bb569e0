// Second-line batch-list replies: one batch-building row per object element of an array result
// (none for any other result), each writing an object that reads back to itself and a
// batch-building key only when the reply gave one, and a database path, when the row has one,
// strictly inside the user's Files folder whatever key the server sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Sandbox.h"
#include "platform/os/Value.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

namespace {

// A sandbox of its own, removed at exit, so that the Files folder never lands in the home folder.
const std::string& filesFolder() {
  static const std::string folder = [] {
    static const std::string root = os::Sandbox::useTemporaryRoot();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    });
    return PLCurrentUserFilesPath();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& files = filesFolder();
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const auto rows = PLRXBaseInfoModel::batchListFromResult(*result);
  FUZZ_CHECK(rows.size() == fuzz::objectsIn(*result), "one row per object element");
  for (const auto& row : rows) {
    FUZZ_CHECK(row != nullptr, "no empty rows");
    // A flag of 0 is stored as 4, so a row is stable from its first written form on.
    const os::Value written = row->toDictionary();
    fuzz::roundTrip<PLRXBaseInfoModel>(written);
    FUZZ_CHECK(written.contains("batchBuildingId") == row->batchBuildingId.has_value(),
               "a row keyed only when the reply gave a key");
    FUZZ_CHECK(row->dbUrl.has_value() || !row->path(), "no path without a key");
    if (const auto path = row->path())
      FUZZ_CHECK(fuzz::strictlyInside(files, *path), "the database stays in Files");
  }
  return 0;
}
