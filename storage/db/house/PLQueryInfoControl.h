#pragma once
// Answers the questions about the base data of the current house-inspection batch: positions of
// a house, parts of a position, problem types of a part, builders, the scopes of responsibility
// that name a part's default builder, and the floor-plan records of a layout. Reads only. It also
// keeps what it read for one room (positions, their parts and problem types, the scopes) and the
// position and part chosen in it, which the room detail and its choosers share.
//
// Active rows: a position, part or problem type whose `status` text is exactly "0" is never
// listed; listed positions get `flag` "1". Lists said to be by name are sorted by `name` with
// the Chinese collation, ascending. Look-ups by id answer the last matching row.
//
// Without a database or without the table no query runs: no completion is called, look-ups
// answer nothing and the cached lists keep their values. A statement that fails answers as for
// no rows. Completions run on the calling thread before the operation returns.
//
// Threads: the responsible-party chooser runs the unfiltered builder query on a background queue
// while the main thread may use the control; a connection serves one thread at a time, so the
// control runs its statements one at a time and guards its cached state apart. Completions are
// called outside both locks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLRealRoomModel.h"

class PLQueryInfoControl : public PLModelControl<PLQueryInfoControl> {
 public:
  using Layouts = std::vector<std::shared_ptr<PLResidenceDesignModel>>;
  using Coordinates = std::vector<std::shared_ptr<PLCoordinateModel>>;
  using CheckPositions = std::vector<std::shared_ptr<PLCheckPositionModel>>;
  using Positions = std::vector<std::shared_ptr<PLPositionModel>>;
  using PosProductions = std::vector<std::shared_ptr<PLPosProductionModel>>;
  using Problems = std::vector<std::shared_ptr<PLProblemModel>>;
  using Builders = std::vector<std::shared_ptr<PLBuilderModel>>;
  using Scopes = std::vector<std::shared_ptr<PLScopeResponsibilitModel>>;
  template <typename List>
  using Completion = std::function<void(const List&)>;
  using BuilderResult = std::function<void(const std::shared_ptr<PLBuilderModel>&)>;
  using ActivateLogResult = std::function<void(const std::shared_ptr<PLOrderActivateLogModel>&)>;

  void init() override;
  // Opens the database at the `path` of the session's current batch; it stays open.
  void setupDB();

  // ---- layouts and positions ----
  void queryHouseLayoutId(const Completion<Layouts>& completion, std::int64_t layoutId);
  void queryPositionCoordinates(const Completion<Coordinates>& completion, std::int64_t layoutId);
  void queryCheckPositions(const Completion<CheckPositions>& completion, std::int64_t layoutId);
  // The live positions of those ids, `sort_field` descending; an empty list answers empty.
  void queryPositionsWithPositions(const std::vector<std::int64_t>& positionIds,
                                   const Completion<Positions>& completion);
  // The positions of a product type: "商业", "商铺", "写字楼" classify PT06; "车位" the first
  // PT02 position named 车位; the other types of a home PT02; anything else every position,
  // `ID` descending.
  void queryPositionsWithResult(const std::string& productType,
                                const Completion<Positions>& completion);
  void queryAllPositionsWithResult(const Completion<Positions>& completion);

  // ---- parts and problem types ----
  // Live active parts of the positions, by name, into `roomPosProductList`, then the completion.
  // An empty id list answers an empty list (and empties the cached one) without a statement.
  void queryPosproductions(const Completion<PosProductions>& completion,
                           const std::vector<std::int64_t>& positionIds);
  PosProductions findPosProductionArrayWithPositonID(std::int64_t positionId);
  // Live active problem types of the parts, by name, into `roomProblemList`, then the
  // completion; an empty id list as above.
  void queryProblems(const Completion<Problems>& completion,
                     const std::vector<std::int64_t>& posProductionIds);
  Problems findProblemArrayWithPosProductionID(std::int64_t posProductionId);

