/*
 * Moves pictures between files and Image through SDL surfaces, with 4 bytes per pixel in the order
 * R, G, B, A. Read decodes, converts to that layout and copies the rows out; Write wraps the
 * Image's own buffer in a surface and saves it. Surfaces are released before each return, and
 * `error` is assigned only on failure.
 */
#include "1_foundation/engine/PngFile.h"

#include "1_foundation/engine/ContentPaths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Velmora::Engine {

std::optional<Image> PngFile::Read(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        error = "cannot read image \"" + file.string() + "\": " + IMG_GetError();
        return std::nullopt;
    }
    // The file may hold a palette or lack alpha; after this conversion one copy loop fits every
    // input.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the failing path does not leak it.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert image \"" + file.string() + "\": " + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba) == 0) {
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < image.height; ++y) {
            // Copied row by row because a surface row may be padded. At width 3 a row has 12 bytes
            // of pixels; with a pitch of 16, row 2 starts at byte 32.
            std::memcpy(image.Pixel(0, y), pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(image.width) * 4);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool PngFile::Write(const Image& image, const std::filesystem::path& file, std::string& error) {
    // SDL would read past a buffer that is too short: 10 by 10 pixels need 400 bytes. The cast
    // comes first so the product is computed in std::size_t, not int.
    if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "cannot write \"" + file.string() + "\": the image is empty";
        return false;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = "cannot write \"" + file.string() + "\": " + SDL_GetError();
        return false;
    }
    // The result is held until the surface is freed, so success and failure share the cleanup.
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = "cannot write \"" + file.string() + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

std::optional<Image> PngFile::ReadContent(const std::string& resourcePath, std::string& error) {
    return Read(ContentPaths::Resolve(resourcePath, ".png"), error);
}

}  // namespace Velmora::Engine
