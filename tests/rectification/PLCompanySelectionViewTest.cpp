// The builder company panel: search, reset and confirm over choices kept on the items.
#include "rectification/PLCompanySelectionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

struct CompanyDelegate : PLCompanySelectionDelegate {
  std::vector<std::vector<std::string>> results;
  void plCompanySelectionConfirmButtonClickedWithResult(
      const std::vector<std::shared_ptr<PLCompanyModel>>& result) override {
    std::vector<std::string> names;
    for (const auto& c : result) names.push_back(c->builderName.value_or(""));
    results.push_back(names);
  }
};

struct CompanyScene : WidgetScene {
  std::shared_ptr<CompanyDelegate> delegate = std::make_shared<CompanyDelegate>();
  std::shared_ptr<PLCompanySelectionView> panel;

  // Names prefixed "*" come in already chosen.
  explicit CompanyScene(const std::vector<std::string>& names) {
    panel = show(PLCompanySelectionView::initWithFrame(ui::Rect(0, 0, 375, 600)));
    panel->setPlDelegate(delegate);
    PLCompanySelectionView::Companies items;
    int64_t id = 1;
    for (const auto& name : names) {
      auto c = std::make_shared<PLCompanyModel>();
      c->isSelect = name.rfind("*", 0) == 0;
      c->builderName = c->isSelect ? name.substr(1) : name;
      c->builderId = id++;
      items.push_back(c);
    }
    panel->setDataArray(items);
    h.pump();
  }
  void search(const std::string& text) {
    auto& field = panel->searchBar().textFeild();
    int typed = 0;  // characters, not bytes
    for (unsigned char c : field.text()) typed += (c & 0xC0) != 0x80;
    if (typed) h.deleteBackward(&field, typed);
    if (!text.empty()) h.type(&field, text);
    h.pressReturn(&panel->searchBar().textFeild());
    h.pump();
  }
  void tapName(const std::string& name) {
    for (size_t i = 0; i < panel->rightArray().size(); ++i)
      if (panel->rightArray()[i]->builderName == name) {
        h.tapRow(&panel->tableView(), ui::IndexPath::forRow(static_cast<int64_t>(i), 0));
        h.pump();
        return;
      }
    ADD_FAILURE() << "no row " << name;
  }
  // The rows on screen, chosen ones prefixed "*".
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (auto* cell : panel->tableView().visibleCells()) {
      auto* row = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell);
      out.push_back((row->checkMarkButton().isSelected() ? "*" : "") + row->label().text());
    }
    return out;
  }
  void confirm() {
    h.tap(&panel->confirmButton());
    h.pump();
  }
};

TEST(PLCompanySelectionView, ConfirmTakesTouchesOnlyAfterAChoiceOrAReset) {
  CompanyScene s({"甲建设", "乙建设"});
  EXPECT_FALSE(s.panel->confirmButton().isUserInteractionEnabled());
  s.tapName("甲建设");
  EXPECT_TRUE(s.panel->confirmButton().isUserInteractionEnabled());
  s.tapName("甲建设");
  EXPECT_FALSE(s.panel->confirmButton().isUserInteractionEnabled());

  // A reset lets the user confirm an empty choice on purpose.
  s.h.tap(&s.panel->cancleButton());
  s.confirm();
  EXPECT_EQ(s.delegate->results, (std::vector<std::vector<std::string>>{{}}));
}

TEST(PLCompanySelectionView, ItemsHandedInChosenShowTheirMarks) {
  CompanyScene s({"*甲建设", "乙建设"});
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"*甲建设", "乙建设"}));
  // Confirm keeps its state until the user acts on the list.
  EXPECT_FALSE(s.panel->confirmButton().isUserInteractionEnabled());
  s.tapName("乙建设");
  s.tapName("乙建设");
  s.confirm();
  EXPECT_EQ(s.delegate->results, (std::vector<std::vector<std::string>>{{"甲建设"}}));
}

TEST(PLCompanySelectionView, SearchNarrowsTheRowsAndKeepsEveryChoice) {
  CompanyScene s({"甲建设", "乙建设", "丙装饰"});
  s.tapName("甲建设");
  s.search("无此单位");
  EXPECT_TRUE(s.h.isVisible(&s.panel->noView()));
  EXPECT_TRUE(s.rows().empty());

  s.search("装饰");
  EXPECT_FALSE(s.h.isVisible(&s.panel->noView()));
  s.tapName("丙装饰");
  // The reset clears the shown rows only; the hidden choice survives it and confirm hands it on.
  s.h.tap(&s.panel->cancleButton());
  s.h.pump();
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"丙装饰"}));
  s.tapName("丙装饰");
  s.confirm();
  EXPECT_EQ(s.delegate->results, (std::vector<std::vector<std::string>>{{"甲建设", "丙装饰"}}));

  s.search("");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"*甲建设", "乙建设", "*丙装饰"}));
}

}  // namespace
