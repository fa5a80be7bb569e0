#pragma once
// The bar over the material gallery: a back button at the left, the shown item's place as
// "3/8" in the middle and a delete button at the right, with no background of its own. The
// buttons only run the owner's blocks. Created in code only, with its index and count. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLGalleryHeader : public ui::View {
 public:
  // `currentIndex` counts from 1.
  PLGalleryHeader(std::int64_t currentIndex, std::int64_t count, const ui::Rect& frame);

  virtual const std::function<void()>& backPressBlock() const { return backPressBlock_; }
  virtual void setBackPressBlock(std::function<void()> block) {
    backPressBlock_ = std::move(block);
  }
  virtual const std::function<void()>& deletePressBlock() const { return deletePressBlock_; }
  virtual void setDeletePressBlock(std::function<void()> block) {
    deletePressBlock_ = std::move(block);
  }
  virtual std::int64_t count() const { return count_; }
  virtual void setCount(std::int64_t count);
  virtual std::int64_t currentIndex() const { return currentIndex_; }
  virtual void setCurrentIndex(std::int64_t index);

  const std::shared_ptr<ui::Label>& countLabel() const { return countLabel_; }
  const std::shared_ptr<ui::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<ui::Button>& deleteBtn() const { return deleteBtn_; }

  virtual void setupSubviews();
  virtual void updateCountLabel();
  virtual void backPressed();
  virtual void deletePressed();

  void layoutSubviews() override;

 private:
  std::function<void()> backPressBlock_;
  std::function<void()> deletePressBlock_;
  std::int64_t count_ = 0;
  std::int64_t currentIndex_ = 0;
  std::shared_ptr<ui::Label> countLabel_;
  std::shared_ptr<ui::Button> backBtn_;
  std::shared_ptr<ui::Button> deleteBtn_;
};
