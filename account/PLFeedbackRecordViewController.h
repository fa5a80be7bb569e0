#pragma once
// The user's earlier feedback: the first page of at most 100 records, loaded once when the screen
// is made, with an empty state when there are none and a retry on that state after a failed load.
// A row opens its detail. Made from the storyboard "Personal" with the identifier
// "PLFeedbackRecordViewController". Main thread only.
#include <memory>

#include "account/PLPersonalHandel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLFeedbackRecordViewController : public PLRootBackViewController {
 public:
  PLFeedbackRecordViewController();
  ~PLFeedbackRecordViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Loads the records, with the loading indicator.
  void configFeedbackData();
  // Shows the empty state of a user without feedback.
  void configFeedbackRecordData();

  // Built in viewDidLoad.
  ui::TableView& feedbackRecord() const { return *feedbackRecord_; }
  const std::shared_ptr<PLPersonalHandel>& persnonalHandel() const { return persnonalHandel_; }

 private:
  class Table;
  friend class Table;

  void loaded();
  void failed(const std::optional<std::string>& message);
  void openRecord(int64_t row);

  std::shared_ptr<ui::TableView> feedbackRecord_;
  std::shared_ptr<PLPersonalHandel> persnonalHandel_;
  std::shared_ptr<Table> table_;
};
