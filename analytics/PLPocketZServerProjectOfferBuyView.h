#pragma once
// The card of one room status of the served-project overview: a white shadowed face (inset 15 at
// the sides, 17 above and 37 below) holding nine rows, one per property type ("住宅" … "商业"),
// each with its icon, its name and "rooms of this type/rooms in the status". A record without rooms
// in the status (`roomStatusNum` absent or 0) shows, instead of the rows and the shadow, the 200 x
// 150 placeholder "还没有相应类型的房间" centred on the card. A card never given a record shows its
// nine rows at "0/0".
//
// Built in code only: it is not registered for creation from an archive. Made with
// std::make_shared (its table's data source is the card). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePockertZServerProjectModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLPocketZServerProjectOfferBuyView final : public ui::View,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  explicit PLPocketZServerProjectOfferBuyView(const ui::Rect& frame = ui::Rect());
  ~PLPocketZServerProjectOfferBuyView() override;

  ui::View& backgroundView() const { return *backgroundView_; }
  ui::TableView& itemTableView() const { return *itemTableView_; }
  // Each row's image name ("img") and property type ("name"), in row order.
  const std::vector<std::map<std::string, std::string>>& cellRightArray() const {
    return cellRightArray_;
  }
  const std::shared_ptr<PLHomePockertZServerProjectModel>& itemsData() const { return itemsData_; }
  // Shows the record at once; null shows an empty record.
  void setItemsData(std::shared_ptr<PLHomePockertZServerProjectModel> record);
  // Made on first use.
  PLNoContentInfromationView& noContentView();
  // Whether the placeholder was made and is on the card.
  bool showsNoContentView() const;

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  // The table's data source and delegate need the card's own shared pointer.
  void adoptTable();

  std::shared_ptr<ui::View> backgroundView_;
  std::shared_ptr<ui::TableView> itemTableView_;
  std::vector<std::map<std::string, std::string>> cellRightArray_;
  std::shared_ptr<PLHomePockertZServerProjectModel> itemsData_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  bool tableAdopted_ = false;
};
