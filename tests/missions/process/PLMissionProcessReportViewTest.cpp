// The report page as engineers, foremen and builders use it, hosted on a plain screen with a host
// that records what the form asks of it: the types offered by role, fee support and status, the
// blocked closing types, what each type shows and keeps, what saving needs, and what goes into
// the body.
#include "missions/process/PLMissionProcessReportView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Clock.h"
#include "tests/support/platform/TestImages.h"
#include "tests/support/ui/MarkedButton.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Form = PLMissionProcessReportView;
using Texts = std::vector<std::string>;

const std::string kDoing = Form::kDoing;
const std::string kPreparing = Form::kPreparing;
const std::string kRepairFinished = Form::kRepairFinished;
const std::string kFinished = Form::kFinished;
const std::string kClosed = Form::kSpecialClosed;

// The mission and the user the form is opened for.
struct Mission {
  std::string permission = "AP01";
  std::string company = "0101";
  bool fee = false;
  std::string status = "待报价";
  std::string orderType = "维修";
  std::string taskType = "维修";
  bool plan = true;
  std::string builderId = "B1";
  std::string partyId = "M1";
  std::optional<double> deadlineFromNow;  // seconds; none without a handling deadline
};

ui::ImagePtr photo() {
  return testPicture(20, 20, false);
}

std::shared_ptr<PLMissionMaintenanceWokersModel> worker(const Texts& scores) {
  auto w = PLMissionMaintenanceWokersModel::model();
  w->name = "李师傅";
  w->starArray.emplace();
  for (const auto& score : scores) {
    auto r = PLMissionWorkerLatitudeModel::model();
    r->name = "态度";
    r->scoreValue = score;
    w->starArray->push_back(r);
  }
  return w;
}

std::shared_ptr<PLMissionEstimateCategoryModel> category(const std::string& pgCode,
                                                         const std::string& pgName,
                                                         const std::string& jcCode,
                                                         const std::string& jcName,
                                                         const std::string& vendor) {
  auto c = PLMissionEstimateCategoryModel::model();
  c->pgplCode = pgCode;
  c->pgplName = pgName;
  c->jcplCode = jcCode;
  c->jcplName = jcName;
  c->xyvendorCode = vendor;
  c->xyvendorName = vendor + "公司";
  return c;
}

