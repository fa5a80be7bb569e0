// The problem form on a fixture batch, used as an engineer does: choices from the option list,
// the rows they imply, typed texts, the degree sheet, validation and what saving stores,
// including the photos of an edit.
#include "inspection/acceptance/problems/PLAddProblemViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"
#include "inspection/acceptance/problems/PLUITableViewCell.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "platform/device/Capture.h"
#include "platform/os/FileSystem.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Screen.h"
#include "storage/db/PLUIPhotosControl.h"
#include "tests/inspection/acceptance/problems/ProblemBatchScene.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "ui/photos/PLUploadImageCollectionViewCell.h"

namespace {

using Texts = std::vector<std::string>;

// A recorded free-text problem and one whose catalogue name holds "其他" without a dash.
constexpr const char* kRecorded =
    "INSERT INTO cka_order (id, unid, sys_id, sys_name, building_id, building_name,"
    " address_detail, cha_project_id, cha_project_name, problem_desc, code, type, standard_id,"
    " standard_des, standard_type, step, input_step, batch_info_id, status, upflag, is_deleted)"
    " VALUES (70, 'E1', 100, '给排水', 11, '一期-1栋', '3单元', 1, '管道a', '其他-a-b', 'G01',"
    " '功能', -1, '其他', 'A', 1, 1, 9, '0', 0, 0),"
    " (71, 'E2', 100, '给排水', 11, '一期-1栋', '3单元', 1, '管道a', '其他设备', 'Q9', '功能', 10,"
    " '管道应通畅', 'B', 1, 1, 9, '0', 0, 0);"
    "INSERT INTO cka_order_imgs (unid, order_unid, file_path, local_path, upflag, is_deleted)"
    " VALUES ('PA', 'E1', 'outer/cka/problem/PA.png', 'outer/cka/problem/PA.png', 4, 0),"
    " ('PB', 'E1', 'outer/cka/problem/PB.png', 'outer/cka/problem/PB.png', 4, 0);";

// The fixture batch with a form on it. The helpers address rows by their title and look the index
// up on each call, because the free-text row comes and goes and shifts the rows below it. `form`
// is the one opened last, and `posted` counts the notifications that tell the problem list of a
// saved problem.
struct FormScene : ProblemBatchScene {
  explicit FormScene(const std::string& extraRows = "") : ProblemBatchScene(extraRows) {
    // A camera with a fixed green picture and permission already given, so that a photo can be
    // taken without a device or a permission question.
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {device};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    observers.observe(PLAddProblemViewController::kProblemListNotification,
                      [this](const os::Notification&) { ++posted; });
  }

  std::shared_ptr<PLAddProblemViewController> openNew(
      std::shared_ptr<PLCkaBatchSysModel> sys = system()) {
    // The system and the step are set before the push, so the form has them when it builds its
    // rows. The step given here is what a saved problem carries in step and input_step.
    form = std::make_shared<PLAddProblemViewController>();
    form->setSysModel(sys);
    form->setStep(1);
    return push(form);
  }
  std::shared_ptr<PLAddProblemViewController> openEdit(const std::string& unid) {
    form = std::make_shared<PLAddProblemViewController>();
    form->setSysModel(system());
    // The model comes from the stored row, as the database holds it. An unknown unid throws at
    // at(0) instead of opening an empty form.
    form->setModel(PLCkaOrderModel::fromDictionary(
        rows("SELECT * FROM cka_order WHERE unid = '" + unid + "'").at(0)));
    return push(form);
  }

