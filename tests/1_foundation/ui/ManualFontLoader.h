#pragma once

#include "1_foundation/ui/FontManager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::UI::Testing {

// A font loader whose loads complete when the test says so, each with the font the table names;
// the one named `failing` (none by default) comes back without a font.
class ManualFontLoader : public IFontAssetLoader {
public:
    std::shared_ptr<FontLoadHandle> Load(std::string_view font,
                                         std::function<void(FontLoadHandle&)> done) override {
        auto handle = std::make_shared<FontLoadHandle>();
        pending.push_back({handle, std::string(font), std::move(done)});
        return handle;
    }
    void Release(const std::shared_ptr<FontLoadHandle>&) override {}
    void CompleteAll() {
        auto loads = std::exchange(pending, {});
        for (auto& load : loads) {
            load.handle->done = true;
            if (load.font != failing) load.handle->result = load.font;
            load.done(*load.handle);
        }
    }
    struct Pending {
        std::shared_ptr<FontLoadHandle> handle;
        std::string font;
        std::function<void(FontLoadHandle&)> done;
    };
    std::vector<Pending> pending;
    std::string failing;
};

}  // namespace Velmora::UI::Testing
