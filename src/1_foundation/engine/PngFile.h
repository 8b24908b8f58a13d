#pragma once

#include "1_foundation/engine/Image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::Engine {

// PNG files in and out of Images (through SDL2_image): sprites are read with it, screenshots
// written. Failures return nothing (or false) with the reason, naming the file.
class PngFile {
public:
    static std::optional<Image> Read(const std::filesystem::path& file, std::string& error);
    // A picture of the content folder by its resource path ("textures/ground" reads
    // "<content>/textures/ground.png").
    static std::optional<Image> ReadContent(const std::string& resourcePath, std::string& error);
    static bool Write(const Image& image, const std::filesystem::path& file, std::string& error);
};

}  // namespace Velmora::Engine
