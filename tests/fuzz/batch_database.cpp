// Downloaded batch databases: the bytes become a file that goes through the real opening path
// (quick check with the defensive settings, opening, the upgrade chain its folder selects) and
// its rows are read into records.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "FuzzCheck.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

namespace {

namespace fs = std::filesystem;

// The first byte picks the folder, and with it the upgrade chain: house inspection,
// check-acceptance, second-line.
const char* const kBatchFiles[] = {"house/batch.db", "cka/db/batch.db", "rx_cka_batchId/batch.db"};

const fs::path& scratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "pl-fuzz-batch-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    for (const char* file : kBatchFiles)
      fs::create_directories((pattern / fs::path(file)).parent_path());
    // Removed at exit so repeated runs leave nothing behind.
    static const std::string created = pattern;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(created, ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

struct Table {
  const char* name;
  std::function<void(const os::Value&)> read;
};

template <typename Record>
std::function<void(const os::Value&)> intoRecord() {
  return [](const os::Value& row) {
    const auto record = Record::fromDictionary(row);
    FUZZ_CHECK(record != nullptr, "a record for every row");
    (void)record->toDictionary();
  };
}

const Table kTables[] = {
    {"hi_inspection_room", intoRecord<PLRealRoomModel>()},
    {"hi_order_img", intoRecord<PLHousePhotosModel>()},
    {"cka_order", intoRecord<PLCkaOrderModel>()},
    {"cka_order_imgs", intoRecord<PLUIPhotosModel>()},
    {"rx_cka_batch_room", intoRecord<PLRXCkaBatchRoom>()},
};

// Rows read per table; enough to map every shape of row a small input can hold.
constexpr int kMaxRows = 64;

void removeDatabase(const fs::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    fs::remove(path.string() + suffix, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fs::path path = scratchFolder() / kBatchFiles[data[0] % std::size(kBatchFiles)];
  removeDatabase(path);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  if (PLDownloadedDatabasePassesQuickCheck(path.string())) {
    if (const auto db = PLDBManager::openDBManagerAtPath(path.string())) {
      FUZZ_CHECK(db->defensive(), "a downloaded database is opened defensively");
      for (const auto& table : kTables) {
        db->query("*", table.name, PLSqlCondition(), [&](PLResultSet& rows) {
          for (int n = 0; n < kMaxRows && rows.next(); ++n) table.read(rows.resultDictionary());
        });
      }
      db->close();
    }
  }
  removeDatabase(path);
  return 0;
}
