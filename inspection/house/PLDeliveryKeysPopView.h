#pragma once
// The bottom sheet that chooses how many keys were kept ("无" to "十把", tags 10 to 20) over a
// dimmed layer; a tap on the layer closes it without a choice. A new sheet is made for every
// opening; the caller keeps the last choice. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

class PLDeliveryKeysPopView : public ui::View {
 public:
  using Result = std::function<void(const std::string& title, std::int64_t tag)>;
  static const std::vector<std::string>& options();

  PLDeliveryKeysPopView(const ui::Rect& frame, Result result);

  // Ignored without a view.
  void showInView(ui::View* view, std::int64_t lastIndex);
  void disMissView();
  void btnClick(ui::Button& button);

  const std::shared_ptr<ui::View>& contentView();
  const std::vector<std::shared_ptr<ui::Button>>& btnArray() const { return btnArray_; }
  std::int64_t lastIndex() const { return lastIndex_; }

 private:
  static void drawSelected(ui::Button& button, bool selected);

  std::shared_ptr<ui::View> contentView_;
  std::vector<std::shared_ptr<ui::Button>> btnArray_;
  std::int64_t lastIndex_ = 0;
  Result result_;
};
