/*
 * Decodes JPEG and PNG bytes into rows of 8-bit RGBA, encodes them again, and derives new pictures
 * by cropping, resizing, turning or retagging. An image's pixels sit in a shared block, so copies
 * that change only a tag cost no pixel memory. PNGs loaded by name are only checked at first and
 * keep their file bytes; pixels() decodes them on first use, and code here that needs pixel values
 * goes through it. Data from fromData and fromFile is decoded at once. Stored orientation is a tag
 * that the encoders, cropped() and resized() do not apply; upright() turns it into pixels.
 */
#include "platform/ui/Image.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

namespace ui {

namespace {

// Holds successful lookups only, so a name that failed is looked up again on the next call.
struct NamedCache {
  std::map<std::string, std::shared_ptr<Image>> images;
};

// mgr must stay the first member: libjpeg hands back a pointer to it, which jpegErrorExit casts to
// the whole struct to reach the jump target.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg requires that this handler does not return, and its default one ends the process.
// Jumping back to the caller's setjmp turns a fatal error into a false result instead.
void jpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(err->jump, 1);
}
// Drops warnings and trace messages. Damage that libjpeg only warns about therefore does not stop
// a decode; only errors reaching jpegErrorExit do.
void jpegSilence(j_common_ptr, int) {}

// The most pixels a picture may decode to (a 48-megapixel photo has fewer): a header may claim
// any size, and its room is taken before a byte of the picture is read.
constexpr std::uint64_t kMaxDecodedPixels = 64ull * 1024 * 1024;

// The callers' sizes are 32-bit, so the 64-bit product cannot overflow. 8192 x 8192 is exactly the
// limit and passes; 8193 x 8192 does not. At four bytes a pixel this caps a picture at 256 MiB.
bool decodableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width * height <= kMaxDecodedPixels;
}

// Decodes into `out`; false on damaged data or a picture larger than kMaxDecodedPixels. Kept
// free of C++ objects with destructors between setjmp and the library calls, as longjmp requires.
bool decodeJpeg(const os::Data& data, int& width, int& height, std::vector<std::uint8_t>& out) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegSilence;
  // Returns 0 when first called; a later library error comes back here with 1, so it has to
  // precede the calls that can fail.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  // Checked between reading the header and starting the decoder, before room for the output is
  // taken.
  if (!decodableSize(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // A libjpeg-turbo format that writes opaque alpha with each pixel. It must follow
  // jpeg_read_header, which sets the default output format, and precede jpeg_start_decompress,
  // which fixes it.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  out.resize(static_cast<size_t>(width) * height * 4);
  // jpeg_read_scanlines advances output_scanline itself, which both ends the loop and picks the
  // next row's place.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.data() + static_cast<size_t>(info.output_scanline) * width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality, os::Data& out) {
  jpeg_compress_struct info;
  JpegError err;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegSilence;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&info);
  // The library allocates and grows the buffer. The pointer and size are final only after
  // jpeg_finish_compress, and freeing the buffer is left to this function.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
  // jpeg_set_quality comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + static_cast<size_t>(info.next_scanline) * width * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  out.assign(buffer, buffer + size);
  std::free(buffer);
  return true;
}