  // The position in dataArray is also the table row in section 0, which cell() and tap() use
  // directly. -1 means that the form has no such row at the moment.
  std::int64_t indexOf(const std::string& title) {
    const auto& data = form->dataArray();
    for (size_t i = 0; i < data.size(); ++i)
      if (data[i]->baseTitle == title) return static_cast<std::int64_t>(i);
    return -1;
  }
  Texts titles() {
    Texts out;
    for (const auto& r : form->dataArray()) out.push_back(r->baseTitle.value_or(""));
    return out;
  }
  PLProblemInfoTableViewCell* cell(const std::string& title) {
    // Pumped first, since a choice made just before may have changed the rows, and the index has
    // to match the table's present state.
    h.pump();
    const auto index = indexOf(title);
    if (index < 0) return nullptr;
    return dynamic_cast<PLProblemInfoTableViewCell*>(
        form->tableView()->cellForRowAtIndexPath({0, index}));
  }
  // What the row shows: its text field's text, or its value or hint.
  std::string shows(const std::string& title) {
    // A row that is missing gives a text no row can show, so a comparison fails with a readable
    // message instead of a null access.
    auto* c = cell(title);
    if (!c) return "<no row>";
    if (h.isVisible(&c->titleTextView())) return c->titleTextView().textView().text();
    return c->detailLab().text();
  }
  bool arrow(const std::string& title) {
    // False for a missing row as well as for a hidden arrow; whether the row exists has to be
    // checked through shows() or indexOf().
    auto* c = cell(title);
    return c && h.isVisible(&c->imgView());
  }
  void tap(const std::string& title) {
    h.tapRow(form->tableView().get(), {0, indexOf(title)});
    h.advance(1);
  }
  // Taps the entry of the option list on screen; `settle` lets the list close.
  void choose(const std::string& text, bool settle = true) {
    // The assertion leaves just this helper, not the calling test, so after a missing list the
    // test runs on and reports its own failures too.
    auto* list = h.visibleControllerAs<PLUIBaseTableViewController>();
    ASSERT_NE(list, nullptr) << "no list for " << text;
    auto table = list->tableView();
    for (int64_t i = 0; i < table->numberOfRowsInSection(0); ++i) {
      auto* c = dynamic_cast<PLUITableViewCell*>(table->cellForRowAtIndexPath({0, i}));
      if (!c || c->titleLab().text() != text) continue;
      h.tapRow(table.get(), {0, i});
      // Without settling no time passes, so a test can look at the form before anything the choice
      // has scheduled takes place.
      if (settle)
        h.advance(1);
      else
        h.pump();
      // Stops at the first match: the tap may already be closing the list, so its table is not
      // read any further.
      return;
    }
    ADD_FAILURE() << "no entry " << text;
  }
  void pick(const std::string& row, const std::string& entry) {
    tap(row);
    choose(entry);
  }
  void type(const std::string& title, const std::string& text) {
    auto* c = cell(title);
    ASSERT_NE(c, nullptr);
    // Ending the edit hands the text over to the form. The test for over-long places types without
    // this helper, because it needs the field still in edit.
    h.type(&c->titleTextView().textView(), text);
    h.endEditing();
    h.pump();
  }
  // Every required row, with a catalogue problem that brings its position and standard.
  void fill(const std::string& problem = "管道堵塞") {
    // The position row is not picked here, as the catalogue problem brings it along. The problem
    // has to belong to the form's system: 管道堵塞 goes with 给排水, 未接地 with 强电.
    pick("问题所在楼栋", "一期-1栋");
    type("具体位置描述", "3单元");
    pick("查验问题", problem);
  }
  void save() {
    h.tap(form->saveButton());
    h.advance(1);
  }
  // In the order of insertion, so index 0 is the problem stored first.
  std::vector<os::Value> orders() { return rows("SELECT * FROM cka_order ORDER BY rowid"); }

