#pragma once
// The owners of the room detail, one 20-point line per owner every 26 points: the masked name in
// grey, a thin separator and the masked phone as a green button ("无" without a phone). A tap on
// a phone button hands the owner's unmasked phone to resultBlock. Each line also carries a copy
// button for the phone, kept hidden. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

class PLProprietorView : public ui::View {
 public:
  using ResultBlock = std::function<void(const std::optional<std::string>& phone)>;
  // One owner: [name, phone].
  struct Owner {
    std::optional<std::string> name;
    std::optional<std::string> phone;
  };
  static constexpr double kLineHeight = 20;
  static constexpr double kLineSpacing = 26;

  PLProprietorView();
  explicit PLProprietorView(const ui::Rect& frame);

  // Replaces the lines with one per owner, in order, and keeps the block.
  void configUIWithDataArray(const std::vector<Owner>& dataArray, ResultBlock selectPhone);
  const ResultBlock& resultBlock() const { return resultBlock_; }
  // The phone buttons, line by line.
  const std::vector<std::shared_ptr<ui::Button>>& phoneButtons() const { return phoneButtons_; }

 private:
  void phoneTapped(const ui::Button& button);

  ResultBlock resultBlock_;
  std::vector<std::shared_ptr<ui::Button>> phoneButtons_;
};
