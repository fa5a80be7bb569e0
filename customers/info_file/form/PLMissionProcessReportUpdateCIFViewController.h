#pragma once
// For now a stand-in for the customer information form: it takes the owners it edits and its
// openers' settings and keeps the form's way back. Leaving without submitting pops only the form
// when `isPopLast` is set, else back to the screen two below it. A successful submit runs
// `updateStatusResult` and pops only the form, or without that callback pops back two screens.
// Shows personal data, so it answers screenshots. Created with its plain constructor and
// registered under its class name. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLScreenshotBlockViewController.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLMissionProcessReportUpdateCIFViewController : public PLScreenshotBlockViewController {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;

  const Owners& customers() const { return customers_; }
  void setCustomers(Owners owners) { customers_ = std::move(owners); }
  const std::string& submitButtonTitle() const { return submitButtonTitle_; }
  void setSubmitButtonTitle(std::string title) { submitButtonTitle_ = std::move(title); }
  const std::optional<std::string>& visitId() const { return visitId_; }
  void setVisitId(std::optional<std::string> id) { visitId_ = std::move(id); }
  bool isPopLast() const { return isPopLast_; }
  void setIsPopLast(bool popLast) { isPopLast_ = popLast; }
  const std::function<void()>& updateStatusResult() const { return updateStatusResult_; }
  void setUpdateStatusResult(std::function<void()> callback) {
    updateStatusResult_ = std::move(callback);
  }

  void viewDidLoad() override;
  // Leaving without submitting.
  void popWhereFrom() override;
  // What the form does once the server accepted its submit.
  void submitSucceeded();

 private:
  // Pops back to the screen two below the form (only the form when there is none).
  void popTwo();

  Owners customers_;
  std::string submitButtonTitle_;
  std::optional<std::string> visitId_;
  bool isPopLast_ = false;
  std::function<void()> updateStatusResult_;
};
