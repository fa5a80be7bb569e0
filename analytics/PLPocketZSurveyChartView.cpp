/*
 * Turns the scope texts into one survey request and keeps the rows of its answer. The load token
 * taken before sending decides whether an answer still counts, and both callbacks ask it first.
 */
#include "analytics/PLPocketZSurveyChartView.h"

#include <utility>

#include "analytics/PLHomePockertZServerOwnerSurveyRequestModel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "platform/os/MainQueue.h"
#include "ui/base/PLToast.h"

PLPocketZSurveyChartView::PLPocketZSurveyChartView(const ui::Rect& frame, const char* dimName,
                                                   std::uint64_t kind,
                                                   std::optional<std::string> companyDefault)
    : ui::View(frame), dimName_(dimName), kind_(kind), companyDefault_(std::move(companyDefault)) {
  setBackgroundColor(ui::Color::whiteColor());
}

void PLPocketZSurveyChartView::requestSurveyData(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  body->dimName = dimName_;
  // Set before PLPocketZFillScope runs, so that a company given by the scope rule can replace it.
  body->companyId = companyDefault_;
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});
  const auto load = loads_.begin(withLoading);
  auto weak = weakSelf<PLPocketZSurveyChartView>();
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, kind_,
      [load, weak](const PLHomePocketZServerOwnerHandel::Records& records) {
        // Comes before the check of the view, so the load is ended even when the view is already
        // gone.
        if (!load.end()) return;
        auto view = weak.lock();
        if (!view) return;
        // An answer replaces the earlier rows, and an empty one leaves none. Records of another
        // type are skipped by the cast below.
        view->dataArray_.clear();
        for (const auto& record : records)
          if (auto row =
                  std::dynamic_pointer_cast<PLHomePocketZServerOwnersurveyOwnerModel>(record))
            view->dataArray_.push_back(row);
      },
      [load](const std::optional<std::string>& message) {
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