struct ReportScene : WidgetScene {
  explicit ReportScene(const Mission& m = {}) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"},
                                               {"permission", m.permission},
                                               {"companyCode", m.company},
                                               {"isSupportFee", m.fee}});
    (void)PLSingleton::shareInstance().user();  // waits for the record's write

    host->toDoSigningName = [this] { calls.push_back("toDoSigningName"); };
    host->toSelectApprovalMan = [this] { calls.push_back("toSelectApprovalMan"); };
    host->toGetMouldAndWorkersAgain = [this] { calls.push_back("toGetMouldAndWorkersAgain"); };
    host->toGetCloseRasonsAgain = [this] { calls.push_back("toGetCloseRasonsAgain"); };
    host->popToDealWithNoBuilderIDWhenColseMission = [this] {
      calls.push_back("popToDealWithNoBuilderIDWhenColseMission");
    };
    host->pushToChooseEstimateCategory = [this] {
      calls.push_back("pushToChooseEstimateCategory");
    };
    host->typeClickeToCloseMisson = [this](const std::string& type) {
      told.push_back(type);
      statusWhenTold.push_back(form->processRequestModel()->progressStatus.value_or(""));
    };

    form->setFrame({0, 0, 375, 700});
    show(form);
    // The photo groups as the process screen configures them.
    form->beforeImageView().canfigSelfViewController(screen, true, false, "维修前图片", 15, false,
                                                     Form::Photos{});
    form->repairingImageView().canfigSelfViewController(screen, false, false, "维修中图片", 15,
                                                        false, Form::Photos{});
    form->sideStationImageView().setImgCount(1);
    form->sideStationImageView().canfigSelfViewController(screen, true, false, "维修旁站图片(选填)",
                                                          15, false, Form::Photos{});
    form->afterImageView().canfigSelfViewController(screen, true, false, "维修后图片(选填)", 15,
                                                    false, Form::Photos{});
    form->setPldelegte(host);
    form->setDidSureSaveItem([this] { ++saves; });
    form->setOrderStatus(m.status);
    form->setOrderType(m.orderType);
    body->builderId = m.builderId;
    body->maintenancePartyId = m.partyId;
    if (m.deadlineFromNow)
      body->handleTimeStamp =
          std::to_string(static_cast<long long>((os::Clock::now() + *m.deadlineFromNow) * 1000));
    form->setProcessRequestModel(body);
    form->setTaskType(m.taskType);
    form->setIsTherePlanList(m.plan);
    h.pump();
  }

  std::string status() { return body->progressStatus.value_or(""); }
  const Texts& types() { return form->reportType().dataArray(); }
  std::string chosenType() {
    const auto& chosen = form->reportType().currentArray();
    return chosen.empty() ? "" : chosen.front();
  }
  // Scrolls the form so that the view is on screen, as a person would.
  void reveal(ui::View& view) {
    h.pump();
    auto& scroll = form->scrollView();
    const ui::Rect r = view.convertRectTo(view.bounds(), &scroll);
    const double most = std::max(0.0, scroll.contentSize().height - scroll.bounds().height());
    scroll.setContentOffset({0, std::clamp(r.y() - 20, 0.0, most)});
    h.pump();
  }
  void tapType(const std::string& type) {
    const auto& shown = types();
    const auto it = std::find(shown.begin(), shown.end(), type);
    ASSERT_NE(it, shown.end()) << type;
    reveal(form->reportType());
    h.tapItem(&form->reportType(), {0, static_cast<int64_t>(it - shown.begin())});
  }
  void tapCloseReason(const std::string& reason) {
    auto& grid = form->abnormalClosureCollection();
    const auto it = std::find(grid.dataArray().begin(), grid.dataArray().end(), reason);
    ASSERT_NE(it, grid.dataArray().end()) << reason;
    reveal(form->abnormalClosureView());
    h.tapItem(&grid, {0, static_cast<int64_t>(it - grid.dataArray().begin())});
  }
  void typeNote(const std::string& text) {
    reveal(form->markTextView());
    h.type(&form->markTextView().textView(), text);
  }
  void typeRemark(const std::string& text) {
    reveal(form->outTimeMark());
    h.type(&form->outTimeMark().textView(), text);
  }
  void tapSign(long tag) {
    reveal(form->signatureView());
    h.tap(form->signButtons()[static_cast<size_t>(tag)]);
  }
  // The host's answers.
  void chooseApprover(const std::string& name) {
    form->appovalDataDic()[form->rightTypeKey()] = name;
    form->appovalMan().setText(name);
    form->dealButtonSaveEnabled();
  }
  void chooseCategory(std::shared_ptr<PLMissionEstimateCategoryModel> pg,
                      std::shared_ptr<PLMissionEstimateCategoryModel> jc) {
    form->setPgModel(std::move(pg));
    form->setJcModel(std::move(jc));
    form->hiddenByhReporType(status());
  }
  bool saveEnabled() {
    h.pump();
    return form->btnSureSave().isEnabled();
  }
  void save() {
    h.tap(&form->btnSureSave());
    h.pump();
  }
  // A section a person sees: not hidden and given room.
  bool shown(const ui::View& section) {
    h.pump();
    return !section.isHidden() && section.frame().height() > 0;
  }

  std::shared_ptr<Form> form = std::make_shared<Form>();
  std::shared_ptr<PLMissionProcessRequestModel> body = PLMissionProcessRequestModel::model();
  std::shared_ptr<PLProcessPushActionReportDelegate> host =
      std::make_shared<PLProcessPushActionReportDelegate>();
  Texts calls;
  Texts told;
  Texts statusWhenTold;
  int saves = 0;
};

const os::Value kReasons = os::Value::parse(R"([{"dicKey":"R1","dicValue":"业主取消"}])");

}  // namespace

