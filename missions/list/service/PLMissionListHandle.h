#pragma once
// The service behind the mission lists. It turns a screen's filter conditions into the body of
// one list page, fetches the page, maps its rows, and accumulates the pages of the to-do side
// (list types 0 and 7, and the search rows of type 6) and of the done side (type 1) in two result
// models; it also fetches the filter panel's option lists and serves the two grab-order earnings
// requests. A screen owns one for its life.
//
// Main thread only: replies are handled, and every block called, on the main queue. A fresh load
// (a page-1 request), a search or an option list supersedes the unanswered requests of the same
// list (and side): their answers change nothing and reach neither block. A load-more page
// supersedes nothing. Blocks of a service that is gone are not called.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLSignal.h"
#include "foundation/text/PLString.h"
#include "missions/list/records/PLMissionListFilterResultModel.h"
#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"

class PLMissionListHandle final : public PLObject {
 public:
  // List types of fetchDataListType.
  enum ListType : std::int64_t {
    ToDo = 0,
    HaveDone = 1,
    ResponsibleParties = 2,
    Search = 6,
    CreatedByMe = 7,
  };
  // Option types of getProjectsInfos; any other value asks for buildings.
  enum OptionType : std::int64_t { Projects = 3, Stages = 4, Buildings = 5 };

  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;
  using Rows = PLMissionListFilterResultModel::Rows;

  PLMissionListHandle() = default;
  PLMissionListHandle(const PLMissionListHandle&) = delete;
  PLMissionListHandle& operator=(const PLMissionListHandle&) = delete;
  ~PLMissionListHandle() override;

  // Page of the next request of list types 0 and 7 (toDoStart) and of type 1 (haveDoneStart):
  // 1 for a fresh load, one more for the next page; 0 counts as 1.
  std::int64_t toDoStart() const { return toDoStart_; }
  void setToDoStart(std::int64_t page) { toDoStart_ = page; }
  std::int64_t haveDoneStart() const { return haveDoneStart_; }
  void setHaveDoneStart(std::int64_t page) { haveDoneStart_ = page; }

  // The accumulated results of the two sides, created empty on first read.
  const std::shared_ptr<PLMissionListFilterResultModel>& todoResult();
  const std::shared_ptr<PLMissionListFilterResultModel>& haveDoneResult();

  // Loads one page (list types 0, 1, 7), the responsible parties (2) or a search (6); another
  // list type sends nothing and never calls back. `success` runs once the reply is handled;
  // `failure` gets the list's prefix and the error text.
  void fetchDataListType(std::int64_t listType,
                         const std::shared_ptr<PLHaveDoneListRequestModel>& model, Done success,
                         Failure failure);
  // The request of one list as a signal: on subscription it sends the request and delivers the
  // one-element array [result], then completes, or fails with the request's error. nullopt for
  // a list type it does not know. The list pages read the page counters when it is made.
  std::optional<PLSignal> requestSignalWith(
      std::int64_t listType, const std::shared_ptr<PLHaveDoneListRequestModel>& model);

  // An option list of the filter panel (3 projects, 4 stages, other buildings) for the to-do
  // side (`status` true) or the done side. Failures pass the request layer's text unchanged.
  void getProjectsInfos(std::int64_t type, const std::shared_ptr<PLHaveDoneListRequestModel>& model,
                        bool status, Done success, Failure failure);

  // The grab-order earnings changes not yet applied for: the result when it is an array, else
  // an empty array.
  void queryGrabEarningNotAppLySuccess(std::function<void(const os::Value& changes)> success,
                                       Failure failure);
  // Revokes the earnings change of a mission; `type` "0" from the lists, "1" from the editor.
  void revocationEarningsChangeByOrderId(const std::optional<std::string>& orderId,
                                         const std::optional<std::string>& type, Done succes,
                                         Failure failure);

  // The rows of a reply's list, with their display fields filled.
  Rows dealListInfo(const os::Value& rows) const;
  // "yyyy-MM-dd HH:mm:ss" in the device time zone of a stamp of 11 or more characters read as
  // milliseconds, a shorter one as seconds; "" for an empty stamp.
  std::string stringFromAcceptTimeStamp(const PLString::Nullable& stamp) const;
  // Hands the failure block "<list prefix><text>" for the error's code; code 1000 calls nothing.
  void handleError(const PLSignalError& error, const Failure& failure, std::int64_t listType) const;

 private:
  // The body of a list page of type 0, 1 or 7, from the screen's filter conditions.
  std::shared_ptr<PLHaveDoneListRequestModel> pageBody(std::int64_t listType,
                                                       const PLHaveDoneListRequestModel& filter,
                                                       std::int64_t page) const;
  PLSignal signalOf(const std::shared_ptr<PLRequest>& request) const;
  void handleValue(std::int64_t listType, std::int64_t page, const std::string& modelType,
                   const os::Value& result);
  void handlePage(std::int64_t listType, std::int64_t page, const os::Value& result);
  // Ends the unanswered requests of `key`: their answers reach no one.
  void supersede(const std::string& key);
  // Keeps an unanswered request under `key`, so that a later one can supersede it.
  void track(const std::string& key, PLDisposable disposable);

  std::int64_t toDoStart_ = 0;
  std::int64_t haveDoneStart_ = 0;
  std::shared_ptr<PLMissionListFilterResultModel> todoResult_;
  std::shared_ptr<PLMissionListFilterResultModel> haveDoneResult_;
  // The unanswered subscriptions of each list (and side).
  std::map<std::string, std::vector<PLDisposable>> pending_;
  // Option lists end their superseded requests by number: a request's answer is taken only
  // while its number is still the latest of its key.
  std::map<std::string, std::uint64_t> latestOption_;
  std::uint64_t optionSerial_ = 0;
};
