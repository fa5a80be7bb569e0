/*
 * Checks how the edit form turns a mission record, along with the signed-in user's permission and
 * company code, into texts, visible rows and accepted taps. FormScene stores the user and fills a
 * record that passes the form's checks; a test then changes the record and calls open(), which
 * hands it over with setModel and shows the form. Changes to the record therefore belong before
 * open(). Taps and finished titles come back through the delegate into a list and a counter, while
 * an edited title is written into the same record the test holds.
 */
#include "missions/list/edit/PLMissionToEditScrollView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

using Form = PLMissionToEditScrollView;
using Texts = std::vector<std::string>;

// Gives text of an exact length in characters, so that a limit can be passed by just one.
std::string characters(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "字";
  return text;
}

struct FormScene : WidgetScene {
  explicit FormScene(const std::string& permission = "AP10", const std::string& company = "0101") {
    // The user is kept in a process-wide singleton, so each scene overwrites the one before. The
    // form, a member with an initialiser, already exists when this runs; the roles can therefore
    // not be read in its constructor.
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"}, {"permission", permission}, {"companyCode", company}});
    // Both ids are needed for taps on rows other than the problem, so a test about roles or types
    // does not fail on a missing id.
    record->orderId = "O1";
    record->posProductionId = "P1";
    record->orderType = "维修";
    form->setFrame({0, 0, 375, 812});
    delegate->pleaseToChooseLabelsClicked = [this](long tag) { rows.push_back(tag); };
    delegate->titleEndedEditing = [this] { ++titleEnds; };
    form->setPldelegte(delegate);
  }
  void open() {
    form->setModel(record);
    show(form);
  }
  // Taps every row on show and answers the tags reported.
  std::set<long> tapEveryShownRow() {
    // Hidden rows are skipped, so an absent tag means either a hidden row or a refused tap.
    for (const auto& row : form->tapViews())
      if (!row->isHidden()) h.tap(row);
    // The set drops order and repeats, and it covers every tap since the scene was built, not just
    // those of this call.
    return {rows.begin(), rows.end()};
  }

  std::shared_ptr<PLMissionDetailInfoModel> record = PLMissionDetailInfoModel::model();
  std::shared_ptr<Form> form = std::make_shared<Form>();
  std::shared_ptr<PLMissionEidtViewToPushDelegate> delegate =
      std::make_shared<PLMissionEidtViewToPushDelegate>();
  std::vector<long> rows;
  int titleEnds = 0;
};

TEST(PLMissionToEditScrollView, NamesShowMaskedOnePerLineElseTheRequester) {
  struct Case {
    std::optional<Texts> names;
    std::optional<std::string> requester;
    std::string shown;
  };
  // A three-character name loses its middle and a two-character name its end: "张三丰" becomes "张*丰"
  // and "李四" becomes "李*". An empty list counts like a missing one and falls back to the
  // requester.
  const Case cases[] = {{Texts{"张三丰", "李四"}, "王五", "张*丰\n李*"},
                        {Texts{}, "王小五", "王*五"},
                        {std::nullopt, "王小五", "王*五"},
                        {std::nullopt, std::nullopt, ""}};
  for (const auto& c : cases) {
    FormScene s;
    s.record->nameArray = c.names;
    s.record->serviceRequester = c.requester;
    s.open();
    EXPECT_EQ(s.form->nameLabel().text(), c.shown);
    // An empty label has no character at index 0 whose attributes could be read.
    if (c.shown.empty()) continue;
    const auto attributes = s.form->nameLabel().attributedText().attributesAt(0);
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->minimumLineHeight, 20);
    EXPECT_EQ(attributes.paragraphStyle->maximumLineHeight, 20);
    EXPECT_EQ(attributes.baselineOffset, 0.5);
  }
}