TEST(PLMissionProcessReportView, TheTypesOfferedFollowRoleFeeSupportAndStatus) {
  struct Case {
    const char* what;
    std::string permission;
    bool fee;
    std::string status;
    Texts types;
    std::string chosen;
    Texts told;
  };
  const Texts all4 = {kDoing, kPreparing, kRepairFinished, kClosed};
  const std::vector<Case> cases = {
      {"a mission not yet accepted", "AP01", false, "待受理", {kClosed}, kClosed, {kClosed}},
      {"an engineer",
       "AP01",
       false,
       "实施中",
       {kDoing, kPreparing, kFinished, kClosed},
       kDoing,
       {}},
      {"a builder on a mission in progress",
       "AP02",
       false,
       "实施中",
       all4,
       kRepairFinished,
       {kRepairFinished}},
      {"a builder on a mission awaiting the foreman",
       "AP02",
       false,
       "工长待派单",
       all4,
       kRepairFinished,
       {kRepairFinished}},
      {"a builder on another status", "AP02", false, "待报价", all4, kDoing, {}},
      {"an AP07 builder in progress", "AP07", false, "实施中", all4, kDoing, {}},
      {"a builder with fee support",
       "AP02",
       true,
       "待报价",
       {kDoing, kPreparing, kRepairFinished},
       kDoing,
       {}},
      {"a foreman", "AP10", false, "实施中", all4, kDoing, {}},
      {"a foreman with fee support",
       "AP10",
       true,
       "实施中",
       {kClosed},
       kClosed,
       {kClosed, kClosed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    m.fee = c.fee;
    m.status = c.status;
    ReportScene s(m);
    EXPECT_EQ(s.types(), c.types);
    EXPECT_EQ(s.chosenType(), c.chosen);
    EXPECT_EQ(s.status(), c.chosen);
    EXPECT_EQ(s.told, c.told);
    if (c.chosen == kRepairFinished) {
      // The host hears of the type before the form has turned to it.
      ASSERT_EQ(s.statusWhenTold.size(), 1u);
      EXPECT_EQ(s.statusWhenTold[0], kDoing);
    }
  }
}

TEST(PLMissionProcessReportView, ATapOnAnotherTypeTellsTheHostAndATapOnTheCurrentOneDoesNothing) {
  ReportScene s;
  s.tapType(kDoing);
  EXPECT_TRUE(s.told.empty());
  s.tapType(kPreparing);
  EXPECT_EQ(s.told, Texts{kPreparing});
  EXPECT_EQ(s.statusWhenTold, Texts{kDoing});
  EXPECT_EQ(s.status(), kPreparing);
}

TEST(PLMissionProcessReportView, ClosingTypesABuilderlessOrPlanlessMissionIsNotReadyForAreBlocked) {
  struct Case {
    const char* what;
    std::string permission;
    std::string company;
    bool plan;
    std::string builderId;
    std::string taskType;
    std::string tapped;
    std::string status;  // after the tap
    bool hostAsked;
    bool toast;
  };
  const std::vector<Case> cases = {
      {"a plan without builder: the host handles it", "AP01", "0101", true, "", "维修", kFinished,
       kDoing, true, false},
      {"a builder id of 0 is none", "AP01", "0101", true, "0", "维修", kFinished, kDoing, true,
       false},
      {"no plan: the toast", "AP01", "0101", false, "B1", "维修", kFinished, kDoing, false, true},
      {"plan and parties: chosen", "AP01", "0101", true, "B1", "维修", kFinished, kFinished, false,
       false},
      {"not a repair: never blocked", "AP01", "0101", false, "", "咨询", kFinished, kFinished,
       false, false},
      {"010204 builder without plan: the toast", "AP02", "010204", false, "", "维修",
       kRepairFinished, kDoing, false, true},
      {"010204 builder with a plan: nothing", "AP02", "010204", true, "", "维修", kRepairFinished,
       kDoing, false, false},
      {"010204 AP07 without plan: the toast", "AP07", "010204", false, "", "维修", kRepairFinished,
       kDoing, false, true},
      {"another company's builder: chosen", "AP02", "0101", false, "", "维修", kRepairFinished,
       kRepairFinished, false, false},
      {"a foreman of 010204: chosen", "AP10", "010204", false, "", "维修", kRepairFinished,
       kRepairFinished, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    m.company = c.company;
    m.plan = c.plan;
    m.builderId = c.builderId;
    m.taskType = c.taskType;
    ReportScene s(m);
    // A blocked type stays offered.
    EXPECT_NE(std::find(s.types().begin(), s.types().end(), c.tapped), s.types().end());
    s.tapType(c.tapped);
    EXPECT_EQ(s.status(), c.status);
    const bool asked = std::find(s.calls.begin(), s.calls.end(),
                                 "popToDealWithNoBuilderIDWhenColseMission") != s.calls.end();
    EXPECT_EQ(asked, c.hostAsked);
    EXPECT_EQ(s.h.toast(), c.toast ? Form::kNoPlanText : "");
  }
}

TEST(PLMissionProcessReportView, EachTypeShowsItsSections) {
  struct Case {
    std::string type;
    const char* afterTitle;
    bool before, during, proof, estimate, close, approver, signature, rating;
    const char* approverTitle;
  };
  const std::vector<Case> cases = {
      {kDoing, "维修中图片(选填)", true, false, true, false, false, false, false, false, ""},
      {kPreparing, "维修中图片(选填)", false, false, false, false, false, false, false, false, ""},
      {kRepairFinished, "维修完成图片", true, false, true, false, false, true, true, false,
       "维修完成验收人"},
      {kFinished, "维修后图片(选填)", false, true, true, true, false, false, true, true, ""},
      {kClosed, "图片凭证(选填)", false, true, false, false, true, true, true, true, "审批人"},
  };
  Mission m;
  m.company = "010405";
  ReportScene s(m);
  s.form->repairingImageView().setPhotosArray({photo()});
  s.form->setWorksArray({worker({"3"})});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    s.form->hiddenByhReporType(c.type);
    auto& f = *s.form;
    EXPECT_EQ(s.shown(f.beforeImageView()), c.before);
    EXPECT_EQ(s.shown(f.repairingImageView()), c.during);
    EXPECT_EQ(s.shown(f.sideStationImageView()), c.proof);
    EXPECT_EQ(s.shown(f.estimateCategoryView()), c.estimate);
    EXPECT_EQ(s.shown(f.abnormalClosureView()), c.close);
    EXPECT_EQ(s.shown(f.appovalView()), c.approver);
    EXPECT_EQ(s.shown(f.signatureView()), c.signature);
    EXPECT_EQ(s.shown(f.judgeSectionView()), c.rating);
    EXPECT_TRUE(s.shown(f.afterImageView()));
    EXPECT_EQ(f.afterImageView().leftBoldLabel().text(), c.afterTitle);
    if (c.approver) {
      EXPECT_EQ(f.appovalTitle().text(), c.approverTitle);
      EXPECT_EQ(f.appovalMan().text(), "请选择");
    }
  }
  // The approver row hidden by the host comes back with the next refresh for its type.
  s.form->hiddenByhReporType(kRepairFinished);
  s.form->hiddenCheckMan();
  EXPECT_FALSE(s.shown(s.form->appovalView()));
  s.form->hiddenByhReporType(kRepairFinished);
  EXPECT_TRUE(s.shown(s.form->appovalView()));
}

TEST(PLMissionProcessReportView, SectionsThatDependOnTheMissionTheUserOrThePhotos) {
  struct Case {
    const char* what;
    std::string permission, company, orderType, taskType, type;
    bool duringPhotos, workers;
    bool during, proof, estimate, rating;
  };
  const std::vector<Case> cases = {
      {"a full close", "AP01", "010405", "维修", "维修", kFinished, true, true, true, true, true,
       true},
      {"no earlier during photos", "AP01", "010405", "维修", "维修", kFinished, false, true, false,
       true, true, true},
      {"not a repair order: no proof photos", "AP01", "010405", "咨询", "维修", kFinished, true,
       true, true, false, true, true},
      {"not a repair task: no estimate row", "AP01", "010405", "维修", "咨询", kFinished, true,
       true, true, true, false, true},
      {"another company: no rating", "AP01", "0101", "维修", "维修", kFinished, true, true, true,
       true, true, false},
      {"a builder rates nobody", "AP07", "010405", "维修", "维修", kClosed, true, true, true, false,
       false, false},
      {"no workers: no rating", "AP01", "010405", "维修", "维修", kClosed, true, false, true, false,
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    m.company = c.company;
    m.orderType = c.orderType;
    m.taskType = c.taskType;
    ReportScene s(m);
    if (c.duringPhotos) s.form->repairingImageView().setPhotosArray({photo()});
    if (c.workers) s.form->setWorksArray({worker({"3"})});
    s.form->hiddenByhReporType(c.type);
    EXPECT_EQ(s.shown(s.form->repairingImageView()), c.during);
    EXPECT_EQ(s.shown(s.form->sideStationImageView()), c.proof);
    EXPECT_EQ(s.shown(s.form->estimateCategoryView()), c.estimate);
    EXPECT_EQ(s.shown(s.form->judgeSectionView()), c.rating);
  }
}

TEST(PLMissionProcessReportView, NoteRemarkAndAfterPhotosComeBackWithTheirType) {
  Mission m;
  m.deadlineFromNow = -60;
  ReportScene s(m);
  auto& f = *s.form;
  s.typeNote("已更换阀门");
  s.typeRemark("业主外出");
  f.afterImageView().setPhotosArray({photo(), photo()});

  s.tapType(kPreparing);
  EXPECT_EQ(f.markTextView().remarks().value_or(""), "");
  EXPECT_EQ(f.outTimeMark().remarks().value_or(""), "");
  EXPECT_TRUE(f.afterImageView().photosArray().empty());
  s.typeNote("等配件");

  s.tapType(kDoing);
  EXPECT_EQ(f.markTextView().remarks(), "已更换阀门");
  EXPECT_EQ(f.outTimeMark().remarks(), "业主外出");
  EXPECT_EQ(f.afterImageView().photosArray().size(), 2u);

  s.tapType(kPreparing);
  EXPECT_EQ(f.markTextView().remarks(), "等配件");

  // Photos the user deleted stay deleted when the type comes back.
  s.tapType(kDoing);
  f.afterImageView().deleteImageWithIndex(0);
  f.afterImageView().deleteImageWithIndex(0);
  s.tapType(kPreparing);
  s.tapType(kDoing);
  EXPECT_TRUE(f.afterImageView().photosArray().empty());
}

// Before photos belong to their type: a switch drops them, a refresh the user did not cause
// (close reasons or workers arriving) keeps them.
TEST(PLMissionProcessReportView, BeforePhotosGoOnlyWhenTheTypeChanges) {
  Mission m;
  m.company = "010405";
  ReportScene s(m);
  auto& before = s.form->beforeImageView();
  before.setPhotosArray({photo(), photo()});
  s.form->setCloseReasons(kReasons, "");
  EXPECT_EQ(before.photosArray().size(), 2u);
  s.form->setCloseReasons(os::Value::array(), "网络错误");
  EXPECT_EQ(before.photosArray().size(), 2u);
  s.form->setWorksArray({worker({""})});
  EXPECT_EQ(before.photosArray().size(), 2u);
  EXPECT_TRUE(s.shown(before));

  s.tapType(kPreparing);
  s.tapType(kDoing);
  EXPECT_TRUE(before.photosArray().empty());
}

TEST(PLMissionProcessReportView, AnOverdueMissionNeedsTheTimeOutRemark) {
  struct Case {
    const char* what;
    std::optional<double> deadline;
    bool required;
  };
  const Case cases[] = {
      {"deadline passed", -60, true},
      {"deadline ahead", 3600, false},
      {"no deadline", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.deadlineFromNow = c.deadline;
    ReportScene s(m);
    EXPECT_EQ(s.form->shouldOutTimeMarkNecessary(), c.required);
    EXPECT_EQ(s.shown(s.form->outTimeMark()), c.required);
    EXPECT_EQ(s.shown(s.form->outTimeMarkLine()), c.required);
    s.typeNote("已处理");
    EXPECT_EQ(s.saveEnabled(), !c.required);
    if (!c.required) continue;
    s.typeRemark("业主外出");
    EXPECT_TRUE(s.saveEnabled());
    // Every type needs it.
    s.tapType(kFinished);
    s.typeNote("已完工");
    s.tapSign(1);
    s.form->setEstimateCategoryGetNull(true);
    s.form->hiddenByhReporType(kFinished);
    EXPECT_FALSE(s.saveEnabled());
    s.typeRemark("晚到");
    EXPECT_TRUE(s.saveEnabled());
  }
}

TEST(PLMissionProcessReportView, WhatSavingNeedsFollowsTheType) {
  using Arrange = std::function<void(ReportScene&)>;
  struct Case {
    const char* what;
    std::string permission;
    Arrange arrange;
    bool enabled;
  };
  const auto finished = [](ReportScene& s) {
    s.tapType(kFinished);
    s.typeNote("已完工");
    s.tapSign(1);
  };
  const auto closed = [](ReportScene& s) {
    s.tapType(kClosed);
    s.form->setCloseReasons(kReasons, "");
    s.typeNote("业主取消报修");
    s.tapSign(1);
  };
  const auto builderDone = [](ReportScene& s) {
    s.tapType(kRepairFinished);
    s.typeNote("已修好");
  };
  const std::vector<Case> cases = {
      {"in progress with a note", "AP01", [](ReportScene& s) { s.typeNote("处理中"); }, true},
      {"in progress without a note", "AP01", [](ReportScene&) {}, false},
      {"completed with a category", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.chooseCategory(category("P1", "土建", "", "", "V1"), nullptr);
       },
       true},
      {"completed with a procurement category", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.chooseCategory(nullptr, category("", "", "J1", "钢材", "V2"));
       },
       true},
      {"completed without a category", "AP01", finished, false},
      {"completed while the categories load", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.form->setIsGettingEstimateCategory(true);
         s.chooseCategory(category("P1", "土建", "", "", "V1"), nullptr);
       },
       false},
      {"completed when the project has no categories", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.form->setEstimateCategoryGetNull(true);
         s.form->hiddenByhReporType(kFinished);
       },
       true},
      {"completed, the customer signs but has not", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.chooseCategory(category("P1", "土建", "", "", "V1"), nullptr);
         s.tapSign(0);
       },
       false},
      {"completed, the customer signed", "AP01",
       [&](ReportScene& s) {
         finished(s);
         s.chooseCategory(category("P1", "土建", "", "", "V1"), nullptr);
         s.form->setSignImage(photo());
       },
       true},
      {"closed with reason and approver", "AP01",
       [&](ReportScene& s) {
         closed(s);
         s.tapCloseReason("业主取消");
         s.chooseApprover("王经理");
       },
       true},
      {"closed without approver", "AP01",
       [&](ReportScene& s) {
         closed(s);
         s.tapCloseReason("业主取消");
       },
       false},
      {"closed without reason", "AP01",
       [&](ReportScene& s) {
         closed(s);
         s.chooseApprover("王经理");
       },
       false},
      {"repaired by a builder who has no signature yet", "AP02", builderDone, false},
      {"repaired by a builder with the signature", "AP02",
       [&](ReportScene& s) {
         builderDone(s);
         s.form->setSignImage(photo());
       },
       true},
      {"repaired as reported by a foreman, no signature needed", "AP10",
       [&](ReportScene& s) {
         builderDone(s);
         s.tapSign(0);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    ReportScene s(m);
    c.arrange(s);
    EXPECT_EQ(s.saveEnabled(), c.enabled);
  }
}

TEST(PLMissionProcessReportView, TheEstimateRowReadsTheCategoryState) {
  struct Case {
    const char* what;
    bool loading, failed, none, neither;
    std::shared_ptr<PLMissionEstimateCategoryModel> pg, jc;
    const char* text;
    bool arrow;
  };
  const std::vector<Case> cases = {
      {"loading", true, false, false, false, nullptr, nullptr, Form::kEstimateLoadingText, true},
      {"failed", false, true, false, false, nullptr, nullptr, Form::kEstimateNoneText, false},
      {"none", false, false, true, false, nullptr, nullptr, Form::kEstimateNoneText, false},
      {"neither kind", false, false, false, true, nullptr, nullptr, Form::kEstimateNoneText, false},
      {"nothing chosen", false, false, false, false, nullptr, nullptr, "请选择", true},
      {"both chosen", false, false, false, false, category("P1", "土建", "", "", "V1"),
       category("", "", "J1", "钢材", "V2"), "土建,钢材", true},
      {"a procurement category", false, false, false, false, nullptr,
       category("", "", "J1", "钢材", "V2"), "钢材", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportScene s;
    s.tapType(kFinished);
    s.form->setIsGettingEstimateCategory(c.loading);
    s.form->setGettingEstimateCategoryFalse(c.failed);
    s.form->setEstimateCategoryGetNull(c.none);
    s.form->setEstimateCategoryGetTrueButPGJCGetNull(c.neither);
    s.chooseCategory(c.pg, c.jc);
    EXPECT_EQ(s.form->estimateCategoryContentLabel().text(), c.text);
    EXPECT_EQ(s.shown(s.form->estimateCategoryNext()), c.arrow);
  }
  ReportScene s;
  s.tapType(kFinished);
  s.reveal(s.form->estimateCategoryView());
  s.h.tap(&s.form->estimateCategoryView());
  EXPECT_EQ(s.calls, Texts{"pushToChooseEstimateCategory"});
}

TEST(PLMissionProcessReportView, CloseReasonsTheirLoadingAndTheirRetry) {
  ReportScene s;
  s.tapType(kClosed);
  auto& f = *s.form;

  f.setCloseReasons(os::Value::array(), "");
  s.reveal(f.abnormalClosureView());
  EXPECT_TRUE(s.shows(Form::kCloseReasonsLoadingText));
  s.h.tap(&f.closeViewBadState());
  EXPECT_TRUE(s.calls.empty());

  f.setCloseReasons(os::Value::array(), "网络错误");
  s.reveal(f.abnormalClosureView());
  EXPECT_FALSE(s.shows(Form::kCloseReasonsLoadingText));
  EXPECT_TRUE(s.shows(Form::kCloseReasonsFailedText));
  s.h.tap(&f.closeViewBadState());
  EXPECT_EQ(s.calls, Texts{"toGetCloseRasonsAgain"});

  s.body->closeReason = "R3";
  f.setCloseReasons(os::Value::parse(R"([{"dicKey":"R1","dicValue":"业主取消"},
                                          {"dicValue":"无键"},
                                          {"dicKey":"","dicValue":"空键"},
                                          {"dicKey":"R2","dicValue":""},
                                          {"dicKey":"R2"},
                                          {"dicKey":"R3","dicValue":"重复报修"}])"),
                    "");
  EXPECT_EQ(f.abnormalClosureCollection().dataArray(), (Texts{"业主取消", "重复报修"}));
  EXPECT_EQ(f.abnormalClosureCollection().currentArray(), Texts{"重复报修"});
  EXPECT_FALSE(s.shown(f.closeViewBadState()));
  s.tapCloseReason("业主取消");
  EXPECT_EQ(s.body->closeReason, "R1");
}

TEST(PLMissionProcessReportView, TheSignatureAnswerTravelsByTypeRoleAndChoice) {
  using Arrange = std::function<void(ReportScene&)>;
  struct Case {
    const char* what;
    std::string permission;
    Arrange arrange;
    const char* isCstSigned;
  };
  const auto signature = [](ReportScene& s) { s.form->setSignImage(photo()); };
  const std::vector<Case> cases = {
      {"in progress, an engineer", "AP01", [](ReportScene&) {}, "2"},
      {"in progress, a builder without signature", "AP02", [](ReportScene&) {}, "2"},
      {"in progress, a builder with signature", "AP02", signature, "1"},
      {"in progress, a builder whose customer does not sign", "AP02",
       [](ReportScene& s) {
         s.tapType(kRepairFinished);
         s.tapSign(1);
         s.tapType(kDoing);
       },
       "0"},
      {"stocking, a builder with signature", "AP02",
       [&](ReportScene& s) {
         signature(s);
         s.tapType(kPreparing);
       },
       "2"},
      {"repaired, no answer, no signature", "AP10",
       [](ReportScene& s) { s.tapType(kRepairFinished); }, "0"},
      {"repaired, signed", "AP10",
       [&](ReportScene& s) {
         s.tapType(kRepairFinished);
         signature(s);
       },
       "1"},
      {"repaired, signed and then not signing", "AP10",
       [&](ReportScene& s) {
         s.tapType(kRepairFinished);
         signature(s);
         s.tapSign(1);
       },
       "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    ReportScene s(m);
    c.arrange(s);
    s.typeNote("已处理");
    s.save();
    ASSERT_EQ(s.saves, 1);
    EXPECT_EQ(s.body->isCstSigned, c.isCstSigned);
  }
  // Not signing keeps the signature taken on the form.
  Mission m;
  m.permission = "AP10";
  ReportScene s(m);
  s.tapType(kRepairFinished);
  signature(s);
  s.tapSign(1);
  EXPECT_NE(s.form->signImage(), nullptr);
  EXPECT_FALSE(s.shown(s.form->toSignButton()));
  s.tapSign(0);
  EXPECT_TRUE(s.shown(s.form->signImageView()));
  s.h.tap(&s.form->toSignButton());
  EXPECT_EQ(s.calls, Texts{"toDoSigningName"});
}

TEST(PLMissionProcessReportView, EveryWorkerMustBeRatedBeforeAClose) {
  struct Case {
    const char* what;
    std::string permission;
    Texts scores;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"all rated", "AP01", {"4", "5"}, true},
      {"one at zero stars", "AP01", {"4", "0"}, false},
      {"one not rated", "AP01", {"", "5"}, false},
      {"a user with both builder roles is not asked", "AP02,AP07", {"0"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission m;
    m.permission = c.permission;
    m.company = "010405";
    ReportScene s(m);
    s.form->setWorksArray({worker(c.scores)});
    s.form->setEstimateCategoryGetNull(true);
    s.form->hiddenByhReporType(kFinished);
    s.typeNote("已完工");
    s.tapSign(1);
    ASSERT_TRUE(s.saveEnabled());
    s.save();
    EXPECT_EQ(s.saves, c.saved ? 1 : 0);
    EXPECT_EQ(s.h.toast(), c.saved ? "" : Form::kRatingMissingText);
  }
  // The retry of the empty rating asks the host.
  Mission m;
  m.company = "010405";
  ReportScene s(m);
  s.form->setWorksArray({worker({"3"})});
  s.form->judgeView().noneView()->clicked()();
  EXPECT_EQ(s.calls, Texts{"toGetMouldAndWorkersAgain"});
}

TEST(PLMissionProcessReportView, SavingFillsTheBody) {
  struct Case {
    const char* what;
    std::shared_ptr<PLMissionEstimateCategoryModel> pg, jc;
    bool noCategories;
    std::optional<std::string> pgCode, jcCode, vendor;
  };
  const std::vector<Case> cases = {
      {"an estimate category brings its vendor", category("P1", "土建", "", "", "V1"),
       category("", "", "", "", "V2"), false, "P1", "", "V1"},
      {"a procurement category brings its vendor", category("", "", "", "", "V1"),
       category("", "", "J1", "钢材", "V2"), false, "", "J1", "V2"},
      {"an estimate code of 0 is none", category("0", "土建", "", "", "V1"),
       category("", "", "J1", "钢材", "V2"), false, "0", "J1", "V2"},
      {"nothing to choose: nothing copied", category("P1", "土建", "", "", "V1"), nullptr, true,
       std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportScene s;
    s.tapType(kFinished);
    s.typeNote("已完工");
    s.tapSign(1);
    s.form->setEstimateCategoryGetNull(c.noCategories);
    s.chooseCategory(c.pg, c.jc);
    s.save();
    ASSERT_EQ(s.saves, 1);
    EXPECT_EQ(s.body->progressDescrible, "已完工");
    EXPECT_EQ(s.body->timeOutRemark, "");
    EXPECT_EQ(s.body->pgplCode, c.pgCode);
    EXPECT_EQ(s.body->jcplCode, c.jcCode);
    EXPECT_EQ(s.body->xyvendorCode, c.vendor);
  }
}

TEST(PLMissionProcessReportView, TheSaveButtonAndTheLoadingCover) {
  ReportScene plain;
  EXPECT_NE(plain.h.button("保存"), nullptr);
  expectMarkBesideTitle(plain.form->btnSureSave(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
  plain.form->addLoadingAnimationView();
  plain.h.pump();
  EXPECT_TRUE(plain.shows("数据加载中..."));
  plain.form->removeLoadingAnimationView();
  plain.h.pump();
  EXPECT_FALSE(plain.shows("数据加载中..."));

  ReportScene next;
  next.body->couldUpdateCustomerInfo = "1";
  next.form->setProcessRequestModel(next.body);
  next.h.pump();
  EXPECT_NE(next.h.button("保存&下一步"), nullptr);
  expectMarkBesideTitle(next.form->btnSureSave(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
}
