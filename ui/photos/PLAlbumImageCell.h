#pragma once
// A row of the album list: the album's poster, its name and its number of photos. Made from the
// interface file of its name. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLAlbumImageCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLAlbumImageCell";
  static constexpr double kPosterSide = 56;

  PLAlbumImageCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLAlbumImageCell() override;

  ui::ImageView& imgView() const { return *imgView_; }
  ui::Label& albumNameLb() const { return *albumNameLb_; }
  ui::Label& numLabel() const { return *numLabel_; }

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> albumNameLb_;
  std::shared_ptr<ui::Label> numLabel_;
};
