#pragma once
// The local-database control of the opened house-inspection batch building, held by the session
// as `theBuildingControl`. It works on the batch database of the batch that was current when it
// was initialised, reads the building's rooms once and serves the building screens from memory:
// units, the grid of rooms per floor, the counts per room state, the online-check groups.
//
// Rooms without a unit or a floor go under fixed texts: the unit "无" asks for the rooms without
// unit, "9999" is the unit-list entry of such rooms and "-9999" the floor key of rooms without
// floor. Used from one thread at a time (the screens' main thread); blocks are called before the
// operation returns.
//
// Writes are all or nothing: an operation's photo and signature files are written first, then
// its rows and the room's new state go in one transaction. When any part fails (a file, a
// statement, an update that finds no row) the transaction is rolled back, the files it wrote are
// removed, the objects passed in are put back as they were and the answer is NO; the batch list
// is told of local changes only after a commit.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLDeliveryinfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoControl.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLBuildingControl : public PLModelControl<PLBuildingControl> {
 public:
  using Room = std::shared_ptr<PLRealRoomModel>;
  using Rooms = std::vector<Room>;
  // Rows of rooms, one per floor, in floor order.
  using Grid = std::vector<Rooms>;

  static constexpr const char* kNoUnit = "无";
  static constexpr const char* kNoUnitEntry = "9999";
  static constexpr const char* kNoFloor = "-9999";

  // setupDB, then queryInit.
  void init() override;
  // Opens the database at the `path` of the session's current batch building (without one the
  // control has no database) and creates the reception and delivery controls.
  void setupDB();
  // Loads the rooms that are not deleted, once: later calls only copy them into `list`.
  void queryInit();

  // Every room, in load order (floor descending, then room number as stored). Writes change these
  // room objects in place, so later grids see new states without a read.
  const Rooms& allList() const { return allList_; }

  // ---- rooms ----
  void query(const std::function<void(const Rooms&)>& block) const;
  void queryUnit(const std::optional<std::string>& unit,
                 const std::function<void(const Rooms&)>& result) const;
  // The rooms whose `unit_no` contains the unit text (all rooms without a unit). The list
  // argument is not used: rooms always come from allList().
  Rooms filterWithUnit(const std::optional<std::string>& unit, const Rooms& list) const;
  // Distinct units, "9999" for rooms without one, sorted case-insensitively; cached.
  std::vector<std::string> queryUnits();
  // The grid of a unit (nil or "": every room; "无": the rooms without unit; otherwise the rooms
  // of exactly that unit) from allList() or from `rooms`. Rows follow the building's floor order
  // when the batch has one, else the floors' leading numbers; rooms in a row go by room number
  // (compareBuildingNames). Resets the counters and counts the unit's rooms.
  Grid sortArrayByFloorWithUnit(const std::optional<std::string>& unit, const Rooms& rooms,
                                bool useAllList);
  // The floors of the batch in `floor_sort` order; empty unless every floor has a positive
  // `floor_sort`. No call without a database or a room table.
  void queryRealRoomBySortFloor(const std::string& batchId,
                                const std::function<void(const std::vector<std::string>&)>& result);
  // Sorted in place by each text's leading integer (0 without one), smaller first.
  static std::vector<std::string>& bubbleSequenceWithArray(std::vector<std::string>& floors);
  // The last grid reduced to the rooms of one state, empty rows dropped; nothing before a grid.
  std::optional<Grid> filterFloorArrayWithStatus(const std::string& statusCode) const;

  // ---- counts and state tabs ----
  void resetCount();
  void staticsticStatus(const std::optional<std::string>& statusCode);
  std::uint64_t totCount() const { return totCount_; }
  std::uint64_t checkCount() const { return checkCount_; }
  std::uint64_t changeCount() const { return changeCount_; }
  std::uint64_t doneCount() const { return doneCount_; }
  std::uint64_t passCount() const { return passCount_; }
  // totCount, checkCount, changeCount, doneCount, passCount: entry i goes with tab i.
  std::vector<std::uint64_t> roomNumArray() const;
  // The five state codes and tab texts of record types 1 to 3 ("0" stands for all rooms); empty
  // for any other type.
  static std::vector<std::string> roomStatusArrayWithType(std::int64_t recordType);
  static std::vector<std::string> roomStatusTextArrayWithType(std::int64_t recordType);

  // ---- online check (material states 0 to upload, 1 in review, 2 passed, 3 refused) ----
  // Regroups the rooms of the unit (nil: all) per material state.
  void refreshOnlineCheckDataWithUnit(const std::optional<std::string>& unit);
  // The rooms of a material state and unit: nil every unit, "无" the rooms without unit,
  // otherwise exactly that unit, as the grid takes it.
  Rooms onlineCheckRoomListWithUnit(const std::optional<std::string>& unit,
                                    std::int64_t approveStatus) const;
  // The rooms' grid by their floor texts; counts each room without a reset.
  Grid dataSourceWithRoomList(const Rooms& rooms);
  std::vector<std::uint64_t> onlineCheckRoomNumArray() const;
  Grid dataSourceWithApproveStatus(std::int64_t approveStatus) const;

  // ---- other reads ----
  // Calls the block with the `img_url` of each live layout row of the room's `house_layout_id`,
  // or once with "" when none (also without a database); closes the database after.
  void queryHouseImageUrlWithRoom(const PLRealRoomModel& room,
                                  const std::function<void(const std::string&)>& result);
  bool queryExistColumnKeyInTable(const std::string& table, const std::string& columnKey);
  // Site opening: `hadRecepted` from the room's first reception record (status 2); delivery:
  // `hadDelivered` from its first delivery record ("JT30"). Otherwise the room is left alone.
  void checkRealRoomStatus(PLRealRoomModel& room);

  // ---- writes (rows get upload flag 2; the room's state follows its problems and records) ----
  using Images = std::vector<ui::ImagePtr>;
  // A new problem (new `unid`, ZT10, ZT20 in an online batch, ZT40 when repaired on the spot)
  // with one type-10 photo per image.
  bool insertProblemlog(PLProblemlogModel& problem, const Images& photoArray,
                        PLRealRoomModel& room);
  // An edited problem. The photos are those of type 30 when it was ZT40, else type 10: the stored
  // ones whose paths are not in `keptPaths` are marked deleted and each image of `photoArray`
  // (the ones added on the device) becomes a new photo.
  bool updateProblemlog(PLProblemlogModel& problem, const Images& photoArray, PLRealRoomModel& room,
                        const std::vector<std::string>& keptPaths = {});
  // Passed with completion photos, which go to the photo store only (no photo rows).
  bool passDoneProblemlog(PLProblemlogModel& problem, const std::vector<os::Data>& photoArray,
                          PLRealRoomModel& room);
  bool passProblemlog(PLProblemlogModel& problem, PLRealRoomModel& room);
  bool closeProblemlog(PLProblemlogModel& problem, const std::string& reason,
                       PLRealRoomModel& room);
  bool nullifyProblemlog(PLProblemlogModel& problem, const std::string& reason,
                         PLRealRoomModel& room);
  // The reception (status 2) or delivery (JT30, JT40 for T0 companies) of a room, with the
  // signature written to the row's `signed_file_url`; no image writes no file.
  bool updateReception(PLReceptioninfoModel& reception, const ui::ImagePtr& signImage,
                       PLRealRoomModel& room);
  bool updateDelivery(PLDeliveryModel& delivery, const ui::ImagePtr& signImage,
                      PLRealRoomModel& room);
  // Not-received rows; the room is left alone.
  bool insertUnacceptedReason(PLUnacceptedReasonModel& reason, PLRealRoomModel& room);
  bool updateUnacceptedReason(PLUnacceptedReasonModel& reason, PLRealRoomModel& room);
  // YZ40 in a simulated-acceptance batch, YZ80 in the others.
  bool passRealRoom(PLRealRoomModel& room);
  // YES when the room's state code is the one its problems give; otherwise the room object takes
  // that code (nothing is written) and the answer is NO.
  bool checkARoomModel(PLRealRoomModel& room);

  // The `img_url` of the problem's photos of that image type that are not deleted, in row order.
  std::vector<std::string> queryImagePathsWithProblemUnid(const std::string& problemUnid,
                                                          std::int64_t imageType);
  // The problem's photos of that image type that are not deleted and still wait for upload
  // (upload flag 2), in table order.
  std::vector<std::shared_ptr<PLHousePhotosModel>> queryImageModelsWithProblemUnid(
      const std::string& problemUnid, std::int64_t imageType);

  // ---- callbacks and helpers ----
  // Called with true after every successful local write; the batch list then marks the batch
  // building as holding local changes.
  const std::function<void(bool)>& shouldUpdateToServer() const { return shouldUpdateToServer_; }
  void setShouldUpdateToServer(std::function<void(bool)> block) {
    shouldUpdateToServer_ = std::move(block);
  }
  // Never called by this control: the online room check calls it when the server holds changes.
  const std::function<void(bool)>& shouldUpdateFromServer() const {
    return shouldUpdateFromServer_;
  }
  void setShouldUpdateFromServer(std::function<void(bool)> block) {
    shouldUpdateFromServer_ = std::move(block);
  }
  const std::shared_ptr<PLReceptioninfoControl>& receptionControl() const {
    return receptionControl_;
  }
  const std::shared_ptr<PLDeliveryinfoControl>& deliverControl() const { return deliverControl_; }

  // Holders the delivery and building screens fill and read; the control never touches them.
  PLDeliveryinfoControl::Deliveries haveAcceptArray;   // "JT30"
  PLDeliveryinfoControl::Deliveries toAcceptArray;     // "JT40"
  PLDeliveryinfoControl::Deliveries notAcceptArray;    // "JT10", "JT20"
  PLReceptioninfoControl::Receptions haveReceptArray;  // status 2
  PLReceptioninfoControl::Receptions notReceptArray;   // status 1
  // Floor groups of the pages of the delivery and reception building.
  Grid haveRoomArray;
  Grid toRoomArray;
  Grid notRoomArray;
  Grid allRoomArray;

 private:
  // Rooms of a unit as the grid takes it: exact unit, "无" for none.
  static bool inUnit(const PLRealRoomModel& room, const std::optional<std::string>& unit);
  // Rows for the floors in order; a floor without rooms gives no row.
  static Grid rowsByFloor(const Rooms& rooms, const std::vector<std::string>& floors);
  // The distinct floor texts of the rooms, sorted by number, "-9999" last when needed.
  static std::vector<std::string> floorsOf(const Rooms& rooms);

  // The flags the room-state rule takes for the action just written.
  struct RoomRefresh {
    bool hadChecked = false;
    bool hadRecepted = false;
    bool hadDelivered = false;
    std::int64_t type = 0;
  };
  // Runs `writes` and then the room refresh (when given) in one transaction and commits; see the
  // class comment for a failure. `files` lists the files this operation wrote.
  bool commitWrites(PLRealRoomModel* room, const std::optional<RoomRefresh>& refresh,
                    const std::vector<std::string>& files, const std::function<bool()>& writes);
  bool refreshRoom(PLRealRoomModel& room, const RoomRefresh& refresh);
  // An UPDATE that must find a row: one that finds none fails.
  bool updateRow(const std::string& table, const os::Value& values, const os::Value& condition);
  // The problem's row by its unid, without its server id.
  bool updateProblemRow(const PLProblemlogModel& problem);
  // The problem row's update and the room refresh, as one operation.
  bool writeProblem(PLProblemlogModel& problem, PLRealRoomModel& room, const RoomRefresh& refresh,
                    const std::vector<std::string>& files);
  // Writes one file per image and makes its photo row (not yet stored); the paths go to `files`.
  // NO, with nothing left behind, when a file cannot be written.
  bool savePhotoFiles(const std::string& problemUnid, const Images& images, std::int64_t imageType,
                      std::vector<std::shared_ptr<PLHousePhotosModel>>& rows,
                      std::vector<std::string>& files);
  bool insertPhotoRows(const std::vector<std::shared_ptr<PLHousePhotosModel>>& rows);
  // Writes a signature for a record row; the path goes to `files` when the file is new.
  bool saveSignature(const ui::ImagePtr& image, const std::optional<std::string>& key,
                     bool forDelivery, std::vector<std::string>& files);
  // The record type of the batch that is current now.
  static std::int64_t currentRecordType();

  std::shared_ptr<PLBaseInfoModel> batch_;
  Rooms allList_;
  std::optional<std::vector<std::string>> unitList_;
  std::optional<Grid> sortedArrayList_;
  std::uint64_t totCount_ = 0;
  std::uint64_t checkCount_ = 0;
  std::uint64_t changeCount_ = 0;
  std::uint64_t doneCount_ = 0;
  std::uint64_t passCount_ = 0;
  std::array<std::uint64_t, 4> onlineCheckRoomCounts_{};
  std::map<std::int64_t, Grid> onlineCheckDataSource_;
  std::function<void(bool)> shouldUpdateToServer_;
  std::function<void(bool)> shouldUpdateFromServer_;
  std::shared_ptr<PLReceptioninfoControl> receptionControl_;
  std::shared_ptr<PLDeliveryinfoControl> deliverControl_;
};
