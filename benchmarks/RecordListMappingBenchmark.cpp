// A 1 MB reply list read into records: the text parsed into values, then each element mapped by
// the record's field table (fromArray). The baseline is a bare nlohmann parse of the same text.
// BM_ValueParse is the first half of the mapping alone (the parse into the ordered value type),
// so the two halves' shares can be read off the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "foundation/net/PLRootModel.h"

namespace {

class PLOrderImageRecord : public PLModel<PLOrderImageRecord> {
 public:
  std::optional<std::string> unid;
  int64_t imgType = 0;
  std::optional<std::string> imgUrl;

  static Fields fields() {
    return {
        PL_FIELD(unid),
        PL_FIELD(imgType, "img_type"),
        PL_FIELD(imgUrl, "img_url"),
    };
  }
};

class PLOrderRoomRecord : public PLModel<PLOrderRoomRecord> {
 public:
  int64_t roomId = 0;
  std::optional<std::string> roomNum;
  std::optional<std::string> floorNo;

  static Fields fields() {
    return {
        PL_FIELD(roomId, "room_id"),
        PL_FIELD(roomNum, "room_num"),
        PL_FIELD(floorNo, "floor_no"),
    };
  }
};

// A rectification order as the order list answers it.
class PLOrderRecord : public PLModel<PLOrderRecord> {
 public:
  std::optional<std::string> unid;
  int64_t batchId = 0;
  std::optional<std::string> companyId;
  int64_t projectId = 0;
  std::optional<std::string> positionId;
  int64_t problemId = 0;
  int64_t engineerId = 0;
  std::string status;
  std::optional<std::string> orderTitle;
  std::optional<std::string> orderRemark;
  int64_t acceptedTime = 0;
  int64_t finishedTime = 0;
  std::optional<std::string> cancelledReason;
  bool isOnsiteFinished = false;
  bool isCompensationNeed = false;
  double coordinateX = 0;
  double coordinateY = 0;
  std::shared_ptr<PLOrderRoomRecord> room;
  std::optional<std::vector<PLOrderImageRecord>> images;

  static Fields fields() {
    return {
        PL_FIELD(unid),
        PL_FIELD(batchId, "batch_id"),
        PL_FIELD(companyId, "company_id"),
        PL_FIELD(projectId, "project_id"),
        PL_FIELD(positionId, "position_id"),
        PL_FIELD(problemId, "problem_id"),
        PL_FIELD(engineerId, "engineer_id"),
        PL_FIELD(status),
        PL_FIELD(orderTitle, "order_title"),
        PL_FIELD(orderRemark, "order_remark"),
        PL_FIELD(acceptedTime, "accepted_time"),
        PL_FIELD(finishedTime, "finished_time"),
        PL_FIELD(cancelledReason, "cancelled_reason"),
        PL_FIELD(isOnsiteFinished, "is_onsite_finished"),
        PL_FIELD(isCompensationNeed, "is_compensation_need"),
        PL_FIELD(coordinateX, "coordinate_x"),
        PL_FIELD(coordinateY, "coordinate_y"),
        PL_FIELD(room),
        PL_FIELD(images),
    };
  }
};

// Order i as the server sends it: numbers in both forms the server uses (numbers and numeric
// text), nulls where a value is missing, and a member no field reads.
nlohmann::ordered_json serverOrder(int i) {
  const std::string n = std::to_string(i);
  nlohmann::ordered_json images = nlohmann::ordered_json::array();
  for (int k = 0; k < i % 3; ++k) {
    images.push_back({{"unid", "img-" + n + "-" + std::to_string(k)},
                      {"img_type", k},
                      {"img_url", "hi/3307/orders/" + n + "/" + std::to_string(k) + ".jpg"}});
  }
  return {
      {"unid", "order-" + n},
      {"batch_id", 3307},
      {"company_id", "C0021"},
      {"project_id", std::to_string(1200 + i % 7)},
      {"position_id", "P-" + std::to_string(i % 40)},
      {"problem_id", 5000 + i % 90},
      {"engineer_id", 880231},
      {"status", i % 4 ? "FIXING" : "FINISHED"},
      {"order_title", "卫生间地漏堵塞 " + n},
      {"order_remark", i % 5 ? nlohmann::ordered_json("请尽快处理") : nlohmann::ordered_json()},
      {"accepted_time", 1765700000000LL + i},
      {"finished_time", i % 4 ? nlohmann::ordered_json() : nlohmann::ordered_json(1765790000000LL)},
      {"cancelled_reason", nullptr},
      {"is_onsite_finished", i % 2},
      {"is_compensation_need", "false"},
      {"coordinate_x", 0.25 + (i % 100) / 400.0},
      {"coordinate_y", "0.5"},
      {"room", {{"room_id", 1180000 + i}, {"room_num", "3-2-" + n}, {"floor_no", "15"}}},
      {"images", images},
      {"updated_by", "sync"},
  };
}

// A list of orders just over 1 MB of JSON text.
const std::string& replyText() {
  static const std::string text = [] {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    size_t size = 2;
    for (int i = 0; size < (1u << 20); ++i) {
      list.push_back(serverOrder(i));
      size += list.back().dump().size() + 1;
    }
    return list.dump();
  }();
  return text;
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * replyText().size()));
}

void BM_RecordListMapping(benchmark::State& state) {
  const std::string& text = replyText();
  size_t count = 0;
  for (auto _ : state) {
    auto parsed = os::parseJSON(text);
    auto records = PLOrderRecord::fromArray(parsed ? *parsed : os::Value());
    count = records.size();
    benchmark::DoNotOptimize(records);
  }
  if (count == 0) state.SkipWithError("no record was mapped");
  state.counters["records"] = static_cast<double>(count);
  setBytes(state);
}

void BM_ValueParse(benchmark::State& state) {
  const std::string& text = replyText();
  for (auto _ : state) {
    auto parsed = os::parseJSON(text);
    benchmark::DoNotOptimize(parsed);
  }
  setBytes(state);
}

void BM_BareJsonParse(benchmark::State& state) {
  const std::string& text = replyText();
  for (auto _ : state) {
    auto parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  setBytes(state);
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_RecordListMapping", "BM_BareJsonParse", 2.0);

}  // namespace

BENCHMARK(BM_BareJsonParse)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_ValueParse)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_RecordListMapping)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
