// Downloaded batch databases: the bytes become a file that goes through the real opening path
// (quick check with the defensive settings, opening, the upgrade chain its folder selects) and
// its rows are read into records. A house-inspection file also goes through the record and room
// state queries, the floor-plan outlines, the building's units, grids and counts, and the
// base-data queries and look-ups.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "FuzzCheck.h"
#include "foundation/session/PLSingleton.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/db/house/PLCoordinateControl.h"
#include "storage/db/house/PLDeliveryinfoControl.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLProblemArray.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoControl.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "storage/db/house/PLRelroomControl.h"
#include "storage/db/house/PLUnacceptedreasonControl.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

namespace {

namespace fs = std::filesystem;

// The first byte picks the folder, and with it the upgrade chain: house inspection,
// check-acceptance, second-line.
const char* const kBatchFiles[] = {"house/batch.db", "cka/db/batch.db", "rx_cka_batchId/batch.db"};

// Built on the first call and then shared by every input of the process, so what one input writes
// has to be removed before the next.
const fs::path& scratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "pl-fuzz-batch-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern names the real folder only after this call.
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    // An output stream does not create folders, so house, cka/db and rx_cka_batchId have to exist
    // before an input is written.
    for (const char* file : kBatchFiles)
      fs::create_directories((pattern / fs::path(file)).parent_path());
    // Removed at exit so repeated runs leave nothing behind.
    static const std::string created = pattern;
    // atexit takes a plain function pointer, so the lambda cannot capture. It reads the static
    // string instead, which is built before the handler is registered and so still exists when the
    // handler runs.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(created, ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

// Pairs a table name with the reader that gets its rows as dictionaries; std::function lets the
// record readers and the outline reader sit in one list.
struct Table {
  const char* name;
  std::function<void(const os::Value&)> read;
};

// Builds the reader for one record type: a row is mapped into a record and written back, which
// exercises both directions without comparing them.
template <typename Record>
std::function<void(const os::Value&)> intoRecord() {
  return [](const os::Value& row) {
    const auto record = Record::fromDictionary(row);
    FUZZ_CHECK(record != nullptr, "a record for every row");
    (void)record->toDictionary();
  };
}

// The outline of a position: polygon_points is downloaded JSON.
void intoOutline(const os::Value& row) {
  const auto outline = PLCoordinateModel::fromDictionary(row);
  const PLScale scale = PLCoordinateControl::getScaleFromRealSize({750, 500});
  const auto points = PLCoordinateControl::pointsFromModel(*outline, scale);
  // A missing value, an empty one and the literal text (null) count as no polygon, and
  // pointsFromModel must then give exactly four points. For other text the number of points is
  // left open.
  const bool polygon = outline->polygon_points && !outline->polygon_points->empty() &&
                       *outline->polygon_points != "(null)";
  FUZZ_CHECK(polygon || points.size() == 4, "four corners without a polygon");
  const ui::Rect rect = PLCoordinateControl::rectFromModel(*outline, scale);
  // The negated comparisons let a zero size pass, and NaN as well, because NaN < 0 is false.
  FUZZ_CHECK(!(rect.width() < 0) && !(rect.height() < 0), "a rectangle of positive size");
}

// These tables are all queried on every file that opens, whichever of the three folders it was
// written to.
const Table kTables[] = {
    {"hi_inspection_room", intoRecord<PLRealRoomModel>()},
    {"hi_order_img", intoRecord<PLHousePhotosModel>()},
    {"hi_order", intoRecord<PLProblemlogModel>()},
    {"hi_order_activate_log", intoRecord<PLOrderActivateLogModel>()},
    {"hi_reception_record", intoRecord<PLReceptioninfoModel>()},
    {"hi_delivery_record", intoRecord<PLDeliveryModel>()},
    {"hi_unaccepted_record", intoRecord<PLUnacceptedReasonModel>()},
    {"hi_online_inspect_room_materials", intoRecord<PLInspectMaterialModel>()},
    {"base_position", intoRecord<PLPositionModel>()},
    {"base_pos_production", intoRecord<PLPosProductionModel>()},
    {"base_problem", intoRecord<PLProblemModel>()},
    {"base_builder", intoRecord<PLBuilderModel>()},
    {"base_scope_responsibilit", intoRecord<PLScopeResponsibilitModel>()},
    {"base_project_layout", intoRecord<PLResidenceDesignModel>()},
    {"base_layout_coordinate", intoOutline},
    {"base_check_position", intoRecord<PLCheckPositionModel>()},
    {"cka_order", intoRecord<PLCkaOrderModel>()},
    {"cka_order_imgs", intoRecord<PLUIPhotosModel>()},
    {"rx_cka_batch_room", intoRecord<PLRXCkaBatchRoom>()},
};

// Rows read per table; enough to map every shape of row a small input can hold.
constexpr int kMaxRows = 64;

// A control over the fuzzed file instead of the session's current batch.
template <typename Control>
std::shared_ptr<Control> controlOver(const std::shared_ptr<PLDBManager>& db) {
  auto control = std::make_shared<Control>();
  control->setDbm(db);
  return control;
}

// The building screens' reads over every room of the file: units, the grid of each unit (with
// the file's floor order when it has one), the counts and the online-check groups.
void runBuildingReads(const std::shared_ptr<PLDBManager>& db, std::int64_t batchId) {
  auto batch = PLBaseInfoModel::model();
  batch->batchId = batchId;
  batch->recordType = 1;
  // setupDB takes no argument and binds the session's current batch, so the batch has to be set
  // first.
  PLSingleton::shareInstance().setCurrentInfoModel(batch);
  auto building = std::make_shared<PLBuildingControl>();
  building->setupDB();  // binds the batch row, which names no file
  // Must follow setupDB, so that the fuzzed database is the one the reads below use.
  building->setDbm(db);
  building->queryInit();
  const auto rooms = building->allList();
  auto units = building->queryUnits();
  // Added whether or not the file has such units, so that the grid also runs for this name and for
  // an empty one.
  units.push_back("无");
  units.push_back("");
  for (const auto& unit : units) {
    const auto grid = building->sortArrayByFloorWithUnit(unit, {}, true);
    std::size_t inGrid = 0;
    for (const auto& row : grid) {
      FUZZ_CHECK(!row.empty(), "no empty grid row");
      inGrid += row.size();
    }
    // The grid is asked for one unit, so it may hold fewer rooms than the whole list but not more;
    // the count starts again for each unit.
    FUZZ_CHECK(inGrid <= rooms.size(), "a room shows once at most");
    const auto counts = building->roomNumArray();
    // Entry 0 is the total of the other four: 4, 3, 2 and 1 need a 10 in front.
    FUZZ_CHECK(counts[0] == counts[1] + counts[2] + counts[3] + counts[4], "tabs add up");
    (void)building->filterFloorArrayWithStatus("YZ20");
  }
  building->refreshOnlineCheckDataWithUnit(std::nullopt);
  const auto perState = building->onlineCheckRoomNumArray();
  // The sum may fall short, which leaves space for rooms in none of the four states: with 10
  // rooms, 3+2+1+0 passes and 11 fails.
  FUZZ_CHECK(perState[0] + perState[1] + perState[2] + perState[3] <= rooms.size(),
             "a room is in one material state");
  for (std::size_t i = 0; i < rooms.size() && i < 4; ++i) {
    building->checkRealRoomStatus(*rooms[i]);
    building->queryHouseImageUrlWithRoom(*rooms[i], nullptr);
  }
  // The session outlives this call; without the reset the next input would start with this input's
  // batch.
  PLSingleton::shareInstance().setCurrentInfoModel(nullptr);
}

// Every base-data query and look-up over the file.
void runBaseDataQueries(const std::shared_ptr<PLDBManager>& db) {
  const auto control = controlOver<PLQueryInfoControl>(db);
  for (const char* type : {"写字楼", "车位", "公寓", ""}) control->queryHouseBaseInfo(type);
  control->queryAllPositionsWithResult([&](const PLQueryInfoControl::Positions& positions) {
    std::vector<std::int64_t> ids;
    for (const auto& p : positions) {
      // A position without a status passes; only the text 0 is refused.
      FUZZ_CHECK(!(p->status && *p->status == "0"), "no switched-off position");
      ids.push_back(p->ID);
    }
    control->queryPositionsWithPositions(ids, nullptr);
  });
  const auto positions = control->roomPositionList();
  // Also tries two indexes past the last position: with 3 positions n runs from 0 to 4, and the
  // reported index must stay at 3 or below. An empty list still tries 0 and 1.
  for (std::size_t n = 0; n <= positions.size() + 1; ++n) {
    control->selectPositionAtIndex(n);
    FUZZ_CHECK(control->positionAtIndex() <= positions.size(), "a position index in range");
    control->selectPosProductAtIndex(1);
  }
  for (const auto& part : control->roomPosProductList()) {
    (void)control->findPosProductionWithID(part->ID);
    (void)control->findProblemArrayWithPosProductionID(part->ID);
    control->findDefaultBuilderWithPosProductionID(part->ID, 1, nullptr);
  }
  for (const auto& problem : control->roomProblemList())
    (void)control->findProblemWithID(problem->ID);
  // These keywords carry meaning in SQL text: a quote ends a literal, and % and _ are LIKE
  // wildcards. The empty one searches with no text at all.
  for (const char* keyword : {"", "'", "%", "_", "\\"})
    control->qureyBuildersWithKeyWord(keyword, nullptr);
  (void)control->findPostionWithID("1");
  (void)control->findPosProductionArrayWithPositonID(1);
  control->findBuilderWithID(1, nullptr);
  control->findOrderActivateLogWithOrderId(1, nullptr);
  control->queryHouseLayoutId(nullptr, 1);
  control->queryPositionCoordinates(nullptr, 1);
  control->queryCheckPositions(nullptr, 1);
}

// The record queries and the room-state rule over the first rooms of a house file.
void runHouseQueries(const std::shared_ptr<PLDBManager>& db) {
  std::vector<std::shared_ptr<PLRealRoomModel>> rooms;
  db->query("*", "hi_inspection_room", PLSqlCondition(), [&](PLResultSet& rows) {
    // The limit is tested before next(), so a fifth row is not fetched.
    for (int n = 0; n < 4 && rows.next(); ++n)
      rooms.push_back(PLRealRoomModel::fromDictionary(rows.resultDictionary()));
  });
  // A file without rooms still gets one default record, because rooms.front() below needs an
  // element and the loop should run at least once.
  if (rooms.empty()) rooms.push_back(PLRealRoomModel::model());

  const auto deliveries = controlOver<PLDeliveryinfoControl>(db);
  for (const char* status : {"JT30", "JT40", "JT10,JT20"})
    deliveries->queryDeliveryInfoByStatus__c(status, nullptr);
  const auto receptions = controlOver<PLReceptioninfoControl>(db);
  for (std::int64_t status : {1, 2}) receptions->queryReceptionInfoByStatus(status, nullptr);
  const auto problems = controlOver<PLProblemLogsControl>(db);
  const auto relroom = controlOver<PLRelroomControl>(db);
  for (const auto& room : rooms) {
    deliveries->queryDeliveryInfo(room->ID, nullptr);
    bool answered = false;
    // The callback must run before this call returns, since the flag is read on the next line. Its
    // bool is ignored: whether the update succeeded depends on the file, but an answer is due
    // either way.
    deliveries->updateDeliveryVisitTime(room->ID, [&](bool) { answered = true; });
    FUZZ_CHECK(answered, "the visit time answers on an open database");
    receptions->queryReceptionInfo(room->ID, nullptr);
    controlOver<PLUnacceptedreasonControl>(db)->queryUnacceptedreasonWithRoomId(room->ID, nullptr);
    problems->queryProblemLogsListWithHouseBatch_id(
        room->batch_id, room->room_id, [&](const auto& rows) {
          // The query may answer without a list, and the counting below dereferences it.
          if (!rows) return;
          (void)PLArray::statusCountArrayWithStatusArray(
              *rows, PLProblemLogsControl::statusAllArrayWithType(2));
          (void)PLArray::queryExtraPositionIdsWithCommonPositionIds(*rows, {"1"});
        });
    for (std::int64_t kind = 1; kind <= 4; ++kind) {
      const auto state = relroom->queryType(kind, *room);
      // Kinds 1 to 3 must give a state with four entries. Kind 4 is run too, but may answer with
      // nothing or with another size.
      FUZZ_CHECK(kind == 4 || (state && state->size() == 4), "a room state for every kind");
    }
  }
  // Uses the batch id of the first room read, so the building queries look for a batch that the
  // file itself names.
  runBuildingReads(db, rooms.front()->batch_id);
  runBaseDataQueries(db);
}

// SQLite keeps its rollback journal, write-ahead log and shared memory beside the database. One
// left from an earlier input could be applied to the next file of the same name, and the result
// would then depend on the order of inputs. Files that do not exist are no error here.
void removeDatabase(const fs::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    fs::remove(path.string() + suffix, ignored);
}

}  // namespace

// Writes the input to a file, checks it, opens it and reads the tables, with the first byte used
// only to choose the folder. A file that fails the quick check or does not open ends the run
// quietly, as arbitrary bytes are expected to do; only a broken FUZZ_CHECK or a crash counts as a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The remainder keeps any byte in range: with three files, 7 gives 1 and so cka/db/batch.db.
  const fs::path path = scratchFolder() / kBatchFiles[data[0] % std::size(kBatchFiles)];
  removeDatabase(path);
  {
    // The enclosing block closes the stream, so all bytes are written out before the quick check
    // opens the file. An input of one byte gives an empty file.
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
      // Remainder 0 is the house folder. These queries come after the plain table reads because
      // one of them updates the visit time, and the reads should see the rows as the input gave
      // them.
      if (data[0] % std::size(kBatchFiles) == 0) runHouseQueries(db);
      // Closed before the files are removed, so that the connection no longer uses them.
      db->close();
    }
  }
  removeDatabase(path);
  return 0;
}
