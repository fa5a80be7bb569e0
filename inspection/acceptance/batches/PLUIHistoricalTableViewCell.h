#pragma once
// One on-site review record of the re-check history: its result, time and engineer, the
// read-only grid of its photos and its remark, closed by a grey band. Reuse identifier
// "PLUIHistoricalTableViewCell"; its height follows the remark and the grid. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/photos/PLhandleImageView.h"

class PLUIHistoricalTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLUIHistoricalTableViewCell";

  // The result text of a check status; "" for a status without one.
  static std::string resultText(std::int64_t checkStatus);

  PLUIHistoricalTableViewCell();

  const std::shared_ptr<PLCkaOrderCheckLogModel>& model() const { return model_; }
  void setModel(const std::shared_ptr<PLCkaOrderCheckLogModel>& model);
  const std::vector<std::string>& activePaths() const { return activePaths_; }
  void setActivePaths(std::vector<std::string> paths);
  // The screen handed to the grid; the read-only grid opens nothing, so it may stay unset.
  void setVC(std::weak_ptr<ui::ViewController> vc) { VC_ = std::move(vc); }

  ui::Label& checkResultLab() const { return *checkResultLab_; }
  ui::Label& checkTimeLab() const { return *checkTimeLab_; }
  ui::Label& checkEngineerLab() const { return *checkEngineerLab_; }
  ui::Label& explainLab() const { return *explainLab_; }
  PLhandleImageView& probelmImageView() const { return *probelmImageView_; }

  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  double place(double width, bool apply);

  std::shared_ptr<PLCkaOrderCheckLogModel> model_;
  std::vector<std::string> activePaths_;
  std::weak_ptr<ui::ViewController> VC_;
  double gridHeight_ = 50;
  std::shared_ptr<ui::Label> checkResultLab_;
  std::shared_ptr<ui::Label> checkTimeLab_;
  std::shared_ptr<ui::Label> checkEngineerLab_;
  std::shared_ptr<ui::Label> explainLab_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> band_;
};
