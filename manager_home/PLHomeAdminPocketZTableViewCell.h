#pragma once
// "我的数据" on the manager home: a shadowed card with two entries side by side, the owners served
// ("服务业主", tag 1) and the projects served ("服务项目", tag 2), each a caption, a figure and a
// picture, split by a thin line. A tap anywhere on an entry's half goes to the callback with the
// entry's tag; the home fills the figures from the scope's statistics. Built in code only. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeResultCityModel.h"

class PLHomeAdminPocketZTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLHomeAdminPocketZTableViewCell";
  // The tags of the figures inside the card.
  static constexpr long kOwnersValueTag = 5;
  static constexpr long kProjectsValueTag = 6;

  PLHomeAdminPocketZTableViewCell();
  explicit PLHomeAdminPocketZTableViewCell(ui::TableViewCellStyle style,
                                           const std::string& reuseIdentifier = "");
  ~PLHomeAdminPocketZTableViewCell() override;

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::View& backgroundShadowView() const { return *backgroundShadowView_; }
  const std::function<void(int64_t)>& didSelectIndexBlock() const { return didSelectIndexBlock_; }
  void setDidSelectIndexBlock(std::function<void(int64_t)> block) {
    didSelectIndexBlock_ = std::move(block);
  }

  // The action of both entries: the sender's tag to the callback, when one is set.
  void clickServerWithItem(const ui::Control& sender);
  // The owners and projects served of the record (an absent one as ""); no record changes
  // nothing.
  void updateData(const std::shared_ptr<PLHomeResultCityModel>& model);

 private:
  void build();
  ui::Label& valueLabel(long tag) const;

  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::View> backgroundShadowView_;
  std::function<void(int64_t)> didSelectIndexBlock_;
};
