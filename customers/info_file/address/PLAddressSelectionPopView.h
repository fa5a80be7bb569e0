#pragma once
// The address chooser: a white sheet over a dimmed window in which the user picks an address as a
// path of levels, either [head "海外国家/地区", country] or [head "中国大陆", province, city,
// district]. Its owner hands it the four area tables (never changed here) and the path chosen
// before; the chooser lists one level at a time, shows the path above the list (a tap on an entry
// goes back to that level) and hands a finished path to the result block just before it fades out.
// "取消" leaves without a result. Heads and placeholders of a path are new records carrying only a
// name; its other entries are the tables' own records. Codes match when both are absent or both
// are the same text. Cannot come from an interface file. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/address/PLSourceType.h"
#include "customers/info_file/records/PLAddressModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/widgets/PLMenuView.h"

// The names of a path's head: abroad, or inside the country.
inline constexpr const char* PLAddressSelectionAbroadName = "海外国家/地区";
inline constexpr const char* PLAddressSelectionDefaultCountryName = "中国大陆";

class PLAddressSelectionPopView final : public ui::View,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Addresses = std::vector<std::shared_ptr<PLAddressModel>>;
  using ResultBlock = std::function<void(const Addresses& path)>;

  static constexpr double kResultRowHeight = 38;
  static constexpr double kResultEntryHeight = 42;
  static constexpr double kChoiceRowHeight = 48;
  static constexpr double kSectionHeaderHeight = 32;

  // The frame is replaced by the window's safe area on show().
  static std::shared_ptr<PLAddressSelectionPopView> initWithFrame(const ui::Rect& frame = {});
  PLAddressSelectionPopView();

  // The tables are shared with their owner (a null table is an empty one); the forms taking
  // records make a table of their own from them.
  const Addresses& abroadArray() const { return *abroadArray_; }
  void setAbroadArray(PLAddressTable table) { abroadArray_ = orEmpty(std::move(table)); }
  void setAbroadArray(Addresses list) { abroadArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& provincesArray() const { return *provincesArray_; }
  void setProvincesArray(PLAddressTable table) { provincesArray_ = orEmpty(std::move(table)); }
  void setProvincesArray(Addresses list) { provincesArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& citiesArray() const { return *citiesArray_; }
  void setCitiesArray(PLAddressTable table) { citiesArray_ = orEmpty(std::move(table)); }
  void setCitiesArray(Addresses list) { citiesArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& areasArray() const { return *areasArray_; }
  void setAreasArray(PLAddressTable table) { areasArray_ = orEmpty(std::move(table)); }
  void setAreasArray(Addresses list) { areasArray_ = PLShareAddressTable(std::move(list)); }
  const Addresses& currentArray() const { return currentArray_; }
  // The path. Setting it takes the level from the path (4 entries: districts, 3: cities, other
  // counts: provinces, a head of another name: abroad; an empty path keeps the level) and shows
  // that level's list.
  const Addresses& resultArray() const { return resultArray_; }
  void setResultArray(Addresses path);
  const ResultBlock& resultBlock() const { return resultBlock_; }
  void setResultBlock(ResultBlock block) { resultBlock_ = std::move(block); }
  PLSourceType type() const { return type_; }
  // Its raw value is the index of the path row drawn in green (none for 0).
  PLSourceType resultType() const { return resultType_; }
  double topMargin() const { return topMargin_; }

  // On the key window, within its safe area, fading the dimming in over 0.2 s.
  void show();
  // Fades out over 0.2 s, then leaves the window; the block is not called.
  void hiddenAndRemove();
  // Lists the entries of the current level: the countries, the provinces, or the cities or
  // districts of the path's province or city.
  void reloadCurrentArray();
  // Scrolls the current choice of the level to the top of the list.
  void scrollToSelectedRow();
  // Shows the path list while there is a path, 42 points an entry (40 when hidden).
  void updateResultListHeight();

  ui::View& bgColorView() const { return *bgColorView_; }
  ui::View& bgView() const { return *bgView_; }
  PLMenuView& isChinaView() const { return *isChinaView_; }
  ui::TableView& resultlistView() const { return *resultlistView_; }
  ui::TableView& dataListView() const { return *dataListView_; }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

  void layoutSubviews() override;

 private:
  void setupSubviews();
  void layoutSheet();
  void syncTabsWithType();
  void tabTapped(int64_t tag);
  void choiceTapped(size_t row);
  void resultTapped(size_t row);
  void finishWith(Addresses path);
  // The code of the path's entry at the index; absent past the end.
  std::optional<std::string> pathCodeAt(size_t index) const;
  bool isTicked(const PLAddressModel& entry) const;
  static PLAddressTable orEmpty(PLAddressTable table) {
    return table ? std::move(table) : PLShareAddressTable({});
  }

  PLAddressTable abroadArray_ = PLShareAddressTable({});
  PLAddressTable provincesArray_ = PLShareAddressTable({});
  PLAddressTable citiesArray_ = PLShareAddressTable({});
  PLAddressTable areasArray_ = PLShareAddressTable({});
  Addresses currentArray_;
  Addresses resultArray_;
  PLSourceType type_ = PLSourceTypeProvince;
  PLSourceType resultType_ = PLSourceTypeAbord;
  ResultBlock resultBlock_;
  double topMargin_ = 54.0;
  double resultListHeight_ = 40;

  std::shared_ptr<ui::View> bgColorView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> cancelButton_;
  std::shared_ptr<ui::View> topSeparator_;
  std::shared_ptr<PLMenuView> isChinaView_;
  std::shared_ptr<ui::TableView> resultlistView_;
  std::shared_ptr<ui::View> bottomSeparator_;
  std::shared_ptr<ui::TableView> dataListView_;
};
