#pragma once
// The pop-up of a room's public-account QR codes: one code centred, or two above one another
// (two picked at random when there are more), each a 166-point picture with its account's name
// below in white on a clear background. A code whose content has 5 characters or fewer shows the
// placeholder picture. A tap anywhere calls selectBlock with -1. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLPropertyCodeView : public ui::View {
 public:
  using SelectBlock = std::function<void(std::int64_t index)>;
  static constexpr double kPictureSide = 166;

  // `contents`: an array of entries, each a dictionary with "url", the content to encode, and
  // "title", the name shown under it.
  static std::shared_ptr<PLPropertyCodeView> make(const ui::Rect& frame, os::Value contents,
                                                  SelectBlock selectBlock);
  PLPropertyCodeView(const ui::Rect& frame, os::Value contents, SelectBlock selectBlock);

  const os::Value& contentArray() const { return contentArray_; }
  const SelectBlock& selectBlock() const { return selectBlock_; }
  // The entries shown, in the order shown.
  const std::vector<os::Value>& shownEntries() const { return shown_; }
  const std::vector<std::shared_ptr<ui::ImageView>>& pictures() const { return pictures_; }
  const std::vector<std::shared_ptr<ui::Label>>& names() const { return names_; }

 private:
  void setupUI();
  void addEntry(const os::Value& entry, double pictureY);

  os::Value contentArray_;
  SelectBlock selectBlock_;
  std::vector<os::Value> shown_;
  std::vector<std::shared_ptr<ui::ImageView>> pictures_;
  std::vector<std::shared_ptr<ui::Label>> names_;
};
