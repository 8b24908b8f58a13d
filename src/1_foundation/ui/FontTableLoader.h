#pragma once

#include "1_foundation/ui/IFontAssetLoader.h"

namespace Velmora::UI {

// Loads font assets from the game's font table: an asset loads when the table names it and its
// font file can be opened. The load completes at the start of the next frame.
class FontTableLoader : public IFontAssetLoader {
public:
    std::shared_ptr<FontLoadHandle> Load(std::string_view fontAsset,
                                         std::function<void(FontLoadHandle&)> completed) override;
    void Release(const std::shared_ptr<FontLoadHandle>& handle) override;
};

}  // namespace Velmora::UI