  // ---- look-ups by id ----
  std::shared_ptr<PLPositionModel> findPostionWithID(const std::string& positionId);
  std::shared_ptr<PLPosProductionModel> findPosProductionWithID(std::int64_t posProductionId);
  std::shared_ptr<PLProblemModel> findProblemWithID(std::int64_t problemId);
  void findBuilderWithID(std::int64_t builderId, const BuilderResult& result);
  // Deleted log rows included.
  void findOrderActivateLogWithOrderId(std::int64_t orderId, const ActivateLogResult& result);
  // The builder the loaded scopes name for the part in the building; nil at once, without a
  // statement, when no scope does (also before queryHouseBaseInfo loaded them).
  void findDefaultBuilderWithPosProductionID(std::int64_t posProductionId, std::int64_t buildingId,
                                             const BuilderResult& result);

  // ---- builders and scopes ----
  // Active builders whose name holds the keyword as plain text; an empty keyword (nil, "",
  // "(null)") lists them all and also stores them as `roomBuilderList` and
  // `roomResponsibleorgList`.
  void qureyBuildersWithKeyWord(const std::optional<std::string>& keyword,
                                const Completion<Builders>& completion);
  void qureyScoperesponsibilits(const Completion<Scopes>& completion);

  // ---- the room cache ----
  // Positions of the product type, their parts, the parts' problem types and the scopes; both
  // indexes back to 0.
  void queryHouseBaseInfo(const std::string& productType);
  // 1-based; an index beyond the list is ignored. Choosing a position lists its parts in
  // `roomCurrentPosProductList` and clears the chosen part.
  void selectPositionAtIndex(std::size_t n);
  void selectPosProductAtIndex(std::size_t n);

  // ---- cached state (copies, safe from any thread) ----
  std::shared_ptr<PLResidenceDesignModel> residenceDesignModel() const;
  void setResidenceDesignModel(std::shared_ptr<PLResidenceDesignModel> model);
  Coordinates roomCoordinateList() const;
  CheckPositions checkPostionList() const;
  Positions roomPositionList() const;
  void setRoomPositionList(Positions list);
  PosProductions roomPosProductList() const;
  Problems roomProblemList() const;
  Builders roomBuilderList() const;
  Builders roomResponsibleorgList() const;
  Scopes roomScoperesponsibilitList() const;
  PosProductions roomCurrentPosProductList() const;
  std::size_t positionAtIndex() const;
  std::size_t posProductAtIndex() const;

 private:
  // Every row of the table under the condition, or nothing when no statement could run (no
  // database, no table).
  std::optional<std::vector<os::Value>> read(const std::string& table,
                                             const PLSqlCondition& condition,
                                             const std::string& tail = "");
  // Whether the database opens and holds the table; an empty id list answers without a statement
  // only then, as a read would.
  bool hasTable(const std::string& table);
  template <typename Model>
  std::optional<std::vector<std::shared_ptr<Model>>> readModels(const std::string& table,
                                                                const PLSqlCondition& condition,
                                                                const std::string& tail = "");
  // Active positions with `flag` "1"; with firstOnly the first one at most.
  std::optional<Positions> readPositions(const PLSqlCondition& condition, const std::string& tail,
                                         bool firstOnly = false);
  // The builder of that id, when the table could be read.
  void answerBuilder(std::int64_t builderId, const BuilderResult& result);

  std::mutex database_;
  mutable std::mutex state_;
  std::shared_ptr<PLResidenceDesignModel> residenceDesignModel_;
  Coordinates roomCoordinateList_;
  CheckPositions checkPostionList_;
  Positions roomPositionList_;
  PosProductions roomPosProductList_;
  Problems roomProblemList_;
  Builders roomBuilderList_;
  Builders roomResponsibleorgList_;
  Scopes roomScoperesponsibilitList_;
  PosProductions roomCurrentPosProductList_;
  std::size_t positionAtIndex_ = 0;
  std::size_t posProductAtIndex_ = 0;
};
