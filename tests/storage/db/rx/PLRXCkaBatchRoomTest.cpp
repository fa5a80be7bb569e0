/*
 * Fills a preset-room relation with recognisable values and checks that both kinds of copy take
 * the twelve listed properties but start with default base values, and that unknown names get no
 * getter and display as null.
 */
#include "storage/db/rx/PLRXCkaBatchRoom.h"

#include <gtest/gtest.h>

namespace {

using Standard = PLRXCkaBatchPresetRoomStandardRelation;

TEST(PLRXCkaBatchPresetRoomStandardRelation, ACopyHasTheTwelveOwnFieldsAndNoRowBase) {
  const auto names = Standard::allPropertyNames();
  ASSERT_EQ(names.size(), 12u);
  auto source = Standard::model();
  // Each value holds its own field name, such as "v-major_name", so two fields swapped by the copy
  // fail the comparison.
  for (const auto& name : names) ASSERT_TRUE(source->setValueForKey(name, "v-" + name)) << name;
  // These differ from the defaults expected below; otherwise a copy that carried them over would
  // pass.
  source->ID = 9;
  source->setUpFlag(2);
  source->last_modified_time = 100;
  source->is_deleted = 1;

  for (const auto& copy : {source->copy(), source->mutableCopy()}) {
    ASSERT_NE(copy, source);
    for (const auto& name : names) EXPECT_EQ(copy->valueForKey(name), "v-" + name) << name;
    EXPECT_EQ(copy->equipment_code, "v-equipment_code");  // in memory, copied too
    EXPECT_EQ(copy->ID, 0);
    EXPECT_EQ(copy->upFlag(), 0);
    EXPECT_EQ(copy->last_modified_time, 0u);
    EXPECT_EQ(copy->is_deleted, 0);
    // Changing the copy and rereading the source shows that they share no storage.
    copy->standard_name = "changed";
    EXPECT_EQ(source->standard_name, "v-standard_name");
  }
  // Unset fields stay unset in the copy.
  EXPECT_FALSE(Standard::model()->copy()->check_status.has_value());
  EXPECT_FALSE(Standard::creatGetterWithPropertyName("ID"));
  EXPECT_TRUE(source->displayCurrentModlePropertyBy("nothing").is_null());
  EXPECT_EQ(source->displayCurrentModlePropertyBy("major_name"), "v-major_name");
}

}  // namespace
