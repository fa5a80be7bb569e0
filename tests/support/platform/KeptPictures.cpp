/*
 * Encodes an image as PNG and writes it to a folder chosen anew at each call, replacing a file of
 * the same name.
 */
#include "tests/support/platform/KeptPictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path folder() {
  if (const char* env = std::getenv("PL_PICTURES")) return env;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::temp_directory_path() / "pl-kept-pictures";
  // Two levels up from the program: /build/tests/prog gives /build/kept-pictures.
  return program.parent_path().parent_path() / "kept-pictures";
}

}  // namespace

std::string keepPicture(const ui::Image& image, const std::string& name) {
  const auto dir = folder();
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const auto path = dir / (name + ".png");
  const os::Data png = image.pngData();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the data, so a late write error shows in the stream state tested next, as does
  // a failed open.
  out.close();
  return out ? path.string() : std::string();
}
