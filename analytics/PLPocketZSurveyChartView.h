#pragma once
// What the owner survey's life-stage, gender and city charts share for now: the scope texts, one
// statistic request per load (dimension and kind fixed per chart) and the rows of the newest
// answer. They draw nothing of the rows yet. A new load supersedes the unanswered one; its answer,
// success or failure, then changes nothing. Made with std::make_shared (the answer finds the view
// through a weak reference). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/View.h"

class PLPocketZSurveyChartView : public ui::View {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;

  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }

  // Loads the chart's statistic of the scope; with the indicator when asked to.
  void requestSurveyData(bool withLoading);
  const Rows& dataArray() const { return dataArray_; }

 protected:
  // `companyDefault`: the company sent when the scope rule gives none.
  PLPocketZSurveyChartView(const ui::Rect& frame, const char* dimName, std::uint64_t kind,
                           std::optional<std::string> companyDefault = std::nullopt);

 private:
  const char* dimName_;
  std::uint64_t kind_;
  std::optional<std::string> companyDefault_;
  std::string projectIdString_;
  std::string stageIdString_;
  std::string companyIdString_;
  std::string areaIdString_;
  Rows dataArray_;
  PLPocketZLatestLoad loads_;
};
