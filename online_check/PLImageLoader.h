#pragma once
// The process's one image-loader companion. The room check installs it when its view loads; it
// changes nothing in how the remote-image loader works, so it holds only its width setting.
class PLImageLoader final {
 public:
  static PLImageLoader& shared();

  double maxImageWidth() const { return maxImageWidth_; }

 private:
  PLImageLoader() = default;
  double maxImageWidth_ = 1200;
};
