#pragma once
// All contact points of a customer with the group, in the order given: the opener sets listDatas
// and pushes the screen; it sends no request. Built in code only. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLMoreContactListModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLMoreContactViewController : public PLRootBackViewController {
 public:
  PLMoreContactViewController();
  ~PLMoreContactViewController() override;

  // Carried for the opener; the screen does not read them.
  const std::string& custIdString() const { return custIdString_; }
  void setCustIdString(std::string id) { custIdString_ = std::move(id); }
  const std::string& romIdString() const { return romIdString_; }
  void setRomIdString(std::string id) { romIdString_ = std::move(id); }
  ui::TableView& listTableView() const { return *listTableView_; }
  const std::vector<PLMoreContactListModel>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<PLMoreContactListModel> contacts) {
    listDatas_ = std::move(contacts);
  }

  void viewDidLoad() override;

 private:
  class Table;

  std::string custIdString_;
  std::string romIdString_;
  std::shared_ptr<ui::TableView> listTableView_;
  std::vector<PLMoreContactListModel> listDatas_;
  std::shared_ptr<Table> table_;
};