  std::shared_ptr<PLAddProblemViewController> form;
  os::ObserverBag observers;
  int posted = 0;
};

TEST(PLAddProblemViewController, ACatalogueProblemFillsItsRowsAndAFullFormSaves) {
  FormScene s;
  s.openNew();
  EXPECT_EQ(s.form->title(), "新增问题");
  // Seven rows at the start; the free-text row 其他问题 is not among them until 其他 is chosen.
  EXPECT_EQ(s.titles(), (Texts{"所属工程", "问题所在楼栋", "具体位置描述", "验收部位", "查验问题",
                               "标准依据", "问题程度"}));
  EXPECT_EQ(s.shows("所属工程"), "给排水");
  EXPECT_EQ(s.shows("标准依据"), "标准问题自动带出");
  EXPECT_EQ(s.shows("问题程度"), "ABC风险等级自动带出");
  s.fill();
  EXPECT_EQ(s.shows("验收部位"), "管道a");
  EXPECT_EQ(s.shows("查验问题"), "管道堵塞");
  EXPECT_EQ(s.shows("标准依据"), "管道应通畅");
  EXPECT_EQ(s.shows("问题程度"), "B");
  // The arrow marks a row that can be chosen. The standard and the degree lose it while the
  // catalogue problem decides them; the position keeps it although it was filled in as well.
  EXPECT_FALSE(s.arrow("标准依据"));
  EXPECT_FALSE(s.arrow("问题程度"));
  EXPECT_TRUE(s.arrow("验收部位"));
  // The derived rows follow the problem: tapping them opens nothing.
  s.tap("标准依据");
  s.tap("问题程度");
  EXPECT_EQ(s.nav->topViewController(), s.form.get());
  EXPECT_EQ(s.h.alertTitle(), std::nullopt);

  s.save();
  ASSERT_EQ(s.orders().size(), 1u);
  auto row = s.orders()[0];
  const std::string unid = row["unid"];
  EXPECT_EQ(unid.size(), 32u);
  // What the user never typed is checked too: the ids behind the chosen names, the problem's code
  // and type, the batch and the engineer, and the flags of a new row.
  for (const auto& [column, value] :
       std::vector<std::pair<std::string, os::Value>>{{"sys_id", 100},
                                                      {"sys_name", "给排水"},
                                                      {"building_id", 11},
                                                      {"building_name", "一期-1栋"},
                                                      {"address_detail", "3单元"},
                                                      {"cha_project_id", 1},
                                                      {"cha_project_name", "管道a"},
                                                      {"problem_desc", "管道堵塞"},
                                                      {"code", "G01"},
                                                      {"type", "功能"},
                                                      {"standard_id", 10},
                                                      {"standard_des", "管道应通畅"},
                                                      {"standard_type", "B"},
                                                      {"company_id", "C1"},
                                                      {"batch_info_id", 9},
                                                      {"engineer_account_id", "501"},
                                                      {"engineer_name", "张工"},
                                                      {"status", "0"},
                                                      {"source_flag", "0"},
                                                      {"step", 1},
                                                      {"input_step", 1},
                                                      {"newflag", 1},
                                                      {"upflag", 2}}) {
    EXPECT_EQ(row[column], value) << column;
  }
  EXPECT_TRUE(s.rows("SELECT * FROM cka_order_imgs").empty());
  EXPECT_EQ(s.posted, 1);
  // Saving leaves the form and ends on the first controller of the stack, unlike the save that
  // starts a new problem.
  EXPECT_EQ(s.nav->topViewController(), s.nav->viewControllers().front().get());
}

TEST(PLAddProblemViewController, TheFirstEmptyRowNamesTheToastAndNothingIsWritten) {
  struct Case {
    std::function<void(FormScene&)> steps;
    const char* toast;
  } cases[] = {
      {[](FormScene&) {}, "问题所在楼栋不能为空"},
      {[](FormScene& s) { s.pick("问题所在楼栋", "一期-1栋"); }, "具体位置描述不能为空"},
      {[](FormScene& s) {
         s.pick("问题所在楼栋", "一期-1栋");
         s.type("具体位置描述", "3单元");
       },
       "验收部位不能为空"},
      {[](FormScene& s) {
         s.pick("问题所在楼栋", "一期-1栋");
         s.type("具体位置描述", "3单元");
         s.pick("验收部位", "管道a");
         s.pick("查验问题", "其他");
       },
       "其他问题不能为空"},
  };
  // The cases fill the form from the top, one stage further each time, and the toast names the
  // first row still empty. In the last case 标准依据 is empty as well, but 其他问题 stands above it and is
  // named.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    FormScene s;
    s.openNew();
    c.steps(s);
    s.h.tap(s.form->saveButton());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.toast);
    // Lets the first toast go, so that the second check sees the one raised by addButton and not
    // the one left from saveButton.
    s.h.advance(3);
    s.h.tap(s.form->addButton());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_TRUE(s.orders().empty());
    EXPECT_EQ(s.posted, 0);
    EXPECT_EQ(s.nav->topViewController(), s.form.get());
  }
}

