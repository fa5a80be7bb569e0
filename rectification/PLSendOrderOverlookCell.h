#pragma once
// A numbered problem row of the dispatch-list preview and of a recheck list drawn as an image,
// from the interface file of its name (reuse identifier: the class name). It only carries its
// labels; the owner fills them. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLSendOrderOverlookCell : public ui::TableViewCell {
 public:
  PLSendOrderOverlookCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLSendOrderOverlookCell() override;

  ui::Label& numLabel() const { return *numLabel_; }
  ui::Label& problemLabel() const { return *problemLabel_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }

 private:
  std::shared_ptr<ui::Label> numLabel_;
  std::shared_ptr<ui::Label> problemLabel_;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
};