TEST(PLMissionToEditScrollView, PhonesKeepTheirNumbersUnmaskedOnePerLine) {
  struct Case {
    std::optional<Texts> phones;
    std::optional<std::string> contactPhone;
    std::string trueData;
    std::string shown;
  };
  // Numbers are split at commas inside an entry as well as between entries, and other signs are
  // dropped: "010-8888" becomes "0108888". The mask keeps three digits, stars the next four and
  // keeps what follows, so that number shows as "010****". When the list has entries, the contact
  // phone is ignored.
  const Case cases[] = {
      {Texts{"13800001111,13900002222"}, "15000000000", "13800001111\n13900002222",
       "138****1111\n139****2222"},
      {Texts{"13800001111", "010-8888"}, std::nullopt, "13800001111\n0108888",
       "138****1111\n010****"},
      {std::nullopt, "15000003333", "15000003333", "150****3333"},
  };
  for (const auto& c : cases) {
    FormScene s;
    s.record->phoneArray = c.phones;
    s.record->contactPhone = c.contactPhone;
    s.open();
    EXPECT_EQ(s.form->phoneTrueData(), c.trueData);
    EXPECT_EQ(s.form->phoneTV().text(), c.shown);
    EXPECT_EQ(s.form->phoneTV().textContainer().lineFragmentPadding, 0);
  }
}

TEST(PLMissionToEditScrollView, WithoutRoomsTheStageOrProjectShowsUnderProject) {
  struct Case {
    std::optional<Texts> rooms;
    std::optional<std::string> stage;
    std::string title;
    std::string shown;
    bool phoneEditable;
  };
  // An empty room list counts as none, and an empty stage gives way to the project name. With two
  // rooms the phone can no longer be edited, even though the rooms still show one per line.
  const Case cases[] = {{std::nullopt, "一期", "项目", "一期", true},
                        {Texts{}, "", "项目", "花园小区", true},
                        {Texts{"1-101"}, "一期", "房号", "1-101", true},
                        {Texts{"1-101", "1-102"}, "一期", "房号", "1-101\n1-102", false}};
  for (const auto& c : cases) {
    FormScene s;
    s.record->roomArray = c.rooms;
    s.record->stageName = c.stage;
    s.record->projectName = "花园小区";
    s.open();
    EXPECT_EQ(s.form->roomTitleLabel().text(), c.title);
    EXPECT_EQ(s.form->roomLabel().text(), c.shown);
    EXPECT_EQ(s.form->editPhoneButton().isHidden(), !c.phoneEditable);
  }
}

TEST(PLMissionToEditScrollView, RowTapsFollowTheTypeAndTheUsersRoles) {
  struct Case {
    std::string type;
    std::string permission;
    std::set<long> reported;
  };
  // The tags of the rows, as the delegate reports them; "all" is what a repair or an inspection
  // gives to AP10.
  const std::set<long> all = {0, 1, 2, 3, 4, 5, 6};
  // Type and role narrow the rows together: AP02 may tap 0, 4, 5 and 6 on a repair but nothing on
  // a complaint, and even AP10 keeps just 0 and 1 on the complaint-like types.
  const Case cases[] = {
      {"维修", "AP07", {0}},     {"维修", "AP02", {0, 4, 5, 6}}, {"维修", "AP10", all},
      {"投诉", "AP07", {}},      {"投诉", "AP02", {}},           {"投诉", "AP10", {0, 1}},
      {"咨询", "AP10", {0, 1}},  {"服务请求", "AP10", {0, 1}},   {"巡检", "AP10", all},
      {"巡检", "AP02,AP03", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.permission);
    FormScene s(c.permission);
    s.record->orderType = c.type;
    s.open();
    EXPECT_EQ(s.tapEveryShownRow(), c.reported);
    // A tap refused for its role or type stays silent, unlike one refused for a missing id.
    EXPECT_EQ(s.h.toast(), "");
  }
}