TEST(PLAddProblemViewController, TheFreeTextRowComesWithOtherAndKeepsItsText) {
  FormScene s;
  s.openNew();
  s.pick("查验问题", "其他");
  // The new row goes directly below the problem it describes, which moves the standard and the
  // degree down by one.
  EXPECT_EQ(s.indexOf("其他问题"), s.indexOf("查验问题") + 1);
  EXPECT_EQ(s.shows("标准依据"), "请选择");  // the standard is chosen by hand now
  EXPECT_TRUE(s.arrow("标准依据"));
  s.type("其他问题", "墙面开裂");

  s.pick("查验问题", "管道堵塞");
  EXPECT_EQ(s.indexOf("其他问题"), -1);
  EXPECT_EQ(s.shows("标准依据"), "管道应通畅");

  s.pick("查验问题", "其他");
  // The problem is at index 4, after system, building, place and position, so the free text
  // returns at 5. Its text outlived the catalogue choice in between, when the row was not shown.
  EXPECT_EQ(s.indexOf("其他问题"), 5);
  EXPECT_EQ(s.shows("其他问题"), "墙面开裂");
}

// The place row holds at most 48 units: what is stored is what it shows, also when the form is
// saved while the text is still being edited.
TEST(PLAddProblemViewController, AnOverLongPlaceIsStoredAsShown) {
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  struct Case {
    const char* what;
    bool paste;
    std::string entered;
    std::string shown;
  };
  // Counted in UTF-16 units: 3 for the beginning plus 10 times 5 is 53, and 3 + 45 = 48 just fits,
  // so exactly one piece is lost. The emoji takes two units: 47 + 2 = 49 is too long, and it is
  // dropped whole instead of being cut in half, which leaves 47.
  const std::vector<Case> cases = {
      {"a paste past the limit", true, "3单元" + repeat("很长的位置", 10),
       "3单元" + repeat("很长的位置", 9)},
      {"typed past the limit", false, "3单元" + repeat("很长的位置", 10),
       "3单元" + repeat("很长的位置", 9)},
      {"an emoji across the limit", false, repeat("字", 47) + "😀", repeat("字", 47)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormScene s;
    s.openNew();
    // The other rows are filled first and the place last, since opening another list would end the
    // edit that the save is meant to meet.
    s.pick("问题所在楼栋", "一期-1栋");
    s.pick("查验问题", "管道堵塞");
    auto* place = s.cell("具体位置描述");
    ASSERT_NE(place, nullptr);
    auto* area = &place->titleTextView().textView();
    if (c.paste) {
      s.h.paste(area, c.entered);
    } else {
      s.h.type(area, c.entered);
    }
    s.h.pump();
    EXPECT_EQ(s.shows("具体位置描述"), c.shown);
    // No end of editing comes before this, so the save itself has to take the text from the open
    // field, in its shortened form.
    s.save();
    ASSERT_EQ(s.orders().size(), 1u);
    EXPECT_EQ(s.orders()[0]["address_detail"], c.shown);
  }
}

TEST(PLAddProblemViewController, APositionWithoutCatalogueProblemsAddsTheFreeTextRowALittleLater) {
  FormScene s;
  s.openNew();
  s.tap("验收部位");
  // Looks at the form before any time passes: the problem is set to 其他 at once, while its
  // free-text row is not there yet and follows within the next 0.05 s.
  s.choose("井盖ab", false);
  EXPECT_EQ(s.shows("查验问题"), "其他");
  EXPECT_EQ(s.indexOf("其他问题"), -1);
  s.h.advance(0.05);
  EXPECT_EQ(s.indexOf("其他问题"), 5);
  EXPECT_EQ(s.shows("标准依据"), "请选择");
  // Choosing another position empties what depended on the first one.
  s.h.advance(1);
  s.pick("验收部位", "管道a");
  EXPECT_EQ(s.indexOf("其他问题"), -1);
  EXPECT_EQ(s.shows("查验问题"), "请选择");
  EXPECT_EQ(s.shows("验收部位"), "管道a");
}

TEST(PLAddProblemViewController,
     TheStandardOtherTakesADegreeFromTheSheetAndTheGarageIsBuildingZero) {
  FormScene s;
  s.openNew();
  // The garage is an entry of the building list like the others, but it is stored with building_id
  // 0 rather than an id of the building table.
  s.pick("问题所在楼栋", "地库");
  s.type("具体位置描述", "地下一层");
  s.pick("验收部位", "管道a");
  s.pick("查验问题", "其他");
  s.type("其他问题", "墙面开裂");
  s.pick("标准依据", "其他");
  // The standard 其他 has no degree to derive, so the row turns from a derived one into one the user
  // has to choose.
  EXPECT_EQ(s.shows("问题程度"), "请选择");
  EXPECT_TRUE(s.arrow("问题程度"));
  s.tap("问题程度");
  EXPECT_EQ(s.h.alertTitle(), "请选择问题程度");
  EXPECT_EQ(s.h.alertActions(), (Texts{"取消", "A", "B", "C"}));
  s.h.tapAlert("C");
  s.h.advance(1);
  EXPECT_EQ(s.shows("问题程度"), "C");

  s.save();
  ASSERT_EQ(s.orders().size(), 1u);
  auto row = s.orders()[0];
  EXPECT_EQ(row["building_id"], 0);
  EXPECT_EQ(row["building_name"], "地库");
  // The free text is stored in one column behind "其他-", the form that an edit takes apart again.
  EXPECT_EQ(row["problem_desc"], "其他-墙面开裂");
  EXPECT_EQ(row["type"], "其他");
  // Without a catalogue problem there is no code, and the standard 其他 is stored under -1 instead
  // of a catalogue id.
  EXPECT_EQ(row["code"], "");
  EXPECT_EQ(row["standard_id"], -1);
  EXPECT_EQ(row["standard_des"], "其他");
  EXPECT_EQ(row["standard_type"], "C");
}

TEST(PLAddProblemViewController, AnEditShowsItsFreeTextWholeAndOffersOnlySave) {
  FormScene s(kRecorded);
  s.openEdit("E1");
  EXPECT_EQ(s.form->title(), "编辑问题");
  EXPECT_FALSE(s.h.isVisible(s.form->addButton().get()));
  const double width = ui::Screen::main().bounds().width();
  // With the second button hidden, the save button takes the full width less 20 on either side.
  EXPECT_EQ(s.form->saveButton()->frame(), ui::Rect(20, 13, width - 40, 46));
  EXPECT_EQ(s.shows("查验问题"), "其他");
  // The stored text is "其他-a-b". It is split at the first dash alone, so the dash inside the free
  // text survives; splitting at each dash would leave "a".
  EXPECT_EQ(s.shows("其他问题"), "a-b");
  EXPECT_EQ(s.shows("具体位置描述"), "3单元");
  // Both photos are asked for by their stored paths, in the order of their rows.
  EXPECT_EQ(s.requested, (Texts{"outer/cka/problem/PA.png", "outer/cka/problem/PB.png"}));

  s.save();
  auto row = s.rows("SELECT * FROM cka_order WHERE unid = 'E1'");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]["problem_desc"], "其他-a-b");
  EXPECT_EQ(row[0]["code"], "");  // the catalogue code went with the catalogue problem
  // The row was stored with upflag 0, so the 2 shows that this save wrote it, even though no field
  // was changed by hand.
  EXPECT_EQ(row[0]["upflag"], 2);
  // The edit goes back into its own row: the two recorded problems are still two.
  EXPECT_EQ(s.orders().size(), 2u);

  // A catalogue name that holds "其他" has no free text.
  s.openEdit("E2");
  EXPECT_EQ(s.shows("查验问题"), "其他设备");
  EXPECT_EQ(s.indexOf("其他问题"), -1);
}

