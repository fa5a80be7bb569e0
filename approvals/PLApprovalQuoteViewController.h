#pragma once
// For now the least of the settlement quote's approval screen: it keeps what its openers hand it
// and shows nothing of the quote yet. isApprove YES opens the quote for viewing; quoteViewBlock
// tells the opener whether it should leave the stack when it is shown again. Registered in the
// class registry as "PLApprovalQuoteViewController". Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/base/PLRootBackViewController.h"

class PLApprovalQuoteViewController : public PLRootBackViewController {
 public:
  using QuoteViewBlock = std::function<void(bool shouldPop)>;

  PLApprovalQuoteViewController();
  ~PLApprovalQuoteViewController() override;

  bool isApprove() const { return isApprove_; }
  void setIsApprove(bool value) { isApprove_ = value; }
  const std::optional<std::int64_t>& orderId() const { return orderId_; }
  void setOrderId(std::optional<std::int64_t> value) { orderId_ = value; }
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> value) { message_ = std::move(value); }
  const QuoteViewBlock& quoteViewBlock() const { return quoteViewBlock_; }
  void setQuoteViewBlock(QuoteViewBlock block) { quoteViewBlock_ = std::move(block); }

  void viewDidLoad() override;

 private:
  bool isApprove_ = false;
  std::optional<std::int64_t> orderId_;
  std::optional<std::string> message_;
  QuoteViewBlock quoteViewBlock_;
};
