/*
 * Saves an Image as an 8-bit RGB PNG and loads one back through libpng, turning failures into
 * exceptions that carry the path. Writing goes to a ".tmp" sibling, renamed onto the target only
 * once encoding and flushing have succeeded, so a failed encode leaves an existing target
 * untouched. Reading has libpng convert the source to packed RGB.
 */
#include "app/window/png_io.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <png.h>

namespace kelso::window {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

void writePng(const std::string& path, const Image& img) {
  std::string tmp = path + ".tmp";
  {
    File f(std::fopen(tmp.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in the calls below ends
    // here. Testing info first keeps a null png from png_jmpbuf.
    if (!info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y)
      png_write_row(png, const_cast<png_bytep>(img.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width) * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // FileCloser drops the result of fclose, so a full disk has to show up here, before the
    // rename.
    if (std::fflush(f.get()) != 0) throw std::runtime_error("cannot write " + path);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

Image readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path + ": " + image.message);
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: 4 by 2 pixels in RGB take
  // 24 bytes.
  image.format = PNG_FORMAT_RGB;
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  }
  return out;
}

}  // namespace kelso::window
