#pragma once
// The local-database control of the opened second-line batch building, held by the session as
// `RXBatchControl` (the building screen makes one of its own per room type). It works on the
// database of the batch building that was current when it was initialised, and takes that
// building's batch and company ids at that moment.
//
// Queries build constant SQL with bound values: a value the stored conditions compare as quoted
// text is bound as text, a bare number as an integer, and a list of names as one parameter per
// name. A column name handed in by a caller must be a real column of the table, else the
// statement counts as failed. A query hands its rows to the block before it returns; without a
// database, or when the table does not exist, the block is not called; a failed statement gives
// an empty list. Deleted rows are left out, except by the two upload-flag queries.
//
// Screens call the shared control from background builds and from the main thread: every
// operation holds the control's lock while it uses the database or its state, so a query never
// sees half of a write; blocks and hooks run after the lock is let go.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

class PLRXBatchControl : public PLModelControl<PLRXBatchControl> {
 public:
  template <typename R>
  using Rows = std::vector<std::shared_ptr<R>>;
  template <typename R>
  using Result = std::function<void(const Rows<R>& rows)>;
  using Rooms = Rows<PLRXCkaBatchRoom>;
  using FloorGroups = std::vector<Rooms>;
  using Standards = Rows<PLRXCkaBatchPresetRoomStandardRelation>;
  using MajorItems = Rows<PLRXCkaAllMajorItem>;
  using Images = std::vector<ui::ImagePtr>;

  // Where the photos of records and problems lie below the user's Files folder, and the prefix
  // of their object keys.
  static constexpr const char* kPhotoFolder = "outer/cka/rx/image";
  // Floor key of the rooms without a floor label, and unit name of the rooms without a unit.
  static constexpr const char* kNoFloor = "-9999";
  static constexpr const char* kNoUnit = "9999";

  void init() override;
  // Opens the database at the `path` of the session's current second-line batch building (main
  // thread); without one the control has no database.
  void setupDB();

  // ---- state ----
  std::optional<std::string> room_type() const;
  // Stores the room type ("1" indoor, "2" public area) and loads its rooms (queryInit).
  void setRoom_type(const std::string& type);
  // The rooms of the room type; nothing before queryInit ran.
  std::optional<Rooms> allList() const;
  // The floor groups of the last floor sort, floors in floor order.
  FloorGroups floorList() const;
  // Room counts of the last floor sort: rooms in state "1", "2" or "3"; "1"; "2"; "3"; `passCount`
  // is never counted.
  std::uint64_t totCount() const;
  std::uint64_t checkCount() const;
  std::uint64_t changeCount() const;
  std::uint64_t doneCount() const;
  std::uint64_t passCount() const;
  // The five counts in that order.
  std::vector<std::uint64_t> roomNumArray() const;

  // Lists the screens keep here for the opened building; the control only stores them.
  FloorGroups allRoomArray() const;
  void setAllRoomArray(FloorGroups groups);
  Standards allMajorList() const;
  void setAllMajorList(Standards list);
  Standards allItemList() const;
  void setAllItemList(Standards list);
  MajorItems completeMajor() const;
  void setCompleteMajor(MajorItems list);
  MajorItems completeItem() const;
  void setCompleteItem(MajorItems list);

  // Called with true after photos were stored and before a row is updated by its unid; the task
  // list's block marks the batch building for upload.
  std::function<void(bool)> shouldUpdateToServer() const;
  void setShouldUpdateToServer(std::function<void(bool)> block);
  // Installed by the task list; the control never calls it.
  std::function<void(bool)> shouldUpdateFromServer() const;
  void setShouldUpdateFromServer(std::function<void(bool)> block);

