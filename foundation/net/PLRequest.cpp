/*
 * Turns a body record or a list of records into parameters and sends them through a networking
 * manager made anew for each start. The block calls and signal() take the same path:
 * prepareStart() settles the URL and the manager, then parametersFor() shapes the body for the
 * chosen road. The answer closures hold the request strongly, so it lives as long as they do.
 */
#include "foundation/net/PLRequest.h"

#include "platform/os/Format.h"

PLRequest::PLRequest() = default;

const std::shared_ptr<PLHeadModel>& PLRequest::headModel() const {
  // The optional tells "not made yet" from a null given to setHeadModel(), which is kept and not
  // replaced by a new record.
  if (!headModel_) headModel_ = PLHeadModel::model();
  return *headModel_;
}

PLRequest::PLRequest(std::shared_ptr<PLRequestRootModel> bodyModel) : PLRequest() {
  bodyModel_ = std::move(bodyModel);
}

PLRequest::PLRequest(Records bodyModel) : PLRequest() {
  bodyRecords_ = std::move(bodyModel);
}

void PLRequest::setBodyModel(std::shared_ptr<PLRequestRootModel> body) {
  bodyModel_ = std::move(body);
  bodyRecords_.clear();
}

void PLRequest::setBodyRecords(Records records) {
  bodyRecords_ = std::move(records);
  // generateBody() looks at the single record first, so one left here would be sent in place of
  // the list and could still page the URL.
  bodyModel_.reset();
}

os::Value PLRequest::generateBody() const {
  if (bodyModel_) return bodyModel_->bodyDictionary();
  // An empty list counts as no body and gives null, while a list holding just null pointers gives
  // an empty array.
  if (!bodyRecords_.empty()) {
    os::Value list = os::Value::array();
    for (const auto& record : bodyRecords_)
      if (record) list.push_back(record->toDictionary());
    return list;
  }
  return os::Value();
}

std::string PLRequest::pagedUrl(const std::string& url, std::int64_t pageSize,
                                std::int64_t pageNo) {
  // "/cs/task/list" with size 20 and page 1 gives "/cs/task/list?pageSize=20&pageNo=1". The "?" is
  // added unconditionally, so url must not carry a query of its own.
  return os::format("%@?pageSize=%@&pageNo=%@", url, pageSize, pageNo);
}

void PLRequest::prepareStart() {
  // A request sent again (a second subscription, the next page) pages its own path, not the
  // paged URL of its last start; a url set since then is the path.
  if (url_ != pagedUrlSent_) unpagedUrl_ = url_;
  // After page 1 of "/list", url_ equals pagedUrlSent_, so unpagedUrl_ stays "/list" and raising
  // pageNo to 2 gives "/list?pageSize=20&pageNo=2", not a second query behind the first.
  if (bodyModel_ && bodyModel_->isPage && unpagedUrl_)
    url_ = pagedUrl(*unpagedUrl_, bodyModel_->pageSize, bodyModel_->pageNo);
  else
    url_ = unpagedUrl_;
  pagedUrlSent_ = url_;
  netManager_ = std::make_shared<PLNetworkingManager>(url_);
}

void PLRequest::startRequest(Success success, Failure failure) {
  send(isNeedBodyToSendParas_ ? Road::Json : Road::Form, std::move(success), std::move(failure));
}

void PLRequest::getRequest(Success success, Failure failure) {
  send(Road::Get, std::move(success), std::move(failure));
}

os::Value PLRequest::parametersFor(Road road) const {
  os::Value parameters = generateBody();
  if (road == Road::Json && parameters.is_null()) return os::Value::object();
  return parameters;
}

void PLRequest::send(Road road, Success success, Failure failure) {
  prepareStart();
  auto self = this->self<PLRequest>();
  // One answer for the pair: the success block or the failure block, never both, never twice.
  PLNetworkingManager::Answer answer =
      [self, road, success = std::move(success), failure = std::move(failure)](
          const std::optional<os::Value>& result, const std::optional<os::Value>& error) {
        if (result) {
          if (success) success(*result);
          return;
        }
        // An answer with neither result nor error counts as a failure on the Json road alone, with
        // an empty dictionary and so no message; on the other roads neither block runs.
        if (!error && road != Road::Json) return;
        const os::Value info = error ? *error : os::Value::object();
        // Runs even when the failure block is empty, and passes url_ as it stands when the answer
        // arrives, paging query included.
        self->uploadRequestFailureInfoToBuglyWithErrorInfo(info, self->url_);
        if (failure) failure(os::stringValue(os::member(info, "msg")));
      };
  netManager_->send(road, parametersFor(road), std::move(answer));
}

PLSignal PLRequest::signal() {
  auto self = this->self<PLRequest>();
  // The block runs at subscription, so the body, URL and body style are read then and not when
  // signal() is called.
  return PLSignal([self](std::shared_ptr<PLSubscriber> subscriber) -> std::function<void()> {
    self->prepareStart();
    const Road road = self->isNeedBodyToSendParas_ ? Road::Json : Road::Form;
    // A copy of its own, so that disposing this subscription pauses its own manager even after a
    // later start has replaced netManager_.
    auto manager = self->netManager_;
    // Holds the request, as every start does, until the answer has been handled.
    manager->send(road, self->parametersFor(road),
                  [self, subscriber](const std::optional<os::Value>& result,
                                     const std::optional<os::Value>& error) {
                    if (result) {
                      subscriber->sendNext(*result);
                      subscriber->sendCompleted();
                    } else if (error) {
                      subscriber->sendError(PLSignalError{"error", 90006, *error});
                    }
                  });
    return [manager] { manager->allPause(); };
  });
}

void PLRequest::uploadRequestFailureInfoToBuglyWithErrorInfo(const os::Value&,
                                                             const std::optional<std::string>&) {}

// The first row with the kind wins. The kind is stored even when no row matches, and the other
// fields then keep their values.
void PLRequest::setupKind(std::span<const PLRequestKind> table, std::int64_t kind) {
  kind_ = kind;
  for (const auto& row : table) {
    if (row.kind != kind) continue;
    url_ = row.path;
    isNeedBodyToSendParas_ = row.body == PLBodyStyle::Json;
    kindIsGet_ = row.verb == PLRequestVerb::Get;
    return;
  }
}

void PLRequest::sendKind(Success success, Failure failure) {
  // False until a GET row is taken, so a request without a row goes through startRequest().
  if (kindIsGet_) {
    getRequest(std::move(success), std::move(failure));
  } else {
    startRequest(std::move(success), std::move(failure));
  }
}
