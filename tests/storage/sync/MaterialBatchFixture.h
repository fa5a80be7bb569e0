#pragma once
// Online room-check materials for the material upload tests: the SQL of a batch database with one
// room and its materials, the material files in the device's materials folder, and their object
// keys. Names carry a prefix so that several batches of one test never share a file or a unid.
#include <algorithm>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "tests/support/platform/FakeObjectStorage.h"

// Materials <prefix>m1..<prefix>m<waiting> still have their files to send (approvalStatus -1,
// files <prefix>F<i>.jpg written to the materials folder); the next `stored` ones have their files
// in object storage already and wait for the server (upload flag 2).
inline std::string materialBatchSql(const std::string& prefix, int waiting, int stored = 0) {
  std::string sql =
      "CREATE TABLE hi_inspection_room (id INTEGER, online_inspection_materials_status INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "INSERT INTO hi_inspection_room VALUES (5, 0, 4, 0, 0);"
      "CREATE TABLE hi_online_inspect_room_materials (ID INTEGER, unid TEXT PRIMARY KEY,"
      " inspectionRoomId INTEGER, approvalStatus INTEGER, materialsUrl TEXT, localUrl TEXT,"
      " upFlag INTEGER, lastModifiedTime INTEGER, isDeleted INTEGER);";
  const std::string folder = PLSingleton::shareInstance().plMaterialPath();
  for (int i = 1; i <= waiting + stored; ++i) {
    const std::string unid = prefix + "m" + std::to_string(i);
    const std::string name = prefix + "F" + std::to_string(i) + ".jpg";
    const bool isWaiting = i <= waiting;
    sql += "INSERT INTO hi_online_inspect_room_materials VALUES (0, '" + unid + "', 5, " +
           (isWaiting ? "-1" : "0") + ", NULL, '" + name + "', " + (isWaiting ? "0" : "2") +
           ", 0, 0);";
    if (isWaiting) os::fs::writeFileAtomically(os::fs::join(folder, name), "photo " + unid);
  }
  return sql;
}

// The object key of material `i`.
inline std::string materialKey(const std::string& prefix, int i) {
  return "new/onlineInspection/" + prefix + "F" + std::to_string(i) + ".jpg";
}

// upFlag:approvalStatus of each material, by unid.
inline constexpr const char* kMaterialFlagsQuery =
    "SELECT group_concat(upFlag || ':' || approvalStatus, ' ') FROM"
    " (SELECT * FROM hi_online_inspect_room_materials ORDER BY unid)";
// The object key recorded for each material ("-" for none), by unid.
inline constexpr const char* kMaterialUrlsQuery =
    "SELECT group_concat(ifnull(materialsUrl, '-'), ' ') FROM"
    " (SELECT * FROM hi_online_inspect_room_materials ORDER BY unid)";

// How many puts of the key the server stored.
inline int storedPuts(const FakeObjectStorage& server, const std::string& key) {
  const auto puts = server.requests("PUT");
  return static_cast<int>(std::count_if(
      puts.begin(), puts.end(), [&](const auto& r) { return r.key == key && r.status == 200; }));
}
