/*
 * Validates a batch of list changes, then maps old positions to new ones. The checks run from
 * positions before the batch, through the section total, to positions after it, and each later
 * step indexes the count vectors on the strength of those checks. Sections are matched first, then
 * the entries inside each surviving section, and explicit moves are added last. The first mismatch
 * throws, so a caller gets either a complete map or none.
 */
#include "platform/ui/ListUpdate.h"

#include <algorithm>
#include <string>

#include "platform/os/Format.h"

namespace ui {

namespace {

template <typename... Args>
[[noreturn]] void fail(const std::string& fmt, Args... args) {
  throw InconsistencyError(os::format(fmt, args...));
}

}  // namespace

std::map<IndexPath, IndexPath> ListUpdate::apply(const std::vector<int64_t>& before,
                                                 const std::vector<int64_t>& after,
                                                 const char* entry, const char* list) const {
  const auto oldSections = static_cast<long long>(before.size());
  const auto newSections = static_cast<long long>(after.size());
  // The section is tested before it indexes counts, so a negative or too large section answers
  // false instead of reading out of range.
  auto exists = [](const std::vector<int64_t>& counts, const IndexPath& p) {
    return p.section >= 0 && p.section < static_cast<int64_t>(counts.size()) && p.row >= 0 &&
           p.row < counts[p.section];
  };

  for (int64_t s : deletedSections)
    if (s < 0 || s >= oldSections)
      fail("attempt to delete section %lld, but there are only %lld sections before the update",
           (long long)s, oldSections);
  for (int64_t s : reloadedSections)
    if (s < 0 || s >= oldSections)
      fail("attempt to reload section %lld, but there are only %lld sections before the update",
           (long long)s, oldSections);
  for (const auto* group : {&deleted, &reloaded})
    for (const auto& p : *group)
      if (!exists(before, p))
        fail("attempt to %s %s %lld from section %lld, which does not exist before the update",
             group == &deleted ? "delete" : "reload", entry, (long long)p.row,
             (long long)p.section);
  for (const auto& m : moved)
    if (!exists(before, m.first))
      fail("attempt to move %s %lld of section %lld, which does not exist before the update", entry,
           (long long)m.first.row, (long long)m.first.section);

  // Both are sets already holding distinct sections, so a section named twice counts once in this
  // sum.
  auto inserts = static_cast<long long>(insertedSections.size());
  auto deletes = static_cast<long long>(deletedSections.size());
  if (newSections != oldSections + inserts - deletes)
    fail(
        "Invalid update: invalid number of sections. The number of sections contained in the %s "
        "after the update "
        "(%lld) must be equal to the number of sections contained in the %s before the update "
        "(%lld), plus or minus "
        "the number of sections inserted or deleted (%lld inserted, %lld deleted).",
        list, newSections, list, oldSections, inserts, deletes);
  for (int64_t s : insertedSections)
    if (s < 0 || s >= newSections)
      fail("attempt to insert section %lld but there are only %lld sections after the update",
           (long long)s, newSections);
  for (const auto& p : inserted)
    if (!exists(after, p))
      fail("attempt to insert %s %lld into section %lld, which does not exist after the update",
           entry, (long long)p.row, (long long)p.section);
  for (const auto& m : moved)
    if (!exists(after, m.second))
      fail("attempt to move a %s to %s %lld of section %lld, which does not exist after the update",
           entry, entry, (long long)m.second.row, (long long)m.second.section);

  // Old sections that survive fill, in order, the new positions that were not inserted.
  std::vector<int64_t> sectionMap(before.size(), -1);
  // With three old sections, 0 deleted and 1 inserted, the map becomes -1, 0, 2. The section total
  // checked above guarantees that the survivors exactly fill the free positions, so next stays
  // below newSections and after[ns] is a valid index later.
  for (int64_t s = 0, next = 0; s < oldSections; ++s) {
    if (deletedSections.count(s)) continue;
    while (insertedSections.count(next)) ++next;
    sectionMap[s] = next++;
  }

  std::map<IndexPath, IndexPath> map;
  for (int64_t s = 0; s < oldSections; ++s) {
    int64_t ns = sectionMap[s];
    // Deleted and reloaded sections skip the entry count check, and their unmoved entries get no
    // mapping; a reloaded section may therefore change its count freely.
    if (ns < 0 || reloadedSections.count(s)) continue;
    auto in = [](const std::vector<IndexPath>& v, int64_t section) {
      return static_cast<long long>(std::count_if(
          v.begin(), v.end(), [&](const IndexPath& p) { return p.section == section; }));
    };
    long long added = in(inserted, ns), removed = in(deleted, s);
    auto movedIn = static_cast<long long>(std::count_if(
        moved.begin(), moved.end(), [&](const auto& m) { return m.second.section == ns; }));
    auto movedOut = static_cast<long long>(std::count_if(
        moved.begin(), moved.end(), [&](const auto& m) { return m.first.section == s; }));
    // Five rows with two inserted, one deleted and one moved out must leave 5 + 2 - 1 + 0 - 1 = 5.
    // A move within one section counts as both in and out and cancels itself.
    long long expected = before[s] + added - removed + movedIn - movedOut;
    if (after[ns] != expected)
      fail(
          "Invalid update: invalid number of %ss in section %lld. The number of %ss contained in "
          "an existing "
          "section after the update (%lld) must be equal to the number of %ss contained in that "
          "section before the "
          "update (%lld), plus or minus the number of %ss inserted or deleted from that section "
          "(%lld inserted, "
          "%lld deleted) and plus or minus the number of %ss moved into or out of that section "
          "(%lld moved in, %lld "
          "moved out).",
          entry, (long long)ns, entry, (long long)after[ns], entry, (long long)before[s], entry,
          added, removed, entry, movedIn, movedOut);
    // Surviving entries fill, in order, the new positions that are neither inserted nor move
    // targets.
    std::set<int64_t> taken;
    for (const auto& p : inserted)
      if (p.section == ns) taken.insert(p.row);
    for (const auto& m : moved)
      if (m.second.section == ns) taken.insert(m.second.row);
    // With four rows, row 1 deleted and row 0 inserted, taken is {0}: old 0 goes to 1, old 1 is
    // skipped, and old 2 and 3 keep their places.
    for (int64_t r = 0, next = 0; r < before[s]; ++r) {
      IndexPath old{s, r};
      bool gone =
          std::find(deleted.begin(), deleted.end(), old) != deleted.end() ||
          std::any_of(moved.begin(), moved.end(), [&](const auto& m) { return m.first == old; });
      if (gone) continue;
      while (taken.count(next)) ++next;
      // The position is used up before the reload test, so a reloaded entry still holds its slot
      // and later rows don't slide into it, though it gets no mapping itself.
      IndexPath now{ns, next++};
      if (std::find(reloaded.begin(), reloaded.end(), old) == reloaded.end()) map[old] = now;
    }
  }
  // Done outside the section loop, so an entry moved out of a deleted or reloaded section is still
  // mapped to its target.
  for (const auto& m : moved) map[m.first] = m.second;
  return map;
}

}  // namespace ui