TEST(PLMissionToEditScrollView, RowsOtherThanTheProblemNeedTheMissionAndItsPart) {
  struct Case {
    std::optional<std::string> orderId;
    std::optional<std::string> partId;
    std::string toast;
  };
  // "0" counts as no mission id, like an empty one. The second case lacks both ids and still names
  // the mission, so that check comes before the one for the part.
  const Case cases[] = {{"", "P1", "任务信息有误"},
                        {"0", std::nullopt, "任务信息有误"},
                        {"O1", "", "请选择问题描述"}};
  for (const auto& c : cases) {
    FormScene s;
    s.record->orderId = c.orderId;
    s.record->posProductionId = c.partId;
    s.open();
    // The problem row must keep working without a part, since choosing a problem is what the
    // message asks for.
    EXPECT_EQ(s.tapEveryShownRow(), std::set<long>{0});
    EXPECT_EQ(s.h.toast(), c.toast);
  }
}

TEST(PLMissionToEditScrollView, AComplaintLikeMissionHidesTheTimeRows) {
  for (const char* type : {"投诉", "咨询", "服务请求"}) {
    FormScene s;
    s.record->orderType = type;
    s.open();
    EXPECT_TRUE(s.form->builderEngineerView().isHidden()) << type;
    EXPECT_TRUE(s.form->workerView().isHidden());
    EXPECT_EQ(s.form->builderEngineerConst(), 0);
    EXPECT_EQ(s.form->workerViewHeight(), 0);
  }
  // The counter-case: without it, a form that hid these rows for every type would pass too.
  FormScene repair;
  repair.open();
  EXPECT_FALSE(repair.form->builderEngineerView().isHidden());
  EXPECT_FALSE(repair.form->workerView().isHidden());
}

TEST(PLMissionToEditScrollView, OptionalCompanyTitlesAndTheProblemArrow) {
  struct Case {
    std::string type;
    std::string permission;
    std::string company;
    std::string builderTitle;
    bool arrowShown;
  };
  // The optional wording needs both a complaint-like type and a company code such as "010204" or
  // the longer "01020401": a repair under "010204" keeps the plain titles, and so does a complaint
  // under "0101".
  const Case cases[] = {{"维修", "AP07", "010204", "责任方", true},
                        {"投诉", "AP07", "01020401", "责任方(选填)", false},
                        {"投诉", "AP02", "0101", "责任方", false},
                        {"咨询", "AP10", "010204", "责任方(选填)", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + " " + c.permission + " " + c.company);
    FormScene s(c.permission, c.company);
    s.record->orderType = c.type;
    s.open();
    EXPECT_EQ(s.form->builderTitleLabel().text(), c.builderTitle);
    EXPECT_EQ(s.form->repairTitleLabel().text(),
              c.builderTitle == "责任方" ? "维修方" : "维修方(选填)");
    EXPECT_EQ(s.form->problemIcon().isHidden(), !c.arrowShown);
    // The constant changes with the arrow, 26 while it shows and 15 while it is hidden, so both
    // must be switched together.
    EXPECT_EQ(s.form->problemIconConst(), c.arrowShown ? 26 : 15);
  }
}

TEST(PLMissionToEditScrollView, RowsShowTheirChoiceOrAskForOne) {
  FormScene s;
  s.record->positionName = "厨房";
  s.record->problemName = "漏水";
  s.record->builderName = "建设公司";
  // Milliseconds: 1700000000 seconds is 22:13 UTC on 14 November 2023, shown below as 06:13 on the
  // next day, eight hours ahead.
  s.record->replyDeadline = 1700000000000;
  s.record->handleTimeStamp = "";
  s.open();
  // No name is set between position and problem, and the join leaves no doubled dash for it.
  EXPECT_EQ(s.form->problemDescribleLabel().text(), "厨房-漏水");
  EXPECT_EQ(s.form->builderLabel().text(), "建设公司");
  EXPECT_EQ(s.form->repairCompanyLabel().text(), "请选择");
  EXPECT_EQ(s.form->pelorEngineerLabel().text(), "请选择");
  EXPECT_EQ(s.form->builderEngineerLabel().text(), "2023-11-15 06:13");
  EXPECT_EQ(s.form->workerContentLabel().text(), "请选择");
  EXPECT_EQ(s.form->taskProcessingTime().text(), "请选择");
}