TEST(PLAddProblemViewController, SaveAndNewStartsAgainOnTheSystemChosenLast) {
  FormScene s;
  // Kept by the test so that it can check afterwards whether the form changed the object it was
  // given.
  auto opener = ProblemBatchScene::system();
  s.openNew(opener);
  s.tap("所属工程");
  s.choose("强电");
  EXPECT_EQ(s.shows("所属工程"), "强电");
  s.fill("未接地");
  EXPECT_EQ(s.shows("验收部位"), "配电箱");
  s.h.tap(s.form->addButton());
  s.h.advance(1);

  ASSERT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.orders()[0]["sys_id"], 102);
  EXPECT_EQ(s.orders()[0]["sys_name"], "强电");
  EXPECT_EQ(s.posted, 1);
  EXPECT_EQ(s.nav->topViewController(), s.form.get());
  // The saved model is let go. If it stayed, the next save would go to the same unid and overwrite
  // the first problem instead of adding a second.
  EXPECT_EQ(s.form->model(), nullptr);
  EXPECT_EQ(s.shows("所属工程"), "强电");
  // The system stays for the next problem, while the building and the place start empty again.
  EXPECT_EQ(s.shows("问题所在楼栋"), "请选择");
  EXPECT_EQ(s.shows("具体位置描述"), "");
  EXPECT_EQ(opener->sys_id, 100);  // the opener's row is not the form's

  s.fill("未接地");
  s.save();
  auto all = s.orders();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(all[0]["unid"], all[1]["unid"]);
  EXPECT_EQ(all[1]["sys_id"], 102);
}

