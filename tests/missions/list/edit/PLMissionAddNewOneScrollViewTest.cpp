/*
 * Drives the form that adds a mission through taps, typing and pasting, and compares its getters
 * with what its delegate reported. FormScene sets the screen size, builds the form, points the
 * delegate's callbacks at two lists and a counter, and then calls giveUIDetail and shows the form.
 * The tests read those records afterwards, so the order and the repeats of reports count as well
 * as their content. The screen size is shared by the whole process, which is why the scene puts it
 * back when it ends.
 */
#include "missions/list/edit/PLMissionAddNewOneScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Form = PLMissionAddNewOneScrollView;

// Counts characters, not bytes: in UTF-8 this one takes three bytes, so characters(49) is 147
// bytes long and a limit counted in bytes would cut it too early.
std::string characters(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "字";
  return text;
}

struct FormScene : WidgetScene {
  explicit FormScene(double screenWidth = 375) {
    // Set before the form is built, because the width of the source buttons follows the screen and
    // not the form's frame alone.
    ui::Screen::main().setSize({screenWidth, 812});
    form = std::make_shared<Form>();
    form->setFrame({0, 0, screenWidth, 812});
    // The callbacks hold a bare pointer to the scene, so a scene must stay where it was built and
    // not be copied or moved.
    delegate->pleaseToChooseLabelsClicked = [this](long tag) { rows.push_back(tag); };
    delegate->haveSelectRepairTypeAndCheckTypeWithString = [this](const std::string& text) {
      reported.push_back(text);
    };
    delegate->haveEndEditSubjectTitle = [this] { ++subjectEnds; };
    form->setPldelegte(delegate);
    form->giveUIDetail();
    show(form);
  }
  ~FormScene() { ui::Screen::main().setSize({375, 812}); }

  void tapSource(int64_t index) { h.tapItem(&form->buttonsCollectction(), {0, index}); }
  // The tag doubles as the index of the button: 0 is "非公共区域" and 1 is "公共区域".
  void tapArea(long tag) { h.tap(form->selfEnButtons()[static_cast<size_t>(tag)]); }

  std::shared_ptr<Form> form;
  std::shared_ptr<PLMissionAddNewOneLabelsClickDelegate> delegate =
      std::make_shared<PLMissionAddNewOneLabelsClickDelegate>();
  std::vector<long> rows;
  std::vector<std::string> reported;
  int subjectEnds = 0;
};

TEST(PLMissionAddNewOneScrollView, SourceButtonsNarrowOnASmallScreen) {
  struct Case {
    double screenWidth;
    double buttonWidth;
  };
  // Between 375 and 414 the width stays at 80, so a wider screen does not stretch the buttons; at
  // 320 it drops to 67.
  for (const Case& c : {Case{320, 67}, Case{375, 80}, Case{414, 80}}) {
    FormScene s(c.screenWidth);
    auto& sources = s.form->buttonsCollectction();
    EXPECT_EQ(sources.itemWidth(), c.buttonWidth) << c.screenWidth;
    EXPECT_EQ(sources.dataArray(), (std::vector<std::string>{"自查", "保养", "回访", "来访"}));
    EXPECT_EQ(sources.currentArray(), std::vector<std::string>{"自查"});
    EXPECT_TRUE(sources.isSimple());
  }
}

TEST(PLMissionAddNewOneScrollView, OnlySelfCheckShowsTheAreaRow) {
  FormScene s;
  EXPECT_FALSE(s.form->selfExamination().isHidden());
  EXPECT_EQ(s.form->selfExaminationHeightConst(), 52);
  EXPECT_EQ(s.form->selfEnType(), "非公共区域");

  // The indexes follow the order of the titles, so 1, 3 and 0 report "保养", "来访" and "自查".
  s.tapSource(1);
  EXPECT_TRUE(s.form->selfExamination().isHidden());
  // Hiding the row would still leave its 52 points empty, so the height has to fall to 0 with it
  // and come back with it.
  EXPECT_EQ(s.form->selfExaminationHeightConst(), 0);
  s.tapSource(3);
  EXPECT_TRUE(s.form->selfExamination().isHidden());
  s.tapSource(0);
  EXPECT_FALSE(s.form->selfExamination().isHidden());
  EXPECT_EQ(s.form->selfExaminationHeightConst(), 52);
  EXPECT_EQ(s.reported, (std::vector<std::string>{"保养", "来访", "自查"}));
}