TEST(PLMissionToEditScrollView, ThePhoneInputTakesDigitsOnly) {
  FormScene s;
  s.record->phoneArray = Texts{"13800001111"};
  s.open();
  auto* phone = &s.form->phoneTV();
  s.h.type(phone, "2");
  // The field showed "138****1111"; dropping the stars leaves "1381111", and the typed 2 makes it
  // eight digits.
  EXPECT_EQ(phone->text(), "13811112") << "the masked characters go, the digits stay";
  s.h.type(phone, "a-");
  EXPECT_EQ(phone->text(), "13811112");
  s.h.type(phone, "3456");
  // Twelve digits now, so a line break is put in after the eleventh.
  EXPECT_EQ(phone->text(), "13811112345\n6");
  // A typed line break ends the editing and is not inserted; the one already in the text comes
  // from the split after eleven digits.
  s.h.type(phone, "\n");
  EXPECT_FALSE(phone->isFirstResponder());
  EXPECT_EQ(s.form->phoneTrueData(), "13811112345\n6");
}

TEST(PLMissionToEditScrollView, AnEmptiedPhoneShowsNoneAndStartsEmptyAgain) {
  FormScene s;
  s.record->contactPhone = "";
  s.open();
  s.h.tap(&s.form->editPhoneButton());
  EXPECT_TRUE(s.form->phoneTV().isFirstResponder());
  // Ending the editing with nothing typed puts the localized word for none into the field, and
  // into the true data as well.
  s.h.endEditing();
  const std::string none = PLLocalizedText("pl_common_None");
  EXPECT_EQ(s.form->phoneTV().text(), none);
  EXPECT_EQ(s.form->phoneTrueData(), none);
  s.h.type(&s.form->phoneTV(), "1");
  // The word for none is a display value: the next editing has to clear it first, or the digit
  // would be appended to it.
  EXPECT_EQ(s.form->phoneTV().text(), "1");
}

TEST(PLMissionToEditScrollView, TheNoteLimitFollowsTheType) {
  struct Case {
    std::string type;
    size_t limit;
  };
  for (const Case& c : {Case{"投诉", 500}, Case{"维修", 300}}) {
    FormScene s;
    s.record->orderType = c.type;
    s.open();
    // One character too many for the type, 501 or 301, of which the last must be cut.
    s.h.paste(&s.form->markTextView().textView(), characters(c.limit + 1));
    EXPECT_EQ(s.form->markTextView().remarks(), characters(c.limit)) << c.type;
  }
}

TEST(PLMissionToEditScrollView, AnEditedTitleGoesIntoTheRecord) {
  FormScene s;
  s.record->orderTitle = "旧";
  s.open();
  EXPECT_EQ(s.form->titleTextView().textView().text(), "旧");
  s.h.type(&s.form->titleTextView().textView(), "主题");
  s.h.endEditing();
  // The form writes into the shared record itself, so no getter is needed; the typed text was
  // added after the old title.
  EXPECT_EQ(s.record->orderTitle, "旧主题");
  EXPECT_EQ(s.titleEnds, 1);
  s.h.type(&s.form->markTextView().textView(), "说明");
  s.h.endEditing();
  // The note ends its editing through the same kind of input, but must not be counted as a title.
  EXPECT_EQ(s.titleEnds, 1);
}

TEST(PLMissionToEditScrollView, AGrowingInputScrollsTheFormByItsGrowth) {
  FormScene s;
  s.open();
  // Shown in less than its content's height (a smaller phone's screen), so that it can scroll
  // along: a scroll view at rest goes no further than its content's end.
  s.form->setFrame({0, 0, 375, 600});
  s.h.pump();
  const double before = s.form->titleTextViewHeightConst();
  // Measured once the keyboard shows and the form has scrolled the title above it.
  s.h.tap(&s.form->titleTextView().textView());
  const double offset = s.form->contentOffset().y;
  s.h.type(&s.form->titleTextView().textView(), characters(40));
  // The starting height predates the tap while the offset was read after it, so just the scroll
  // caused by typing is compared with the growth.
  const double growth = s.form->titleTextViewHeightConst() - before;
  EXPECT_GT(growth, 0);
  EXPECT_EQ(s.form->contentOffset().y - offset, growth);
}

}  // namespace
