#pragma once
// Base of every back-end request. A feature fills a body record, creates its request class with
// the record (and a kind number), and starts it; the request turns the record into parameters,
// moves paging into the URL query, hands the work to a fresh PLNetworkingManager and delivers the
// envelope's result or an error text to the caller's blocks, on the main queue.
//
// Own requests by shared_ptr: a started request keeps itself alive until its blocks have run.
// A request serves one start; make a new one, with a new body, for every call.
//
// Feature request classes derive from PLRequest, keep a fixed table of their kinds and pick
// their row in the initialiser:
//
//   class PLMissionRequest final : public PLRequest {
//    public:
//     enum Kind : std::int64_t { List = 1, Detail = 2 };
//     PLMissionRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
//         : PLRequest(std::move(body)) { setupKind(kKinds, kind); }
//     void fetchDetail(Success success, Failure failure) { sendKind(std::move(success),
//     std::move(failure)); }
//    private:
//     static constexpr PLRequestKind kKinds[] = {
//         {List, "/cs/task/list", PLRequestVerb::Get},
//         {Detail, "/cs/task/detail", PLRequestVerb::Post, PLBodyStyle::Json},
//     };
//   };
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/net/PLHeadModel.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLSignal.h"

enum class PLRequestVerb { Post, Get };
enum class PLBodyStyle { Form, Json };

// One row of a feature request class's table: the kind's path (relative to the base URL), and
// how it travels.
struct PLRequestKind {
  std::int64_t kind;
  const char* path;
  PLRequestVerb verb = PLRequestVerb::Post;
  PLBodyStyle body = PLBodyStyle::Form;
};

class PLRequest : public PLObject {
 public:
  using Success = std::function<void(const os::Value& result)>;
  // The error text; nullopt when the answer carried none.
  using Failure = std::function<void(const std::optional<std::string>& message)>;
  using Records = std::vector<std::shared_ptr<PLRootModel>>;

  PLRequest();
  explicit PLRequest(std::shared_ptr<PLRequestRootModel> bodyModel);
  // A body that is a list of records travels as a JSON array.
  explicit PLRequest(Records bodyModel);
  ~PLRequest() override = default;

  // The parameters: the body record's dictionary without its paging keys, a list of the
  // records' dictionaries, or null without a body.
  os::Value generateBody() const;

  // POST: a JSON document when isNeedBodyToSendParas, else form parameters. Either block may be
  // empty. Exactly one of them runs, except for answers that end the session (HTTP 403,
  // maintenance).
  void startRequest(Success success, Failure failure);
  // GET with the parameters in the query, whatever isNeedBodyToSendParas says.
  void getRequest(Success success, Failure failure);
  // A cold signal that sends the request (POST, as startRequest) on each subscription: the
  // result as one value then completion, or an error of domain "error", code 90006 with the
  // error dictionary ({"msg": text}) as details.
  PLSignal signal();

  // Called with the error dictionary and the path just before every failure block; nothing is
  // reported anywhere.
  virtual void uploadRequestFailureInfoToBuglyWithErrorInfo(
      const os::Value& errorInfo, const std::optional<std::string>& requestApi);

  bool isNeedBodyToSendParas() const { return isNeedBodyToSendParas_; }
  void setIsNeedBodyToSendParas(bool json) { isNeedBodyToSendParas_ = json; }
  // Made from the session on first use: nothing on the send road reads it.
  const std::shared_ptr<PLHeadModel>& headModel() const;
  void setHeadModel(std::shared_ptr<PLHeadModel> head) { headModel_ = std::move(head); }
  const std::shared_ptr<PLRequestRootModel>& bodyModel() const { return bodyModel_; }
  void setBodyModel(std::shared_ptr<PLRequestRootModel> body);
  const Records& bodyRecords() const { return bodyRecords_; }
  void setBodyRecords(Records records);
  // Path relative to the base URL, or a full URL when the base URL is ""; nullopt when unset.
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
  const std::shared_ptr<PLNetworkingManager>& netManager() const { return netManager_; }
  void setNetManager(std::shared_ptr<PLNetworkingManager> manager) {
    netManager_ = std::move(manager);
  }
  // The kind picked by setupKind(), nullopt before.
  std::optional<std::int64_t> kind() const { return kind_; }

  // "%@?pageSize=%@&pageNo=%@"
  static std::string pagedUrl(const std::string& url, std::int64_t pageSize, std::int64_t pageNo);

 protected:
  // Stores the kind and takes its row: url and isNeedBodyToSendParas. A kind outside the table
  // leaves url unset (such a request fails without being sent).
  void setupKind(std::span<const PLRequestKind> table, std::int64_t kind);
  // Sends by the kind's row: GET rows through getRequest, the others through startRequest.
  void sendKind(Success success, Failure failure);

 private:
  using Road = PLNetworkingManager::Road;
  // A paged body turns url into the paged form; then a fresh manager.
  void prepareStart();
  // The body as `road` sends it: a JSON request without a body still sends an empty object.
  os::Value parametersFor(Road road) const;
  void send(Road road, Success success, Failure failure);

  bool isNeedBodyToSendParas_ = false;
  mutable std::optional<std::shared_ptr<PLHeadModel>> headModel_;  // nullopt: not made yet
  std::shared_ptr<PLRequestRootModel> bodyModel_;
  Records bodyRecords_;
  std::optional<std::string> url_;
  std::optional<std::string> unpagedUrl_;    // url_ before the last start paged it
  std::optional<std::string> pagedUrlSent_;  // url_ as the last start left it
  std::shared_ptr<PLNetworkingManager> netManager_;
  std::optional<std::int64_t> kind_;
  bool kindIsGet_ = false;
};