TEST(PLMissionAddNewOneScrollView, OnlyAChangedAreaIsReported) {
  FormScene s;
  s.tapArea(0);  // already the area held
  EXPECT_TRUE(s.reported.empty());
  // The form starts with this area held but its button unmarked, and tapping the held area changes
  // neither.
  EXPECT_FALSE(s.form->selfEnButtons()[0]->isSelected());

  s.tapArea(1);
  // The repeated tap must add nothing: the list at the end holds "公共区域" once, followed by the
  // change back.
  s.tapArea(1);
  EXPECT_EQ(s.form->selfEnType(), "公共区域");
  EXPECT_TRUE(s.form->selfEnButtons()[1]->isSelected());
  EXPECT_FALSE(s.form->selfEnButtons()[0]->isSelected());

  s.tapArea(0);
  EXPECT_EQ(s.form->selfEnType(), "非公共区域");
  EXPECT_TRUE(s.form->selfEnButtons()[0]->isSelected());
  EXPECT_FALSE(s.form->selfEnButtons()[1]->isSelected());
  EXPECT_EQ(s.reported, (std::vector<std::string>{"公共区域", "非公共区域"}));
}

TEST(PLMissionAddNewOneScrollView, EveryRowReportsItsTagAndEndsEditing) {
  FormScene s;
  s.h.type(&s.form->subjectView().textView(), "主题");
  // The form scrolled the subject above the keyboard, past the first rows: the last row shows,
  // and its tap ends the editing; the form dragged back to its top shows every row.
  s.h.tap(s.form->tapViews().back());
  EXPECT_FALSE(s.form->subjectView().textView().isFirstResponder());
  EXPECT_EQ(s.subjectEnds, 1);
  // The distance exceeds the form's height of 812, so the drag ends at the top wherever the
  // keyboard had left the form.
  s.h.dragScrollView(s.form.get(), {0, 1000});
  for (const auto& row : s.form->tapViews()) s.h.tap(row);
  // The leading 7 comes from the tap that ended the editing, which shows that this tap is reported
  // too and not swallowed; the loop then adds 0 to 7.
  EXPECT_EQ(s.rows, (std::vector<long>{7, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(PLMissionAddNewOneScrollView, OnlyTheSubjectReportsItsEnd) {
  FormScene s;
  s.h.type(&s.form->markView().textView(), "说明");
  s.h.endEditing();
  EXPECT_EQ(s.subjectEnds, 0);
  s.h.type(&s.form->subjectView().textView(), "主题");
  s.h.endEditing();
  EXPECT_EQ(s.subjectEnds, 1);
}

TEST(PLMissionAddNewOneScrollView, InputsKeepTheirLimits) {
  struct Case {
    // A pointer to the accessor lets one loop check both inputs; it is called through get()
    // because shared_ptr has no ->* operator.
    PLTextView& (Form::*input)() const;
    std::string title;
    std::string placeholder;
    size_t limit;
  };
  const Case cases[] = {{&Form::subjectView, "自定义任务主题", "请填写任务主题...", 48},
                        {&Form::markView, "补充说明(选填)", PLTextView::kDefaultPlaceholder, 200}};
  for (const auto& c : cases) {
    FormScene s;
    PLTextView& input = (s.form.get()->*c.input)();
    EXPECT_EQ(input.leftLabel().text(), c.title);
    EXPECT_EQ(input.alertString(), c.placeholder);
    // One character over the limit, 49 or 201, must be cut off while the rest of the paste stays.
    s.h.paste(&input.textView(), characters(c.limit + 1));
    EXPECT_EQ(input.remarks(), characters(c.limit)) << c.title;
  }
}

TEST(PLMissionAddNewOneScrollView, AGrowingInputScrollsTheFormByItsGrowth) {
  struct Case {
    long tag;
    double (Form::*constraint)() const;
  };
  for (const Case& c :
       {Case{0, &Form::subjectViewHeightConst}, Case{1, &Form::markViewpHeightConst}}) {
    FormScene s;
    s.form->setContentOffset({0, 100});
    const double before = (s.form.get()->*c.constraint)();
    // Calls the height callback directly, with tag 0 for the subject and 1 for the note. A height
    // 20 larger moves the offset from 100 to 120: the form scrolls by the difference, not by the
    // new height.
    s.form->plTextViewHeightChanged(before + 20, c.tag);
    EXPECT_EQ(s.form->contentOffset().y, 120) << c.tag;
    EXPECT_EQ((s.form.get()->*c.constraint)(), before + 20);
  }
}

TEST(PLMissionAddNewOneScrollView, TypedLinesGrowTheSubjectAndScrollAlong) {
  FormScene s;
  // Shown in less than its content's height (a smaller phone's screen), so that it can scroll
  // along: a scroll view at rest goes no further than its content's end.
  s.form->setFrame({0, 0, 375, 667});
  s.h.pump();
  const double before = s.form->subjectViewHeightConst();
  // Measured once the keyboard shows and the form has scrolled the subject above it.
  s.h.tap(&s.form->subjectView().textView());
  const double offset = s.form->contentOffset().y;
  s.h.type(&s.form->subjectView().textView(), characters(40));
  s.h.pump();
  // The height was read before the tap and the offset after it, so the scroll caused by the
  // keyboard stays out of the comparison.
  const double growth = s.form->subjectViewHeightConst() - before;
  EXPECT_GT(growth, 0);
  EXPECT_EQ(s.form->contentOffset().y - offset, growth);
}

}  // namespace
