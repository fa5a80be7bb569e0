#pragma once
// The check-acceptance batch-list control: it opens the user's list database of type 4
// ("PLCheckUIDatabase.db") and keeps "UIInfoListTable" in it. Used on one thread at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

class PLUIInfoListControl : public PLModelControl<PLUIInfoListControl> {
 public:
  using Rows = std::vector<std::shared_ptr<PLUIBaseInfoModel>>;

  // Created when missing; columns the row model does not carry stay empty in rows we write.
  static constexpr const char* kTableDefinition =
      "id integer,name text,status text,company_id text,created_by text,created_time double,"
      "last_modified_by text,last_modified_time double,is_deleted integer,project_id text,"
      "project_name text,delivery_date double,first_check_date double,upFlag integer,"
      "second_date double,contain_barn integer,contain_water_pump_room integer,"
      "contain_fire_pump_room integer,contain_substation integer,contain_height_water_box "
      "integer,remark text,db_file text,db_time double,k2_status integer";

  // Both open the list database of type 4, whatever the argument.
  void init() override;
  void initWithType(std::int64_t type);
  // Opens the list database of the type and makes sure the table exists; no database when it
  // does not open.
  void setupDBWithType(std::int64_t type);

  // Every stored row, highest id first, handed to `completion` once before returning. Without a
  // database the completion is not called.
  void queryFromDB(const std::function<void(const Rows&)>& completion);
};
