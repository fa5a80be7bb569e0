/*
 * Pastes a text into the new-phrase box, ends editing, taps a button and checks the one text that
 * the box's block receives.
 */
#include "ui/text/PLCancelConfirmTextViewPopView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

TEST(PLCancelConfirmTextViewPopView, HandsOverTheLimitedTrimmedTextOnConfirmOnly) {
  struct Case {
    const char* button;
    std::string typed;
    std::string handed;
  };
  // Ten characters more than the box hands over: 310 go in and 300 come out.
  const std::string long310(310, 'p');
  // Cancelling calls the block as well, with an empty text, so its owner receives the same value
  // as for confirming an empty box.
  const std::vector<Case> cases = {
      {"确定", " 尽快处理\t", "尽快处理"},
      {"确定", long310, std::string(300, 'p')},
      {"确定", "", ""},
      {"取消", "不要了", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.typed.substr(0, 12));
    PopScene s;
    auto box = std::make_shared<PLCancelConfirmTextViewPopView>(ui::Rect(0, 0, 280, 190));
    box->setAddBlock([&](const std::string& text) { s.chosen.push_back(text); });
    auto presenter = s.present(box);
    EXPECT_TRUE(s.shows("新建常用语"));
    if (!c.typed.empty()) s.h.paste(&box->textView().textView(), c.typed);
    s.h.endEditing();
    s.h.tap(s.h.button(c.button));
    EXPECT_EQ(s.chosen, std::vector<std::string>{c.handed});
    s.close(*presenter);
  }
}

}  // namespace
