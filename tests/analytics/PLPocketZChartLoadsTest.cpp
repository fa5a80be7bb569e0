// What the survey page's statistic charts (age, owner types, genders, life stages) share in
// loading: the scope a body carries for each role, the indicator, failures, and a later load
// winning over the late answer of an earlier one. Each case runs on every chart.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "analytics/PLPockertZOwnerTypeView.h"
#include "analytics/PLPocketZAgeView.h"
#include "analytics/PLPocketZQuasiSharpView.h"
#include "analytics/PLPockrtZGenderView.h"
#include "platform/os/Format.h"
#include "tests/analytics/ChartScene.h"

namespace {

// A chart on the scene, driven through what its page calls, read as what it shows.
struct Chart {
  const char* dimName;
  // The company sent when the scope rule gives none.
  std::optional<std::string> companyDefault;
  std::function<void(const std::string& company, const std::string& area,
                     const std::string& project)>
      setIds;
  std::function<void(bool withLoading)> load;
  std::function<std::string()> shows;
};

Chart ageChart(ChartScene& s) {
  auto view = s.show(PLPocketZAgeView::make({0, 0, 375, 400}));
  return {"age", std::nullopt,
          [view](const std::string& company, const std::string& area, const std::string& project) {
            view->setCompanyIdString(company);
            view->setAreaIdString(area);
            view->setProjectIdString(project);
          },
          [view](bool withLoading) { view->requestSurveyData(withLoading); },
          [view] {
            std::ostringstream out;
            for (const auto& slice : view->itemDataArray())
              out << slice->valueNumber << "/" << slice->valuePercent << " ";
            for (long tag = 11; tag <= 15; ++tag)
              out << dynamic_cast<ui::Label*>(view->viewWithTag(tag))->text() << " ";
            return out.str();
          }};
}

Chart ownerTypeChart(ChartScene& s) {
  auto view = s.show(PLPockertZOwnerTypeView::make({0, 0, 375, 400}));
  return {"owner", std::nullopt,
          [view](const std::string& company, const std::string& area, const std::string& project) {
            view->setCompanyIdString(company);
            view->setAreaIdString(area);
            view->setProjectIdString(project);
          },
          [view](bool withLoading) { view->requestSurveyData(withLoading); },
          [view] {
            std::ostringstream out;
            for (const auto& row : view->dataArray())
              out << row->dimCount.value_or(-1) << "/" << row->ratioPercent << " ";
            for (double ratio : view->circlePieView().ratios()) out << ratio << " ";
            return out.str();
          }};
}

Chart genderChart(ChartScene& s) {
  auto view = s.show(PLPockrtZGenderView::make({0, 0, 375, 400}));
  return {"gender", std::nullopt,
          [view](const std::string& company, const std::string& area, const std::string& project) {
            view->setCompanyIdString(company);
            view->setAreaIdString(area);
            view->setProjectIdString(project);
          },
          [view](bool withLoading) { view->requestGenderData(withLoading); },
          [view] {
            std::ostringstream out;
            for (const auto& row : view->dataArray())
              out << row->dimCount.value_or(-1) << "/" << row->ratioPercent << " ";
            for (double ratio : view->circlePieView().ratios()) out << ratio << " ";
            return out.str();
          }};
}

Chart lifeStageChart(ChartScene& s) {
  auto view = s.show(PLPocketZQuasiSharpView::make({0, 0, 375, 400}));
  return {"zmwl", "0000",
          [view](const std::string& company, const std::string& area, const std::string& project) {
            view->setCompanyIdString(company);
            view->setAreaIdString(area);
            view->setProjectIdString(project);
          },
          [view](bool withLoading) { view->requestQuasiSharpData(withLoading); },
          [view] {
            std::ostringstream out;
            for (const auto& slice : view->itemDataArray())
              out << slice->valueNumber << "/" << slice->valuePercent << " ";
            for (long tag = 11; tag <= 15; ++tag)
              out << dynamic_cast<ui::Label*>(view->viewWithTag(tag))->text() << " ";
            return out.str();
          }};
}

using MakeChart = Chart (*)(ChartScene&);
constexpr MakeChart kCharts[] = {ageChart, ownerTypeChart, genderChart, lifeStageChart};

TEST(PLPocketZChartLoads, TheBodyCarriesTheScopeOfTheUsersRole) {
  enum class User { withRole, withoutRole, withoutAccountId, none };
  struct Case {
    const char* name;
    User user;
    std::string permission;
    bool idsSet;  // the page gave the chart its ids
    bool company;
    bool area;
    bool engineer;
  };
  const Case cases[] = {
      {"area manager", User::withRole, "AP04", true, true, true, false},
      {"group", User::withRole, "AP03", true, true, false, false},
      {"company", User::withRole, "AP05", true, true, false, false},
      {"two codes", User::withRole, "AP04,AP05", true, false, false, true},
      {"two codes run together", User::withRole, "AP03AP07", true, false, false, true},
      {"another code", User::withRole, "AP01", true, false, false, true},
      {"no role", User::withoutRole, "", true, false, false, true},
      {"no account id", User::withoutAccountId, "AP01", true, false, false, false},
      {"nobody signed in", User::none, "", true, false, false, false},
      {"ids never set, company scope", User::withRole, "AP05", false, true, false, false},
      {"ids never set, area scope", User::withRole, "AP04", false, true, true, false},
  };
  for (MakeChart make : kCharts) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      ChartScene s(c.user == User::none ? std::nullopt : std::optional<std::string>(c.permission));
      if (c.user == User::withoutRole || c.user == User::withoutAccountId) {
        auto user = PLSingleton::shareInstance().user();
        if (c.user == User::withoutRole) user->setPermission(std::nullopt);
        if (c.user == User::withoutAccountId) user->accountId.reset();
        PLSingleton::shareInstance().setUser(user);
      }
      s.h.backend.reply(kOwnerViewInfoPath, ownerRows("[]"));
      Chart chart = make(s);
      if (c.idsSet) chart.setIds("C1", "R1", "P1");
      chart.load(false);
      s.settle();
      // In the body's field order; the stage was never set and goes as "", like every id the
      // page never gave.
      os::Value expected = os::Value::object();
      expected["dimName"] = chart.dimName;
      if (c.company)
        expected["companyId"] = c.idsSet ? "C1" : "";
      else if (chart.companyDefault)
        expected["companyId"] = *chart.companyDefault;
      if (c.area) expected["areaId"] = c.idsSet ? "R1" : "";
      expected["stageId"] = "";
      expected["projectId"] = c.idsSet ? "P1" : "";
      if (c.engineer) expected["engineerId"] = "A1";
      if (c.user == User::withRole || c.user == User::withoutAccountId)
        expected["permission"] = c.permission;
      const auto sent = s.h.backend.lastRequest(kOwnerViewInfoPath);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->json(), expected);
    }
  }
}