// Sets width and height only on success, but may already have resized `out` when it fails. Colour
// is not premultiplied by alpha.
bool decodePng(const os::Data& data, int& width, int& height, std::vector<std::uint8_t>& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  if (!decodableSize(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // Has to be set before PNG_IMAGE_SIZE, which works out the bytes per pixel from it.
  image.format = PNG_FORMAT_RGBA;
  out.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

// PNG stores its numbers high byte first: 00 00 00 0D gives 13.
std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// The size a PNG's header gives, when the chunks the decoder reads (those up to the end of the
// image data) are whole and the critical ones check out against their CRCs, as the decoder
// requires: a file cut short or altered there fails here, as its decoding would, without
// decoding it.
bool checkPng(const os::Data& data, int& width, int& height) {
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return false;
  size_t at = 8;
  bool header = false, image = false;
  // A chunk takes 12 bytes besides its data: length, type and CRC, four each. `at` never passes
  // the end, so the subtraction cannot wrap. An IHDR at 8 with 13 data bytes moves it to 33.
  while (data.size() - at >= 12) {
    const std::uint32_t length = bigEndian32(data.data() + at);
    const std::uint8_t* type = data.data() + at + 4;
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (image && name != "IDAT") break;  // past the image data, which the decoder reads no further
    // Compared by subtraction because adding a huge claimed length to `at` could overflow where
    // size_t is 32 bits.
    if (length > data.size() - at - 12) return false;
    // The case of the type's first letter tells: the 'I' of IDAT (0x49) has bit 0x20 clear and is
    // critical, the 't' of tEXt (0x74) has it set.
    const bool critical = (type[0] & 0x20) == 0;
    // The CRC covers the type and the data but not the length field, hence length + 4 bytes
    // starting at the type.
    if (critical && crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4)) !=
                        bigEndian32(type + 4 + length))
      return false;
    if (!header && (name != "IHDR" || length != 13)) return false;
    header = true;
    image = image || name == "IDAT";
    at += 12 + length;
  }
  if (!image) return false;
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  // Reads the header without decompressing the image data.
  if (!png_image_begin_read_from_memory(&info, data.data(), data.size())) return false;
  width = static_cast<int>(info.width);
  height = static_cast<int>(info.height);
  png_image_free(&info);
  return decodableSize(info.width, info.height);
}

double scaleOfFileName(const std::string& path) {
  if (path.find("@3x.") != std::string::npos) return 3;
  if (path.find("@2x.") != std::string::npos) return 2;
  return 1;
}

}  // namespace

// Shared by an image and its copies, so a decode through one of them serves all. rgba stays empty
// until then when `file` is set; without a file it holds the pixels from the start.
struct Image::Pixels {
  std::vector<std::uint8_t> rgba;
  // A resource's file, decoded into rgba once, on first use.
  std::shared_ptr<const os::Data> file;
  // Makes threads that ask for the pixels at the same time wait for a single decode.
  std::once_flag decoded;
};

// Negative sizes become 0 and a scale that is not positive becomes 1.
Image::Image(int pixelWidth, int pixelHeight, double scale, std::vector<std::uint8_t> rgba)
    : pixelWidth_(std::max(pixelWidth, 0)),
      pixelHeight_(std::max(pixelHeight, 0)),
      scale_(scale > 0 ? scale : 1),
      pixels_(std::make_shared<Pixels>()) {
  pixels_->rgba = std::move(rgba);
  // Keeps the rule that the buffer is exactly width x height x 4 bytes, which the indexing
  // elsewhere relies on. Short input is padded with transparent pixels and long input is cut.
  pixels_->rgba.resize(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4);
}

// The reference points into the shared block and is valid only while some image still holds it.
// The first call on a named PNG pays for the decode.
const std::vector<std::uint8_t>& Image::pixels() const {
  Pixels& p = *pixels_;
  if (p.file)
    std::call_once(p.decoded, [&] {
      int w = 0, h = 0;
      // The file's chunks were checked when it was loaded; should its compressed data still
      // fail, the picture stays transparent at its size.
      if (!decodePng(*p.file, w, h, p.rgba) || w != pixelWidth_ || h != pixelHeight_)
        p.rgba.clear();
      p.rgba.resize(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4);
    });
  return p.rgba;
}

// Null unless the pixels come from a PNG loaded by name. Copies that share the block return the
// same bytes, whatever their own tags say.
const os::Data* Image::fileData() const {
  return pixels_->file.get();
}

// Later calls return the same object, not a copy. A PNG that fails its check gives null without
// trying another decoder.
std::shared_ptr<Image> Image::named(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& cache = os::Singleton<NamedCache>::get().images;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto path = os::Bundle::main().imagePath(name);
  if (!path) return nullptr;
  std::shared_ptr<Image> image;
  if (auto bytes = os::fs::readFile(*path);
      bytes && bytes->size() >= 8 &&
      png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes->data()), 0, 8) == 0) {
    auto file = std::make_shared<const os::Data>(bytes->begin(), bytes->end());
    int w = 0, h = 0;
    if (!checkPng(*file, w, h)) return nullptr;
    // Built as 0 x 0 so that the constructor takes no pixel room; the real size and the file are
    // filled in below, before anyone else can see the image.
    image = std::make_shared<Image>(0, 0, scaleOfFileName(*path), std::vector<std::uint8_t>{});
    image->pixelWidth_ = w;
    image->pixelHeight_ = h;
    image->pixels_->file = std::move(file);
  } else {
    // Anything without a PNG signature, such as a JPEG, is decoded here and now.
    image =
        bytes ? fromData(os::Data(bytes->begin(), bytes->end()), scaleOfFileName(*path)) : nullptr;
  }
  if (!image) return nullptr;
  image->name_ = name;
  cache[name] = image;
  return image;
}

