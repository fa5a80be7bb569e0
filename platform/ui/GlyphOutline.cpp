/*
 * Turns a character into a vector outline measured in ems. A request takes the lock on one shared
 * set of faces, opens the regular and bold font files if that has not been tried since the last
 * change of file, and then answers from a cache or reads the glyph through FreeType. A failed
 * opening is remembered as well, so later requests return nullptr without trying or logging again
 * until setTextFontFile unloads everything.
 */
#include "platform/ui/GlyphOutline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/os/Log.h"

namespace ui {

namespace {

// The family the host installs (fonts-noto-cjk): Latin, digits, CJK and their punctuation.
constexpr const char* kFamily = "Noto Sans CJK SC";

struct FontFile {
  std::string path;
  int index = 0;
  bool embolden = false;  // no bold file: the regular one is made bold
};

struct Faces {
  std::mutex mutex;
  std::string fileOverride;
  bool loaded = false;  // looked for since the last change of file
  FT_Library library = nullptr;
  FT_Face face[2] = {nullptr, nullptr};  // regular, bold
  bool embolden[2] = {false, false};
  // A null entry records that reading the character gave nothing, so the attempt is not repeated.
  // Callers share ownership, so an outline already handed out outlives the clearing of this map.
  std::map<std::pair<char32_t, bool>, std::shared_ptr<const GlyphOutline>> outlines;

  // The caller holds the mutex. The faces go before the library, because FT_Done_FreeType also
  // destroys the faces still attached to it and a later FT_Done_Face would then work on freed
  // memory.
  void unload() {
    for (auto& f : face) {
      if (f) FT_Done_Face(f);
      f = nullptr;
    }
    if (library) FT_Done_FreeType(library);
    library = nullptr;
    outlines.clear();
    loaded = false;
  }
};

// Kept for the whole process and never destroyed: a thread may still draw while the process
// exits. Everything it holds stays reachable from here.
Faces& faces() {
  static Faces* const shared = new Faces;
  return *shared;
}

// A match can carry several family names, so they are tried in turn until one has the prefix.
// Comparing the prefix alone also accepts sibling families, such as one named Noto Sans CJK JP.
bool isFamily(FcPattern* match) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (std::string(reinterpret_cast<const char*>(family)).rfind("Noto Sans CJK", 0) == 0)
      return true;
  return false;
}

// fontconfig's file for the family at that weight; nullopt when the family is not installed
// (fontconfig would offer some other font).
std::optional<FontFile> findFontFile(FcConfig* config, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Both substitutions must come before the match: they apply the configuration's rules and fill
  // in the properties left unset, which FcFontMatch expects.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  if (isFamily(match) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found.emplace();
    // The string belongs to the match pattern, so it is copied before the pattern is destroyed.
    found->path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
    FcBool embolden = FcFalse;
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    found->embolden = embolden == FcTrue;
  }
  FcPatternDestroy(match);
  return found;
}

// Opens both faces; on failure the reason, for the log.
std::optional<std::string> load(Faces& f) {
  // Set before anything can fail, so that a failed attempt is not repeated for every character.
  f.loaded = true;
  FontFile files[2];
  if (!f.fileOverride.empty()) {
    // One file serves both weights, so the bold face is the same outlines widened by read().
    files[0].path = files[1].path = f.fileOverride;
    files[1].embolden = true;
  } else {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "fontconfig could not be read";
    auto regular = findFontFile(config, false);
    auto bold = findFontFile(config, true);
    FcConfigDestroy(config);
    if (!regular) return std::string("fontconfig knows no ") + kFamily;
    files[0] = *regular;
    files[1] = bold ? *bold : FontFile{regular->path, regular->index, true};
  }
  if (FT_Init_FreeType(&f.library) != 0) {
    f.library = nullptr;
    return "FreeType could not start";
  }
  for (int i = 0; i < 2; ++i) {
    if (FT_New_Face(f.library, files[i].path.c_str(), files[i].index, &f.face[i]) != 0 ||
        FT_Select_Charmap(f.face[i], FT_ENCODING_UNICODE) != 0 || !FT_IS_SCALABLE(f.face[i])) {
      std::string path = files[i].path;
      f.unload();
      // unload() has just cleared the flag; setting it again keeps the failure from being retried.
      f.loaded = true;
      return path + " is missing or no scalable Unicode font";
    }
    f.embolden[i] = files[i].embolden;
  }
  return std::nullopt;
}