TEST(PLAddProblemViewController, AFailedWriteSaysSoAndTheRetryKeepsTheUnid) {
  FormScene s;
  s.openNew();
  s.fill();
  // With the table renamed the insert fails in the database itself. orders() cannot be read in
  // this state, so the rows are looked at after the name is back.
  s.run("ALTER TABLE cka_order RENAME TO cka_order_away;");
  s.save();
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_EQ(s.nav->topViewController(), s.form.get());
  EXPECT_EQ(s.posted, 0);
  // The model created by the failed save stays with the form. The retry reuses its unid, so a
  // problem that is tried twice is still stored under one identity.
  ASSERT_NE(s.form->model(), nullptr);
  const std::string unid = s.form->model()->unid.value_or("");
  EXPECT_EQ(unid.size(), 32u);

  s.run("ALTER TABLE cka_order_away RENAME TO cka_order;");
  s.save();
  ASSERT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.orders()[0]["unid"], unid);
  EXPECT_EQ(s.posted, 1);
}

// Saving an edit keeps the stored photos the grid still shows, whatever became of their images:
// none is written again, only the deleted one is marked and only the added one is new.
TEST(PLAddProblemViewController, AnEditKeepsTheStoredPhotosItStillShows) {
  enum class Image { Held, Failed, Loaded };
  // Held sends no answer at all, Failed answers without an image, and Loaded delivers the image of
  // PA. The save has to go by the stored paths, because in the first two states there is no
  // picture to recognise a photo by.
  for (const auto image : {Image::Held, Image::Failed, Image::Loaded}) {
    SCOPED_TRACE(static_cast<int>(image));
    FormScene s(kRecorded);
    s.openEdit("E1");
    auto grid = s.form->probelmImageView();
    ASSERT_EQ(grid->photosArray().size(), 2u);
    if (image == Image::Failed) s.refresh(nullptr, 0, std::nullopt);
    if (image == Image::Loaded)
      s.refresh(ui::Image::filled(ui::Color::redColor(), {8, 8}), 0,
                std::string("outer/cka/problem/PA.png"));
    s.h.pump();

    // PB goes, a photo taken now comes.
    s.h.dragScrollView(s.form->tableView().get(), {0, -800});
    s.h.advance(1);
    auto& collection = grid->colletionView();
    auto* second =
        dynamic_cast<PLUploadImageCollectionViewCell*>(collection.cellForItemAtIndexPath({0, 1}));
    ASSERT_NE(second, nullptr);
    s.h.tap(&second->deleteButton());
    // The deletion has to be through before the items are counted for the next tap. The last item
    // is the one that opens the camera.
    s.h.pump();
    s.h.tapItem(&collection, {0, collection.numberOfItemsInSection(0) - 1});
    s.h.advance(0.6);
    auto* camera = s.h.visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(camera, nullptr);
    s.h.tap(camera->shutterButton());
    s.h.advance(0.6);
    ASSERT_EQ(grid->photosArray().size(), 2u);
    // Two photos but one path: the picture just taken has no stored path until the save, and PB
    // has left both lists.
    ASSERT_EQ(grid->paths(), (Texts{"outer/cka/problem/PA.png"}));

    s.save();
    auto photos =
        s.rows("SELECT unid, file_path, upflag, is_deleted FROM cka_order_imgs ORDER BY id");
    // Three rows, since the deleted photo is marked and kept so that its removal can still be
    // passed on. PA keeps its 4, while the marked and the added row both carry 2.
    ASSERT_EQ(photos.size(), 3u);
    EXPECT_EQ(photos[0]["unid"], "PA");
    EXPECT_EQ(photos[0]["upflag"], 4);
    EXPECT_EQ(photos[0]["is_deleted"], 0);
    EXPECT_EQ(photos[1]["unid"], "PB");
    EXPECT_EQ(photos[1]["upflag"], 2);
    EXPECT_EQ(photos[1]["is_deleted"], 1);
    EXPECT_EQ(photos[2]["upflag"], 2);
    EXPECT_EQ(photos[2]["is_deleted"], 0);
    const std::string files = os::fs::join(PLCurrentUserFilesPath(), "");
    // The fixture has a row for PA but no file. A file found here would mean that the save had
    // written the shown image out again.
    EXPECT_FALSE(os::fs::exists(os::fs::join(files, "outer/cka/problem/PA.png")));
    EXPECT_TRUE(os::fs::exists(os::fs::join(files, photos[2]["file_path"].get<std::string>())));
  }
}

