#pragma once

#include "1_foundation/engine/FontAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The game's font assets by name, as content/fonts/Fonts.json lists them:
//   { "fonts": [ { "name": "Main", "file": "/usr/share/fonts/...", "index": 0,
//                  "fallbacks": [ "MainJA", "MainZH" ],
//                  "bold": "MainBold", "italic": "MainItalic", "boldItalic": "MainBoldItalic" }, ... ] }
// Reading reports every fault (unknown field, missing name or file, duplicate name, fallback or
// style face naming no font) with the file and the entry, and keeps the sound entries.
class FontTable {
public:
    // Nothing when the text is not a JSON object with a "fonts" array (the reason is in `errors`).
    static std::optional<FontTable> Parse(std::string_view text, std::string_view fileName,
                                          std::vector<std::string>& errors);

    const FontAsset* Find(std::string_view name) const;
    FontAsset* Find(std::string_view name);
    const std::vector<FontAsset>& Assets() const { return assets; }
    void Add(FontAsset asset) { assets.push_back(std::move(asset)); }

    // The asset followed by its fallbacks' chains, depth first. Each asset appears once, so a
    // table whose fallbacks loop back still gives a finite chain; names that match no asset
    // are left out. Empty when `name` matches no asset.
    std::vector<const FontAsset*> Chain(std::string_view name) const;
    // The asset that draws `style` (FontFace::Style bits) of the named one: its bold italic, bold
    // or italic face where it names one, else itself. `style` keeps the bits left to synthesise.
    // Nothing when `name` matches no asset.
    const FontAsset* Styled(std::string_view name, int& style) const;

private:
    std::vector<FontAsset> assets;
};

}  // namespace Velmora::Engine
