#pragma once
// One contact point of the portrait as a timeline entry: a flag on a thin vertical line, the
// contact point's name, its date and who received the customer. An empty list shows "暂无触点"
// instead of the entry. Also the row of the full contact list, which writes the labels itself.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLMoreContactListModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLUserPortraitListContactTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitListContactTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::View& verLineView() const { return *verLineView_; }
  ui::ImageView& iconImgView() const { return *iconImgView_; }
  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellTimeLab() const { return *cellTimeLab_; }
  ui::Label& cellUserLab() const { return *cellUserLab_; }
  PLNoContentInfromationView& noContentView() const { return *noContentView_; }

  // Shows the entry at the index, or the placeholder when the list is empty.
  void setContacts(const std::vector<PLMoreContactListModel>& contacts, int64_t index);

  // "接待人：" and the receptionist, "接待人：无" without one.
  static std::string receptionistText(const std::string& receptionist);

 private:
  std::shared_ptr<ui::View> verLineView_;
  std::shared_ptr<ui::ImageView> iconImgView_;
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellTimeLab_;
  std::shared_ptr<ui::Label> cellUserLab_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
};
