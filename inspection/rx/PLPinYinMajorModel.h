#pragma once
// Alphabetical order of second-line rows by the Latin transcription of a name: rows whose key
// begins with A-Z first, in key order, then the others (digits, signs, no key) in key order.
// PLPinYinMajorModel orders by `major_name`; the item and standard models by their own names.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class PLPinYinMajorModel final {
 public:
  PLPinYinMajorModel() = delete;

  // The ordering key: the text transcribed from Chinese characters to Latin letters (Mandarin),
  // tone marks removed, upper-cased. Blanks stay. Any thread.
  static std::string transform(const std::string& text);

  template <typename Row>
  static std::vector<std::shared_ptr<Row>> PinYingData(
      const std::vector<std::shared_ptr<Row>>& rows) {
    return order(rows, [](const Row& row) { return row.major_name.value_or(""); });
  }

  // The order itself, for any name of a row.
  template <typename Row, typename Name>
  static std::vector<std::shared_ptr<Row>> order(const std::vector<std::shared_ptr<Row>>& rows,
                                                 Name name) {
    using Keyed = std::pair<std::string, std::shared_ptr<Row>>;
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const auto& row : rows)
      if (row) keyed.emplace_back(transform(name(*row)), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
    std::stable_partition(keyed.begin(), keyed.end(), [](const Keyed& k) {
      return !k.first.empty() && k.first.front() >= 'A' && k.first.front() <= 'Z';
    });
    std::vector<std::shared_ptr<Row>> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.second));
    return out;
  }
};
