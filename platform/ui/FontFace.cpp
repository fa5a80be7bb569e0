#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace ui {

namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
// Where fonts-noto-cjk puts the collections that hold the family's regular and bold faces.
constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Advances in font units; these mark what is not read yet and what the face lacks.
constexpr std::int32_t kUnread = -1;
constexpr std::int32_t kMissing = -2;
constexpr char32_t kDenseEnd = 0x10000;

[[noreturn]] void cannotMeasure(const std::string& path, const char* why) {
  std::fprintf(stderr,
               "text cannot be measured: %s %s; the font package fonts-noto-cjk provides it "
               "(scripts/setup installs it)\n",
               path.c_str(), why);
  std::abort();
}

}  // namespace

struct FontFace::Impl {
  std::mutex mutex;  // FreeType's face is not shared between threads
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double unitsPerEm = 1000;
  // The Basic Multilingual Plane is read without a lock once known; the rest behind the lock.
  std::unique_ptr<std::atomic<std::int32_t>[]> dense;
  std::unordered_map<char32_t, std::int32_t> sparse;

  std::int32_t read(char32_t c) {
    const FT_UInt index = FT_Get_Char_Index(face, c);
    FT_Fixed units = 0;
    if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) return kMissing;
    return static_cast<std::int32_t>(units);
  }
};

FontFace::FontFace(const std::string& path) : impl_(std::make_unique<Impl>()) {
  Impl& f = *impl_;
  if (FT_Init_FreeType(&f.library) != 0) cannotMeasure(path, "cannot be read (FreeType fails)");
  FT_Face probe = nullptr;
  if (FT_New_Face(f.library, path.c_str(), -1, &probe) != 0) cannotMeasure(path, "is missing");
  const FT_Long faces = probe->num_faces;
  FT_Done_Face(probe);
  for (FT_Long i = 0; i < faces && !f.face; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(f.library, path.c_str(), i, &face) != 0) continue;
    if (face->family_name && std::string(face->family_name) == kFamily &&
        FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 && FT_IS_SCALABLE(face))
      f.face = face;
    else
      FT_Done_Face(face);
  }
  if (!f.face) cannotMeasure(path, (std::string("holds no face of ") + kFamily).c_str());
  if (f.face->units_per_EM > 0) f.unitsPerEm = f.face->units_per_EM;
  f.dense.reset(new std::atomic<std::int32_t>[kDenseEnd]);
  for (char32_t c = 0; c < kDenseEnd; ++c) f.dense[c].store(kUnread, std::memory_order_relaxed);
}

FontFace::~FontFace() {
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

const FontFace& FontFace::forWeight(FontWeight weight) {
  // Kept for the whole process and never destroyed: a thread may still measure while it exits.
  if (weight >= FontWeight::Semibold) {
    static const FontFace* const bold = new FontFace(kBoldFile);
    return *bold;
  }
  static const FontFace* const regular = new FontFace(kRegularFile);
  return *regular;
}

std::optional<double> FontFace::advance(char32_t c) const {
  Impl& f = *impl_;
  std::int32_t units = kUnread;
  if (c < kDenseEnd) {
    units = f.dense[c].load(std::memory_order_acquire);
    if (units == kUnread) {
      std::lock_guard<std::mutex> lock(f.mutex);
      units = f.read(c);
      f.dense[c].store(units, std::memory_order_release);
    }
  } else {
    std::lock_guard<std::mutex> lock(f.mutex);
    auto it = f.sparse.find(c);
    units = it != f.sparse.end() ? it->second : f.sparse.emplace(c, f.read(c)).first->second;
  }
  if (units == kMissing) return std::nullopt;
  return units / f.unitsPerEm;
}

}  // namespace ui
