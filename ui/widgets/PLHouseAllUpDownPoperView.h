#pragma once
// A small drop-down menu of rows (an icon and a title each) that opens at a point over a dark
// shade and reports the tapped row. A tap on the shade or on a row closes it. Make one per
// opening with popoverView. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLHouseAllUpDownPoperView : public ui::View,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  using PopIndexBlock = std::function<void(int64_t row)>;
  static constexpr double kWidth = 160;
  static constexpr double kHeight = 96;
  static constexpr double kRowHeight = 48;

  // Titles and image names, one image per title.
  static std::shared_ptr<PLHouseAllUpDownPoperView> popoverView(
      const std::vector<std::string>& contents, const std::vector<std::string>& imageArray);
  PLHouseAllUpDownPoperView(const ui::Rect& frame, const std::vector<std::string>& contents,
                            const std::vector<std::string>& imageArray);

  const std::vector<std::string>& dataSources() const { return dataSources_; }
  const std::vector<std::string>& imageArray() const { return imageArray_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> shadeView();

  // Opens the menu with its top-left corner at the point (window coordinates), over the shade.
  void showToPoint(ui::Point point, PopIndexBlock block);
  // Closes the menu.
  void tapGesture();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  void willDisplayCell(ui::TableView& tableView, ui::TableViewCell& cell,
                       const ui::IndexPath& indexPath) override;

 private:
  void configDataWithContents(const std::vector<std::string>& contents,
                              const std::vector<std::string>& imageArray);

  std::vector<std::string> dataSources_;
  std::vector<std::string> imageArray_;
  PopIndexBlock popIndexBlock_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> shadeView_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
};
