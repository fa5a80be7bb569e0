/*
 * Checks a list of recent texts kept in the user defaults under a key. The fixture writes a list
 * straight to the store, a PLHistoryManager call changes it, and reading it back through the
 * manager shows the result. Since the store outlives a single step, each saving case clears and
 * seeds the key first.
 */
#include "storage/db/rx/PLHistoryManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/os/UserDefaults.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using List = std::vector<std::string>;

class PLHistoryManagerTest : public TestFixture {
 protected:
  static constexpr const char* kKey = "5-majorItem";

  // Stores the list as it is, repeats and length included.
  static void seed(const List& list) {
    os::Value array = os::Value::array();
    for (const auto& entry : list) array.push_back(entry);
    os::UserDefaults::standard().setObject(kKey, array);
  }
  // No value means that nothing was stored under the key; a deleted list reads as an empty list.
  static std::optional<List> read() { return PLHistoryManager::readHistoryListForKey(kKey); }
};

TEST_F(PLHistoryManagerTest, SavingPutsTheTextFirst) {
  struct Case {
    const char* name;
    List before;
    std::string text;
    std::size_t max;
    List after;
  };
  // In the overfull case the cap is 5 and the seven stored entries lose e, the one at index 4,
  // before h goes in front, so the length stays at 7 instead of dropping to 5.
  const std::vector<Case> cases = {
      {"a new text", {"a", "b"}, "c", 5, {"c", "a", "b"}},
      {"a repeat moves, every copy", {"a", "b", "a"}, "a", 5, {"a", "b"}},
      {"the cap drops the oldest", {"a", "b", "c", "d", "e"}, "f", 5, {"f", "a", "b", "c", "d"}},
      {"an overfull list loses one per save",
       {"a", "b", "c", "d", "e", "f", "g"},
       "h",
       5,
       {"h", "a", "b", "c", "d", "f", "g"}},
      {"an empty text is always added", {"", "a"}, "", 5, {"", "", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PLHistoryManager::deleteHistoryListForKey(kKey);
    seed(c.before);
    ASSERT_EQ(read(), c.before);
    PLHistoryManager::saveHistoryString(c.text, kKey, c.max);
    EXPECT_EQ(read(), c.after);
  }
}

TEST_F(PLHistoryManagerTest, ReadingDeletingAndTheStore) {
  EXPECT_EQ(read(), std::nullopt);
  seed({"x", "y", "x"});
  PLHistoryManager::deleteHistoryString("x", kKey);
  EXPECT_EQ(read(), List{"y"});
  PLHistoryManager::deleteHistoryListForKey(kKey);
  EXPECT_EQ(read(), List{});
  // Other keys are their own lists.
  EXPECT_EQ(PLHistoryManager::readHistoryListForKey("decribe"), std::nullopt);
}

}  // namespace