// A batch file that cannot be written (a full disk) fails the save of a problem with photos: the
// form says so and keeps its rows and photos, and neither the problem, its photo rows nor their
// files are left. With room again the same save stores all of it.
TEST(PLAddProblemViewController, ASaveThatCannotBeStoredSaysSoAndKeepsTheForm) {
  FullDisk disk;
  FormScene s;
  s.openNew();
  s.fill();
  // Set on the grid directly, without the camera. These are plain images with no stored path, so
  // the save has to write a file for both.
  s.form->probelmImageView()->setPhotosArray({ui::Image::filled(ui::Color::white(0.5), {3, 2}),
                                              ui::Image::filled(ui::Color::white(0.2), {3, 2})});
  const auto photoFiles = [] {
    return os::fs::listRecursive(os::fs::join(PLCurrentUserFilesPath(), "outer/cka/problem"));
  };
  // Filled after the form is complete, so that the failure falls in the save and not in the
  // opening of the form.
  disk.fill(PLCurrentUserFilesPath());
  s.save();
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_EQ(s.nav->topViewController(), s.form.get());
  EXPECT_EQ(s.posted, 0);
  // Problem, photo rows and files stand or fall together; a photo file left behind here would
  // belong to no problem.
  EXPECT_TRUE(s.orders().empty());
  EXPECT_TRUE(s.rows("SELECT * FROM cka_order_imgs").empty());
  EXPECT_TRUE(photoFiles().empty());
  EXPECT_EQ(s.shows("查验问题"), "管道堵塞");
  EXPECT_EQ(s.form->probelmImageView()->photosArray().size(), 2u);

  disk.empty();
  s.save();
  ASSERT_EQ(s.orders().size(), 1u);
  // Both rows are checked against the disk, because a row whose file is missing would be a photo
  // that cannot be shown.
  const auto photos = s.rows("SELECT file_path FROM cka_order_imgs WHERE is_deleted = 0");
  ASSERT_EQ(photos.size(), 2u);
  for (const auto& photo : photos)
    EXPECT_TRUE(
        os::fs::exists(os::fs::join(PLCurrentUserFilesPath(), os::stringOr(photo["file_path"]))));
  // One in total: the failed attempt posted nothing.
  EXPECT_EQ(s.posted, 1);
}

}  // namespace