  // ---- rooms ----
  // Loads the rooms of `room_type`, floors with the highest label first and by space kind within
  // one; with an engineer assignment only the rooms whose space kind has a standard of one of
  // the engineer's disciplines, or has no standards at all. Then closes the database. Without a
  // database `allList` becomes the (empty) loaded list.
  void queryInit();
  // A copy of `allList` (empty before queryInit).
  void query(const Result<PLRXCkaBatchRoom>& result);
  // The rooms of `unit` grouped by floor, counted by state. The source is `allList` when
  // `useAllList`, else `filterArray`; no unit keeps every room, "无" the rooms without a unit, any
  // other unit its rooms and the "公共设施" ones. Floors come from the building's `floor_sort`
  // when every floor has one above 0 ("公共设施" first), else from the rooms' floor labels by
  // their leading integer (equal values keep their first-seen order), the rooms without a label
  // last. Nothing when `allList` was never loaded.
  std::optional<FloorGroups> sortArrayByFloorWithUnit(const std::optional<std::string>& unit,
                                                      const Rooms& filterArray, bool useAllList);
  // The floor groups of the last floor sort reduced to the rooms in `status`, empty floors
  // dropped; nothing when no floor sort ran.
  std::optional<FloorGroups> filterFloorArrayWithStatus(const std::string& status) const;
  // The unit names of `allList` (without empty ones and "公共设施"), then "9999" when a room has
  // no unit, sorted without regard to case; built once. Nothing before queryInit.
  std::optional<std::vector<std::string>> queryUnits();
  // The floor labels in `floor_sort` order, "公共设施" first; empty as soon as one floor's
  // `floor_sort` is 0 or empty. One row per `floor_sort` stands for its floor: the one SQLite
  // returns for the group.
  void queryCkaBatchRoomBySortFloor(
      const std::string& batch_id, const std::string& company_id,
      const std::function<void(const std::vector<std::string>&)>& result);

  // ---- standards ----
  // Ordered by discipline, then item (shorter names first), then standard.
  void queryCkaBatchPresetRoomStandard(
      const std::string& batch_id, const std::string& preset_room_name,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);
  // One row per distinct value of `column`, shorter values first.
  void queryCkaBatchPresetRoomStandardBytype(
      const std::string& column, const std::string& batch_id, const std::string& preset_room_name,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);
  // One row per discipline of `major_names` (joined by ",") that has standards; no order.
  void queryCkaBatchPresetRoomStandardByMajor(
      const std::string& major_names, const std::string& batch_id,
      const std::string& preset_room_name,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);
  // One standard per check item of the discipline; an equipment standard once per equipment of
  // that name in the room, each copy carrying the equipment's code (once, without a code, when
  // the room has none). An empty list when the standards table is missing.
  void queryCkaBatchPresetRoomStandardByMajor(
      const std::string& major_name, const std::string& batch_id,
      const std::string& preset_room_name, const std::string& room_id,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);
  // Every standard of the item, in table order.
  void queryCkaBatchPresetRoomStandardByItemAndMajor(
      const std::string& batch_id, const std::string& preset_room_name,
      const std::string& item_name, const std::string& major_name,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);
  // What a room's check list is built from: the items of every discipline of the space kind, the
  // room's equipment, every standard of the space kind and the room's check records, each table
  // read with one query under one hold of the lock. Its lookups answer, with rows of their own,
  // as the per-discipline, per-item and per-standard queries do.
  class RoomStandards {
   public:
    // queryCkaBatchPresetRoomStandardByMajor with the room: one standard per item of the
    // discipline, an equipment standard once per piece of that name in the room.
    Standards itemsOfMajor(const std::string& major_name) const;
    // queryCkaBatchPresetRoomStandardByItemAndMajor: the item's standards in table order.
    Standards standardsOfItem(const std::string& major_name, const std::string& item_name) const;
    // The first row queryCkaCheckRecord gives for the standard and code; none without one.
    std::shared_ptr<PLRXCkaBatchCheckRecord> firstRecord(const std::string& major_name,
                                                         const std::string& item_name,
                                                         const std::string& standard_name,
                                                         const std::string& equipment_code) const;

