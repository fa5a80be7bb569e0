#pragma once
// The body of the ranking board's indicator explanation: the explanation texts on a static view
// 415 points tall. Made from the interface file of its name (first object). Main thread only.
#include "platform/ui/TableViewCell.h"

class PLTargitExplainCell : public ui::TableViewCell {
 public:
  static constexpr double kContentHeight = 415;

  PLTargitExplainCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLTargitExplainCell() override;
};