// The leading bytes choose the decoder, so a wrong file extension does no harm.
std::shared_ptr<Image> Image::fromData(const os::Data& data, double scale) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    if (!decodeJpeg(data, w, h, px)) return nullptr;
  } else if (data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0) {
    if (!decodePng(data, w, h, px)) return nullptr;
  } else {
    return nullptr;
  }
  if (w <= 0 || h <= 0) return nullptr;
  return std::make_shared<Image>(w, h, scale, std::move(px));
}

// Takes the scale from the caller, ignoring any marker in the file name, and reads the file again
// on each call.
std::shared_ptr<Image> Image::fromFile(const std::string& path, double scale) {
  auto bytes = os::fs::readFile(path);
  if (!bytes) return nullptr;
  return fromData(os::Data(bytes->begin(), bytes->end()), scale);
}

std::shared_ptr<Image> Image::filled(Color color, Size size, double scale) {
  if (scale <= 0) scale = 1;
  // Rounds up, but forgives floating-point noise: 30.0000000001 gives 30 pixels, while 30.3 gives
  // 31.
  int w = static_cast<int>(std::ceil(size.width * scale - 1e-9));
  int h = static_cast<int>(std::ceil(size.height * scale - 1e-9));
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = color.red8();
    px[i + 1] = color.green8();
    px[i + 2] = color.blue8();
    px[i + 3] = color.alpha8();
  }
  return std::make_shared<Image>(w, h, scale, std::move(px));
}

// Coordinates are pixels, not points; outside the picture the result is a default Color.
Color Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return Color();
  const std::uint8_t* p = pixels().data() + (static_cast<size_t>(y) * pixelWidth_ + x) * 4;
  return Color::rgba255(p[0], p[1], p[2], p[3] / 255.0);
}

// Returns empty data for an empty picture or a failed encode.
os::Data Image::jpegData(double quality) const {
  if (pixelWidth_ == 0 || pixelHeight_ == 0) return {};
  std::vector<std::uint8_t> rgb(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 3);
  const auto& rgba = pixels();
  for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
    // JPEG has no alpha, so pixels are blended onto black: a red of 200 at alpha 128 becomes 200 *
    // 128 / 255 = 100.
    unsigned a = rgba[i + 3];
    rgb[j] = static_cast<std::uint8_t>(rgba[i] * a / 255);
    rgb[j + 1] = static_cast<std::uint8_t>(rgba[i + 1] * a / 255);
    rgb[j + 2] = static_cast<std::uint8_t>(rgba[i + 2] * a / 255);
  }
  // Maps 0...1 to libjpeg's 1...100: 0.85 gives 85, and 0 is raised to 1.
  int q = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
  os::Data out;
  if (!encodeJpeg(rgb, pixelWidth_, pixelHeight_, std::max(q, 1), out)) return {};
  return out;
}

os::Data Image::pngData(bool fast) const {
  if (pixelWidth_ == 0 || pixelHeight_ == 0) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixelWidth_);
  image.height = static_cast<png_uint_32>(pixelHeight_);
  image.format = PNG_FORMAT_RGBA;
  if (fast) image.flags = PNG_IMAGE_FLAG_FAST;
  // One pass into room for the largest PNG these pixels can make: asking for the size first
  // would compress the whole picture twice. The room is left unfilled (only what the encoder
  // writes is touched, and then copied): clearing it cost more than the encoding.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::unique_ptr<std::uint8_t[]> room(new std::uint8_t[size]);
  // `size` goes in as the room available and comes out as the bytes written, so only those are
  // copied.
  if (!png_image_write_to_memory(&image, room.get(), &size, 0, pixels().data(), 0, nullptr))
    return {};
  return os::Data(room.get(), room.get() + size);
}

