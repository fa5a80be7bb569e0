#pragma once
// The white card the quote rows draw their item on: a title with a delete button at the top
// right, then caption and value lines, separators and amount fields stacked top to bottom. Each
// add* call places its line below the previous one. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

class PLQuoteCard {
 public:
  struct Line {
    std::shared_ptr<ui::Label> caption;
    std::shared_ptr<ui::Label> value;
  };
  struct AmountField {
    std::shared_ptr<ui::Label> caption;
    std::shared_ptr<ui::TextField> field;
    // The "编辑" button, the field's always-shown right view.
    std::shared_ptr<ui::Button> edit;
  };

  // Builds the card inset in `content` with its title line.
  explicit PLQuoteCard(ui::View& content);

  ui::View& card() const { return *card_; }
  const std::shared_ptr<ui::Label>& title() const { return title_; }
  const std::shared_ptr<ui::Button>& deleteButton() const { return delete_; }

  // A caption on the left and its value from 20 points left of the card's middle.
  Line addLine(const std::string& caption, double gap = 5);
  std::shared_ptr<ui::View> addSeparator(double gap = 10);
  // A caption with a 100-point amount field (decimal keypad, placeholder "请填写") that follows the
  // amount entry rule of the quote screens; its "编辑" button starts editing it.
  AmountField addAmountField(const std::string& caption, double gap = 10);
  // A block of its own views at the given height (see setBlockHeight).
  void addBlock(const std::shared_ptr<ui::View>& block, double height);
  static void setBlockHeight(ui::View& block, double height);
  // The cards' small grey text: PingFangSC-Regular 12, #666666.
  static std::shared_ptr<ui::Label> smallLabel(const std::string& text);
  // Runs when any amount field of the card ends editing.
  void setEndEditing(std::function<void(ui::TextField&)> handler) {
    endEditing_ = std::move(handler);
  }
  // The last line ends 15 points above the card's bottom.
  void finish();

 private:
  class AmountRule;
  class CardView;

  // The view whose bottom the next line hangs from.
  std::shared_ptr<ui::View> last_;
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<ui::Button> delete_;
  std::vector<std::shared_ptr<AmountRule>> rules_;
  std::function<void(ui::TextField&)> endEditing_;
};
