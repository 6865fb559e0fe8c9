/*
 * Opens a packed level again for the tests to judge. OpenedBundle::Of unzips the bytes into a map
 * by file name, reads Bundle.asset as JSON and decodes the background and sprites it names; a
 * missing file or field throws. Both decoders write blue, green, red and alpha bytes straight into
 * the Image.
 */
#include "studio/opened_bundle.h"

#include <png.h>
#include <zip.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace lookwell::studio {

Image DecodeJpeg(const std::string& bytes) {
  jpeg_decompress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // Set after the header is read, as reading it chooses a default. The alpha byte, which a JPEG
  // lacks, is filled with 255.
  jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  Image image(jpeg.output_width, jpeg.output_height);
  for (int y = 0; y < image.Height(); ++y) {
    auto* row = reinterpret_cast<JSAMPLE*>(image.Row(y));
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  return image;
}

Image DecodePng(const std::string& bytes) {
  // The library requires the other fields to start at zero, which this initialiser sees to.
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    throw std::runtime_error(png.message);
  png.format = PNG_FORMAT_BGRA;
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.Row(0), 0, nullptr))
    throw std::runtime_error(png.message);
  return image;
}

std::map<std::string, std::string> Unzip(const std::string& bytes) {
  // The 0 leaves the buffer with the caller, so the bytes must outlive the archive.
  zip_t* archive =
      zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                           ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  if (!archive) throw std::runtime_error("Not a zip file");
  std::map<std::string, std::string> files;
  zip_stat_t stat;
  for (int i = 0; zip_stat_index(archive, i, 0, &stat) == 0; ++i) {
    std::string& content = files[stat.name] = std::string(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, i, 0);
    zip_fread(file, content.data(), content.size());
    zip_fclose(file);
  }
  zip_discard(archive);
  return files;
}

OpenedBundle OpenedBundle::Of(const std::string& zip) {
  const auto files = Unzip(zip);
  const auto asset = nlohmann::ordered_json::parse(files.at("Bundle.asset"));
  if (asset.at("type") != "LevelData") throw std::runtime_error("Not a level");
  OpenedBundle bundle{asset.at("name"), DecodeJpeg(files.at(asset.at("background")))};
  for (const auto& item : asset.at("items")) {
    const auto position = [&](int axis) {
      return item.at("coords").at(axis).get<double>() + item.at("offset").at(axis).get<double>();
    };
    Image sprite = DecodePng(files.at(item.at("spriteLevel")));
    // Positions count from the picture's centre with y upwards: in one of 1000 by 800, (100, 50)
    // becomes (600, 350) from the top left.
    const Point centre{bundle.background.Width() / 2.0 + position(0),
                       bundle.background.Height() / 2.0 - position(1)};
    // Needs the sprite's size, so it comes before the sprite is moved away.
    const Rect area = Rect::Around(centre, sprite.Width(), sprite.Height());
    bundle.items.push_back(
        {item.at("id"), std::move(sprite), DecodePng(files.at(item.at("spriteUi"))), area});
  }
  return bundle;
}

}  // namespace lookwell::studio