   private:
    friend class PLRXBatchControl;
    using Key = std::pair<std::string, std::string>;
    using StandardKey = std::tuple<std::string, std::string, std::string>;
    std::map<std::string, Standards> items_;  // by discipline, in item order
    std::map<std::string, Rows<PLRXCkaBatchRoomEquipmentInfo>> equipment_;  // by name
    std::map<Key, Standards> standards_;                                    // by discipline, item
    std::map<StandardKey, Rows<PLRXCkaBatchCheckRecord>> records_;
  };
  RoomStandards queryRoomStandards(const std::string& batch_id, const std::string& preset_room_name,
                                   const std::string& room_id);
  // Every standard of the space kind for the company.
  void queryCkaBatchRoomByPresetRoomName(
      const std::string& batch_id, const std::string& company_id,
      const std::string& preset_room_name,
      const Result<PLRXCkaBatchPresetRoomStandardRelation>& result);

  // ---- check records and problems (`room_name` is accepted and not used) ----
  // The records of one standard in table order; a non-empty equipment code keeps its own only.
  void queryCkaCheckRecord(const std::string& batch_id, const std::string& room_id,
                           const std::string& room_name, const std::string& major_name,
                           const std::string& item_name, const std::string& standard_name,
                           const std::string& equipment_code,
                           const Result<PLRXCkaBatchCheckRecord>& result);
  // The problems of one standard, newest first; the same equipment filter.
  void queryCkaCheckOrder(const std::string& batch_id, const std::string& room_id,
                          const std::string& room_name, const std::string& major_name,
                          const std::string& item_name, const std::string& standard_name,
                          const std::string& equipment_code,
                          const Result<PLRXCkaBatchCheckOrder>& result);
  // The room's problems, newest first: those outside the standards (empty `standard_name`) when
  // `standardNull`, else those of a standard.
  void queryCkaCheckOrder(const std::string& batch_id, const std::string& room_id,
                          const std::string& room_name, bool standardNull,
                          const Result<PLRXCkaBatchCheckOrder>& result);
  // The room's problems of a standard in one of the disciplines (joined by ","), newest first.
  void queryCkaCheckOrderByMajor(const std::string& batch_id, const std::string& room_id,
                                 const std::string& room_name, const std::string& major_names,
                                 const Result<PLRXCkaBatchCheckOrder>& result);
  // The rows of `table` waiting for upload (flag 2), deleted ones included.
  void queryCkaBatchCheckOrder(const std::string& table,
                               const Result<PLRXCkaBatchCheckOrder>& result);
  void queryCkaBatchCheckRecord(const std::string& table,
                                const Result<PLRXCkaBatchCheckRecord>& result);
  // The signed-in engineer's disciplines in the batch (current company), rows with a non-empty
  // `major_names` only.
  void queryCkaBatchEngineerMajorInfo(const std::string& batch_id,
                                      const Result<PLRXCkaBatchEngineerMajorInfo>& result);

  // The base's saves, under the control's lock: screens save records and problems by unid and
  // rooms by id on the shared control.
  bool saveObjByUnid(const Row& model, const std::string& table);
  bool saveObj(const Row& model, const std::string& table);