// Copying the image shares its pixel block, so nothing is decoded or duplicated here.
std::shared_ptr<Image> Image::withRenderingMode(ImageRenderingMode mode) const {
  auto copy = std::make_shared<Image>(*this);
  copy->renderingMode_ = mode;
  return copy;
}

// Only records the caps and the mode; the pixels stay as they are.
std::shared_ptr<Image> Image::resizable(EdgeInsets capInsets, ImageResizingMode mode) const {
  auto copy = std::make_shared<Image>(*this);
  copy->capInsets_ = capInsets;
  copy->resizingMode_ = mode;
  return copy;
}

// The rectangle is in pixels and is cut to the picture: 20 x 20 at (90, 90) of a 100 x 100 image
// gives 10 x 10, and no overlap gives null. The result keeps the scale but not the name,
// orientation, caps or rendering mode.
std::shared_ptr<Image> Image::cropped(const Rect& pixelRect) const {
  Rect r = pixelRect.integral().intersection(Rect(0, 0, pixelWidth_, pixelHeight_));
  if (r.isEmpty()) return nullptr;
  int x0 = static_cast<int>(r.minX()), y0 = static_cast<int>(r.minY());
  int w = static_cast<int>(r.width()), h = static_cast<int>(r.height());
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  const auto& rgba = pixels();
  for (int y = 0; y < h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * w * 4,
                rgba.data() + (static_cast<size_t>(y0 + y) * pixelWidth_ + x0) * 4,
                static_cast<size_t>(w) * 4);
  return std::make_shared<Image>(w, h, scale_, std::move(px));
}

// Takes the nearest source pixel without blending. An empty source gives a transparent picture of
// the requested size.
std::shared_ptr<Image> Image::resized(Size size, double scale) const {
  if (scale <= 0) scale = 1;
  int w = std::max(0, static_cast<int>(std::lround(size.width * scale)));
  int h = std::max(0, static_cast<int>(std::lround(size.height * scale)));
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  const auto& rgba = pixels();
  for (int y = 0; y < h && pixelHeight_ > 0; ++y) {
    int sy = std::min(pixelHeight_ - 1, static_cast<int>((y + 0.5) * pixelHeight_ / h));
    for (int x = 0; x < w && pixelWidth_ > 0; ++x) {
      // Samples at the target pixel's centre: shrinking 4 columns to 2 reads columns 1 and 3. The
      // min keeps rounding from stepping past the last column.
      int sx = std::min(pixelWidth_ - 1, static_cast<int>((x + 0.5) * pixelWidth_ / w));
      std::memcpy(px.data() + (static_cast<size_t>(y) * w + x) * 4,
                  rgba.data() + (static_cast<size_t>(sy) * pixelWidth_ + sx) * 4, 4);
    }
  }
  return std::make_shared<Image>(w, h, scale, std::move(px));
}

std::shared_ptr<Image> Image::withOrientation(ImageOrientation orientation) const {
  auto copy = std::make_shared<Image>(*this);
  copy->orientation_ = orientation;
  return copy;
}

// The result has the same pixel size and is tagged Up, so calling it again changes nothing.
std::shared_ptr<Image> Image::upright() const {
  auto copy = std::make_shared<Image>(*this);
  copy->orientation_ = ImageOrientation::Up;
  if (orientation_ == ImageOrientation::Up) return copy;
  const size_t w = static_cast<size_t>(pixelWidth_), h = static_cast<size_t>(pixelHeight_);
  const auto& rgba = pixels();
  std::vector<std::uint8_t> turned(rgba.size());
  for (size_t y = 0; y < h; ++y)
    for (size_t x = 0; x < w; ++x) {
      // Columns are mirrored for every orientation but Up, and Down flips the rows too, making a
      // half turn. In a 3 x 2 picture, (0, 0) comes from (2, 1) for Down and from (2, 0)
      // otherwise.
      const size_t sx = w - 1 - x;
      const size_t sy = orientation_ == ImageOrientation::Down ? h - 1 - y : y;
      std::memcpy(turned.data() + (y * w + x) * 4, rgba.data() + (sy * w + sx) * 4, 4);
    }
  // Its own pixels: the copy shared this image's until now.
  copy->pixels_ = std::make_shared<Pixels>();
  // The new block has no file, so pixels() returns these bytes directly and fileData() is null.
  copy->pixels_->rgba = std::move(turned);
  return copy;
}

}  // namespace ui
