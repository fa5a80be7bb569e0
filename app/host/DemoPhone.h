#pragma once
// The host's phone hardware and photos: a back camera whose lens sees a drawn scene, and a few
// drawn photos in the album, so that a photo can be taken or chosen in every form. Without a
// camera the image picker does not offer one. Main thread.
class DemoPhone final {
 public:
  // Gives the phone a back camera, unless it has one, and `kAlbumPhotos` drawn photos in the
  // album; each is drawn when first needed.
  static void equip();
  static constexpr int kAlbumPhotos = 3;
};