  // ---- photos, updates, choices and phrases ----
  // Stores the photos of a record or problem (`unid`): the owner's stored photos whose object
  // key is in `keptPaths` stay as they are, every other one is marked deleted (waiting for
  // upload), and each image of `photoArray` becomes a new row and file. The marks and inserts
  // form one transaction: a failed insert rolls everything back and answers NO without calling
  // the hook; otherwise the hook runs and the answer is YES. A file that cannot be written
  // stores nothing and answers NO. Without a database the files are written and the answer is NO
  // when there were images.
  bool unid(const std::string& unid, const Images& photoArray,
            const std::vector<std::string>& keptPaths = {});
  // Runs `work` as one transaction of the batch database, under the control's lock: the saves
  // and photo stores it makes join the transaction. When `work` answers NO or the commit fails
  // everything is rolled back, the photo files stored meanwhile are removed and the answer is NO;
  // after a commit the hook runs once when a photo store asked for it. NO without a database or
  // inside another transaction.
  bool saveInTransaction(const std::function<bool()>& work);
  // Writes image i as PNG (synced) to the photo folder under name i; nothing (YES) without a
  // unid. NO as soon as one cannot be written or its name leaves the folder; the files written
  // before stay for the caller to remove.
  bool savePhotos(const Images& images, const std::optional<std::string>& unid,
                  const std::vector<std::string>& imageNameArray);
  // The object keys of the owner's photos not marked deleted, in table order.
  std::vector<std::string> queryImagePathsWithProblemUnid(const std::string& unid);
  // Calls the hook, then writes every mapped field of the model into the row with its unid, then
  // closes the database. Nothing without a database; NO without a unid.
  bool updateCkaModel(const std::shared_ptr<PLDBBaseModel>& model, const std::string& tableName);
  // "rx_cka_all_major_item": one row per distinct value of `column`, or every row with a value,
  // shorter values first.
  void queryCompleteMajorAndItemBytype(const std::string& column,
                                       const Result<PLRXCkaAllMajorItem>& result);
  void queryCompleteItemBytype(const std::string& column,
                               const Result<PLRXCkaAllMajorItem>& result);
  // The ten most used phrases that hold the typed characters in order; nothing for an empty text.
  void queryCkaCorpus(const std::string& text, const Result<PLRXCkaCorpus>& result);
  // The LIKE pattern of a typed text: "%", then each character followed by "%". "%", "_" and
  // "\" are escaped with "\" so that each typed character matches only itself.
  static std::string addPercentEscapes(const std::string& text);

 private:
  template <typename R>
  std::optional<Rows<R>> read(const std::string& table, const PLSqlCondition& condition,
                              const std::string& tail = "");
  // `tail` + the column quoted as the table spells it; nullopt when it is not a column.
  std::optional<std::string> columnOf(const std::string& table, const std::string& column);
  template <typename R>
  std::optional<Rows<R>> readGrouped(const std::string& table, const PLSqlCondition& condition,
                                     const std::string& column, bool group);
  std::optional<std::vector<std::string>> floorKeysBySortFloor(const std::string& batch_id,
                                                               const std::string& company_id);
  std::optional<Standards> standardsOfMajors(const std::string& major_names,
                                             const std::string& batch_id,
                                             const std::string& preset_room_name);
  std::optional<Standards> standardsOfCompany(const std::string& batch_id,
                                              const std::string& company_id,
                                              const std::string& preset_room_name);
  std::optional<Rows<PLRXCkaBatchEngineerMajorInfo>> engineerMajors(const std::string& batch_id);
  // Marks and inserts the photo rows, in a transaction of their own unless one of
  // saveInTransaction is open.
  bool storePhotoRows(const std::string& owner, const Rows<PLRXCkaBatchCheckImg>& photos,
                      const std::vector<std::string>& keptPaths);
  bool beginWriting();

  // The transaction of saveInTransaction while it runs.
  struct Joined {
    std::vector<std::string> files;  // written by its photo stores, removed on a rollback
    bool hookDue;
  };

  mutable std::recursive_mutex mutex_;  // guards the database and every field below
  std::string batchId_;                 // of the batch building current at set-up
  std::string companyId_;
  std::optional<std::string> room_type_;
  Rooms loaded_;
  std::optional<Rooms> allList_;
  FloorGroups list_;
  std::optional<FloorGroups> sortedFloors_;  // for the status filter
  std::optional<std::vector<std::string>> units_;
  std::uint64_t totCount_ = 0, checkCount_ = 0, changeCount_ = 0, doneCount_ = 0, passCount_ = 0;
  FloorGroups allRoomArray_;
  Standards allMajorList_, allItemList_;
  MajorItems completeMajor_, completeItem_;
  std::function<void(bool)> shouldUpdateToServer_, shouldUpdateFromServer_;
  std::optional<Joined> joined_;
};
