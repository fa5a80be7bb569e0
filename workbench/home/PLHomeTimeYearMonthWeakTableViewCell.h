#pragma once
// One group of a period's indicators on the home period view: house repairs (row 0), customer
// complaints (1), instant satisfaction (2) or customer activation (3), each as a coloured marker,
// a title, a headline count with its unit and the share widgets of the row, on a white card inset
// 15 points in the cell. Built in code; reused under "weakcell", and every fill replaces the share
// widgets of the row before. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "manager_home/PLHomeOperationalIndicatorModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeProgressInformationView.h"

class PLHomeTimeYearMonthWeakTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "weakcell";

  PLHomeTimeYearMonthWeakTableViewCell();
  ~PLHomeTimeYearMonthWeakTableViewCell() override;

  // The governors of a region or city (roles AP03, AP04) see the activation row as its headline
  // alone, without the shares.
  static bool showsActivationHeadlineOnly();

  ui::View& bgView() const { return *bgView_; }
  ui::Layer& tipLayer() const { return *tipLayer_; }
  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::Label& uniteLab() const { return *uniteLab_; }
  ui::Label& totalCountNumberLab() const { return *totalCountNumberLab_; }
  // The share widgets on the card now, top to bottom.
  std::vector<PLHomeProgressInformationView*> progressViews() const;

  // Fills the cell with the row's group (0 to 3) of the period's indicators; a null record shows
  // every value as missing.
  void refreshingData(const std::shared_ptr<PLHomeOperationalIndicatorModel>& model, int64_t row);

 private:
  std::shared_ptr<PLHomeProgressInformationView> addProgressView(double y, double height);
  // One widget of a group share (left) and a second share (right) at the top of the card; the
  // rings keep their colours unless `ring` holds two or more.
  std::shared_ptr<PLHomeProgressInformationView> addShares(double height,
                                                           const std::optional<std::string>& left,
                                                           const std::optional<std::string>& right,
                                                           const std::vector<ui::Color>& ring);

  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Layer> tipLayer_;
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::Label> uniteLab_;
  std::shared_ptr<ui::Label> totalCountNumberLab_;
};
