// The message centre's row.
#include "workbench/home/PLMessageCenterListCell.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct RowScene : WidgetScene {
  RowScene() {
    cell = std::make_shared<PLMessageCenterListCell>();
    cell->setFrame(ui::Rect(0, 0, 375, 220));
    show(cell);
  }
  void fill(const os::Value& json) {
    cell->setListModel(PLHomeMessageListModel::fromDictionary(json));
    cell->layoutIfNeeded();
    h.pump();
  }
  // Frames in the row's content view.
  ui::Rect frameOf(const ui::View& v) { return v.convertRectTo(v.bounds(), &cell->contentView()); }
  bool approvalLineShown() {
    return frameOf(cell->approvalLabel()).height() == 16 &&
           frameOf(cell->approvalImgView()).height() == 16 &&
           frameOf(cell->botomView()).minY() == frameOf(cell->approvalLabel()).maxY() + 10;
  }
  bool approvalLineCollapsed() {
    return frameOf(cell->approvalLabel()).height() == 0 &&
           frameOf(cell->approvalImgView()).height() == 0 &&
           frameOf(cell->botomView()).minY() == frameOf(cell->seperateLine()).maxY() - 2.5;
  }
  // The mark's colour, read in the middle of the picture.
  ui::Color markColour() {
    auto image = cell->approvalImgView().image();
    if (!image) return ui::Color::none();
    return image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
  }
  std::shared_ptr<PLMessageCenterListCell> cell;
};

bool sameColour(ui::Color a, ui::Color b) {
  return std::fabs(a.red() - b.red()) < 0.01 && std::fabs(a.green() - b.green()) < 0.01 &&
         std::fabs(a.blue() - b.blue()) < 0.01 && std::fabs(a.alpha() - b.alpha()) < 0.01;
}

TEST(PLMessageCenterListCell, TitleAndApprovalLineFollowTheMessageType) {
  struct Case {
    const char* json;
    const char* title;
    const char* approval;  // nullptr: the line collapses
    const char* colour;
  };
  for (const auto& c : {
           Case{R"({"msgType":"6","isApprove":"1"})", "收益变更审批结果", "审批通过", "00BA91"},
           Case{R"({"msgType":"1","isApprove":"1","autoActivate":"1"})", "暂不处理", "自动激活",
                "47A7F3"},
           Case{R"({"msgType":"2","isApprove":"1","autoActivate":"1"})", "非正常关闭", "审批通过",
                "00BA91"},
           Case{R"({"msgType":"1","isApprove":"0"})", "暂不处理", "审批不通过", "FF755F"},
           Case{R"({"msgType":"2"})", "非正常关闭", "审批不通过", "FF755F"},
           Case{R"({"msgType":"3","isApprove":"1"})", "变更通知", nullptr, nullptr},
           Case{R"({"isApprove":"1"})", "变更通知", nullptr, nullptr},
       }) {
    RowScene s;
    s.fill(*os::parseJSON(c.json));
    EXPECT_EQ(s.cell->titleLabel().text(), c.title) << c.json;
    if (c.approval) {
      EXPECT_EQ(s.cell->approvalLabel().text(), c.approval) << c.json;
      EXPECT_TRUE(sameColour(s.cell->approvalLabel().textColor(), PLColorFromHex(c.colour)))
          << c.json;
      EXPECT_TRUE(sameColour(s.markColour(), PLColorFromHex(c.colour))) << c.json;
      EXPECT_TRUE(s.approvalLineShown()) << c.json;
    } else {
      EXPECT_TRUE(s.approvalLineCollapsed()) << c.json;
      EXPECT_TRUE(s.shows("变更通知"));
    }
  }
}

TEST(PLMessageCenterListCell, AReusedRowGetsItsApprovalLineBack) {
  RowScene s;
  s.fill(*os::parseJSON(R"({"msgType":"3"})"));
  ASSERT_TRUE(s.approvalLineCollapsed());
  s.cell->prepareForReuse();
  s.fill(*os::parseJSON(R"({"msgType":"1","isApprove":"1"})"));
  EXPECT_TRUE(s.approvalLineShown());
  EXPECT_TRUE(s.shows("审批通过"));
}

TEST(PLMessageCenterListCell, TheUnreadFlagIndentsTheTitle) {
  struct Case {
    const char* json;
    bool flag;
    double titleX;
  };
  for (const auto& c : {Case{R"({"msgStatus":"0"})", true, 33}, Case{R"({})", true, 33},
                        Case{R"({"msgStatus":"1"})", false, 15}}) {
    RowScene s;
    s.fill(*os::parseJSON(c.json));
    EXPECT_EQ(s.h.isVisible(&s.cell->flagImgView()), c.flag) << c.json;
    EXPECT_EQ(s.frameOf(s.cell->titleLabel()).minX(), c.titleX) << c.json;
    if (c.flag)  // the title starts clear of the mark
      EXPECT_GE(s.frameOf(s.cell->titleLabel()).minX(), s.frameOf(s.cell->flagImgView()).maxX())
          << c.json;
  }
}

TEST(PLMessageCenterListCell, ShowsTheMessagesTextsAsTheyCome) {
  for (const char* sendTime : {"2026-01-02 08:30:00", "1767314400000", "昨天"}) {
    RowScene s;
    os::Value json{{"sendTime", sendTime},
                   {"orderTitle", "3栋2单元1801 漏水"},
                   {"information", "报修单已关闭"}};
    s.fill(json);
    EXPECT_EQ(s.cell->timeLabel().text(), sendTime);
    EXPECT_TRUE(s.shows("3栋2单元1801 漏水"));
    EXPECT_TRUE(s.shows("报修单已关闭"));
  }
}

}  // namespace
