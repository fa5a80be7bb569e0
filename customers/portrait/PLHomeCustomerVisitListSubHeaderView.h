#pragma once
// A grey one-line section title: the title strip of the tag collections and the section header
// of the customer-update rows. Its users write the title into headerLab. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

class PLHomeCustomerVisitListSubHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLHomeCustomerVisitListSubHeaderView(std::string reuseIdentifier = "");
  // The frame initialiser of the platform's views, for users that place it themselves.
  explicit PLHomeCustomerVisitListSubHeaderView(const ui::Rect& frame);

  ui::Label& headerLab() const { return *headerLab_; }

 private:
  std::shared_ptr<ui::Label> headerLab_;
};
