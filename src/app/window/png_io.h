#pragma once
// RGB images and PNG files through libpng: screenshots out, reference images in.
#include <cstdint>
#include <string>
#include <vector>

namespace kelso::window {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel
};

// Throws std::runtime_error naming the file.
void writePng(const std::string& path, const Image& img);
Image readPng(const std::string& path);

}  // namespace kelso::window