struct Decomposer {
  BezierPath path;
  double unit;  // ems per font unit
  bool open = false;
  // Font units have y up and the path has y down, hence the sign: with 1000 units per em, (500,
  // 700) becomes (0.5, -0.7).
  Point at(const FT_Vector* v) const { return {v->x * unit, -v->y * unit}; }
};

int moveTo(const FT_Vector* to, void* user) {
  auto& d = *static_cast<Decomposer*>(user);
  // FreeType reports the start of a contour but not its end, so the previous one is closed here
  // and the last one by read().
  if (d.open) d.path.close();
  d.path.moveTo(d.at(to));
  d.open = true;
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  auto& d = *static_cast<Decomposer*>(user);
  d.path.lineTo(d.at(to));
  return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& d = *static_cast<Decomposer*>(user);
  d.path.quadCurveTo(d.at(to), d.at(control));
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto& d = *static_cast<Decomposer*>(user);
  d.path.curveTo(d.at(to), d.at(c1), d.at(c2));
  return 0;
}

// Reads one glyph's outline in font units, unhinted, scaled to ems; nullptr when the face has no
// glyph for the character.
std::shared_ptr<const GlyphOutline> read(FT_Face face, bool embolden, char32_t c) {
  const FT_UInt index = FT_Get_Char_Index(face, c);
  if (index == 0) return nullptr;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return nullptr;
  FT_Outline& outline = face->glyph->outline;
  const double upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
  FT_Pos extra = 0;
  if (embolden) {
    // With 1000 units per em this is 41 units, the fraction dropped. The outline is widened
    // horizontally only, and the advance below grows by the same amount.
    extra = static_cast<FT_Pos>(upem / 24);
    FT_Outline_EmboldenXY(&outline, extra, 0);
  }
  Decomposer d;
  d.unit = 1 / upem;
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  if (FT_Outline_Decompose(&outline, &funcs, &d) != 0) return nullptr;
  if (d.open) d.path.close();
  auto glyph = std::make_shared<GlyphOutline>();
  glyph->advance = (face->glyph->metrics.horiAdvance + extra) / upem;
  if (outline.n_points > 0) {
    FT_BBox box;
    // The control box takes in off-curve control points too, so it may be wider than the ink but
    // not narrower. It is taken after the emboldening and so includes it.
    FT_Outline_Get_CBox(&outline, &box);
    glyph->inkMinX = box.xMin / upem;
    glyph->inkMaxX = box.xMax / upem;
  }
  glyph->path = std::move(d.path);
  glyph->path.usesEvenOddFillRule = (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  return glyph;
}

}  // namespace

std::shared_ptr<const GlyphOutline> glyphOutline(char32_t c, bool bold) {
  Faces& f = faces();
  std::optional<std::string> failure;
  {
    std::lock_guard<std::mutex> lock(f.mutex);
    if (!f.loaded) failure = load(f);
    if (!failure) {
      const int w = bold ? 1 : 0;
      if (!f.face[w]) return nullptr;
      auto key = std::make_pair(c, bold);
      auto it = f.outlines.find(key);
      if (it != f.outlines.end()) return it->second;
      auto glyph = read(f.face[w], f.embolden[w], c);
      f.outlines.emplace(key, glyph);
      return glyph;
    }
  }
  // Reached only by the call whose load failed, and after the lock has been released, so logging
  // does not hold up lookups on other threads.
  os::logWarning("text is drawn as blocks: %@", *failure);
  return nullptr;
}

void setTextFontFile(const std::string& path) {
  Faces& f = faces();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.unload();
  f.fileOverride = path;
}

}  // namespace ui