namespace {

// The batch in its initial check (CBZT04) as its detail reads it, managed by the user, so that the
// detail offers 开启复验 at its foot.
constexpr const char* kInitialCheckBatch =
    "ALTER TABLE cka_batch_info ADD COLUMN name TEXT;"
    "ALTER TABLE cka_batch_info ADD COLUMN status TEXT;"
    "ALTER TABLE cka_batch_info ADD COLUMN project_id TEXT;"
    "ALTER TABLE cka_batch_info ADD COLUMN delivery_date INTEGER;"
    "ALTER TABLE cka_batch_info ADD COLUMN first_check_date INTEGER;"
    "ALTER TABLE cka_batch_info ADD COLUMN second_date INTEGER;"
    "ALTER TABLE cka_batch_info ADD COLUMN contain_substation TEXT;"
    "UPDATE cka_batch_info SET name = '一期批次', status = 'CBZT04', project_id = 'P1',"
    " delivery_date = 0, first_check_date = 0, second_date = 0, contain_substation = '0';"
    "ALTER TABLE cka_batch_engineer_sys ADD COLUMN sign_path TEXT;"
    "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id TEXT, account_id TEXT,"
    " name TEXT, phone TEXT, engineer_owner TEXT, step INTEGER, upflag INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_batch_manager (id INTEGER, batch_info_id TEXT, account_id TEXT,"
    " name TEXT, phone TEXT, upflag INTEGER, is_deleted INTEGER);";

// A double tap on 保存 (two taps 150 ms apart) saves the new problem once and goes back to the
// batch; the second tap comes while the form slides away, so it does not reach the 开启复验
// under the finger: the batch stays in its initial check and nothing is asked of the server.
TEST(PLAddProblemViewController, ADoubleTapOnSaveLeavesTheBatchBelowInItsInitialCheck) {
  FormScene s(kInitialCheckBatch);
  // The manager entry matches the batch by project P1. It has to be in the user's permissions
  // before the detail opens, as the button at its foot depends on it.
  auto manager = PLUIManagerModel::model();
  manager->project_id = "P1";
  manager->type = "0";
  PLSingleton::shareInstance().user()->permissionArray.push_back(manager);
  // A success is prepared so that a tap that got through would not be hidden by a failing request;
  // the check at the end expects no request at all.
  s.h.backend.reply("yqxcka/cka/app/batch/next-step", R"({"success":1,"result":{}})");
  auto detail = s.push(std::make_shared<PLBatchDetailsViewController>());
  ASSERT_EQ(detail->infoArray().at(2), "初验");
  auto* start = s.h.button("开启复验");
  ASSERT_NE(start, nullptr);
  // Measured in window coordinates while the detail is still on top, so that it can be compared
  // with the save button after the form has covered it.
  const ui::Rect startArea = start->convertRectTo(start->bounds(), nullptr);

  s.openNew();
  s.fill();
  ui::Button& save = *s.form->saveButton();
  const ui::Point at = save.convertPointTo(save.bounds().center(), nullptr);
  // The ground for the whole test: if the two buttons did not overlap, the second tap would miss
  // 开启复验 anyway and prove nothing.
  ASSERT_TRUE(startArea.contains(at)) << "开启复验 lies under 保存";
  s.h.tap(&save);
  s.h.advance(0.15);
  // Taps the point and not the button, so the touch goes to whatever lies there in the middle of
  // the transition.
  s.h.tapNow(at);
  s.h.advance(1);

  // One row shows that the second tap did not save again; the checks after it show that the tap
  // did not reach the batch either.
  EXPECT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.nav->topViewController(), detail.get());
  EXPECT_TRUE(s.h.backend.requests("yqxcka/cka/app/batch/next-step").empty());
  EXPECT_EQ(s.rows("SELECT status FROM cka_batch_info")[0]["status"], "CBZT04");
  EXPECT_EQ(detail->infoArray().at(2), "初验");
  // The button is still offered, so a deliberate tap after the transition can still start the next
  // stage.
  EXPECT_NE(s.h.button("开启复验"), nullptr);
}

}  // namespace