TEST(PLPocketZChartLoads, TheIndicatorShowsOnlyWhenAskedAndGoesWithTheAnswer) {
  for (MakeChart make : kCharts) {
    for (bool withLoading : {true, false}) {
      SCOPED_TRACE(withLoading);
      ChartScene s;
      Chart chart = make(s);
      FakeBackend::Reply reply;
      reply.body = ownerRows(R"([{"serialno":1,"dimCount":2}])");
      const auto held = s.h.backend.holdOnce(kOwnerViewInfoPath, reply);
      chart.load(withLoading);
      s.waitHeld(1);
      s.h.advance(0.05);
      EXPECT_EQ(s.loadingShown(), withLoading);
      s.h.backend.release(held);
      s.settle();
      s.h.advance(0.05);
      EXPECT_FALSE(s.loadingShown());
    }
  }
}

TEST(PLPocketZChartLoads, AFailureToastsAndKeepsWhatTheChartShows) {
  for (MakeChart make : kCharts) {
    ChartScene s;
    Chart chart = make(s);
    s.h.backend.reply(kOwnerViewInfoPath,
                      ownerRows(R"([{"serialno":1,"dimCount":3},{"serialno":4,"dimCount":1}])"));
    chart.load(false);
    s.settle();
    const std::string before = chart.shows();
    s.h.backend.reply(kOwnerViewInfoPath, R"({"success":0,"error":"统计服务繁忙"})");
    chart.load(true);
    s.settle();
    s.h.advance(0.05);
    EXPECT_EQ(s.h.toast(), "统计服务繁忙");
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(chart.shows(), before);
  }
}

TEST(PLPocketZChartLoads, TheLateAnswerOfAnEarlierLoadChangesNothing) {
  struct Case {
    const char* name;
    FakeBackend::Reply late;
  };
  FakeBackend::Reply lateRows;
  lateRows.body = ownerRows(R"([{"serialno":2,"dimCount":9},{"serialno":5,"dimCount":9}])");
  FakeBackend::Reply lateFailure;
  lateFailure.body = R"({"success":0,"error":"旧的请求失败"})";
  const Case cases[] = {{"rows", lateRows}, {"failure", lateFailure}};
  for (MakeChart make : kCharts) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      ChartScene s;
      Chart chart = make(s);
      const auto held = s.h.backend.holdOnce(kOwnerViewInfoPath, c.late);
      chart.load(true);
      s.waitHeld(1);
      s.h.backend.reply(kOwnerViewInfoPath,
                        ownerRows(R"([{"serialno":1,"dimCount":1},{"serialno":6,"dimCount":2}])"));
      chart.load(true);
      s.settle();
      const std::string newest = chart.shows();
      s.h.backend.release(held);
      s.settle();
      s.h.advance(0.05);
      EXPECT_EQ(chart.shows(), newest);
      EXPECT_EQ(s.h.toast(), "");
      EXPECT_FALSE(s.loadingShown());
    }
  }
}

}  // namespace
