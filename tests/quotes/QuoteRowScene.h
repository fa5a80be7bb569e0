#pragma once
// A quote row on the screen, as a table would show it, with the line items built from field
// texts and the signed-in user's pricing.
#include <initializer_list>
#include <memory>
#include <utility>

#include "foundation/session/PLSingleton.h"
#include "quotes/PLSubClassifyModel.h"
#include "tests/ui/widgets/WidgetScene.h"

// Signs a user in; labourOnly sets the anjuType flag of labour-only pricing.
inline void signInQuoteUser(bool labourOnly) {
  auto user = PLUserModel::model();
  user->anjuType = labourOnly;
  PLSingleton::shareInstance().setUser(user);
}

// A line item with the named fields set to the texts.
inline std::shared_ptr<PLSubClassifyModel> lineItem(
    std::initializer_list<std::pair<const char*, const char*>> fields) {
  auto line = PLSubClassifyModel::model();
  for (const auto& [name, value] : fields) line->setValueForKey(name, value);
  return line;
}

template <typename Cell>
struct QuoteRowScene : WidgetScene {
  // The row is built after the sign-in, as the screen builds its rows after loading the user.
  explicit QuoteRowScene(bool labourOnly = false) {
    signInQuoteUser(labourOnly);
    cell = std::make_shared<Cell>();
    cell->setFrame(ui::Rect(0, 0, 375, 760));
    show(cell);
  }
  std::shared_ptr<Cell> cell;
};
