#pragma once
// The header of a top-10 ranking, 68 high: a grey strip along the top, an icon and the ranking's
// title. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeFormReportFlawHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLHomeFormReportFlawHeaderView(const std::string& reuseIdentifier = "");

  ui::ImageView& leftCircleView() const { return *leftCircleView_; }
  ui::Label& headerLab() const { return *headerLab_; }
  void setHeaderTitleName(const std::string& title) { headerLab_->setText(title); }

 private:
  std::shared_ptr<ui::ImageView> leftCircleView_;
  std::shared_ptr<ui::Label> headerLab_;
};
