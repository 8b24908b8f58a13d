#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::UI {

// One font asset's load: done or not, and the font asset's name once it loaded (none when the load
// failed).
struct FontLoadHandle {
    bool done = false;
    std::optional<std::string> result;
};

// Loads font assets of the font table on demand, completing on the main thread (possibly within
// the call).
class IFontAssetLoader {
public:
    virtual ~IFontAssetLoader() = default;
    virtual std::shared_ptr<FontLoadHandle> Load(std::string_view fontAsset,
                                                 std::function<void(FontLoadHandle&)> completed) = 0;
    virtual void Release(const std::shared_ptr<FontLoadHandle>& handle) = 0;
};

}  // namespace Velmora::UI
