#pragma once
// For now a stand-in for the child screen that shows a quote's project classification: it keeps
// its rows and lists their names. The screen itself comes with the quote feature. Created with its
// plain constructor. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"
#include "quotes/PLEngineeringModel.h"

class PLApprovalClassifyViewController : public ui::ViewController {
 public:
  using Rows = std::vector<std::shared_ptr<PLEngineeringModel>>;

  const Rows& dataAry() const { return dataAry_; }
  void setDataAry(Rows rows);

  void viewDidLoad() override;

 private:
  void showRows();

  Rows dataAry_;
};
