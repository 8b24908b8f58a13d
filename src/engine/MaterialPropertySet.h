#pragma once

#include "engine/Color.h"
#include "engine/Image.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmora::Engine {

// Named shader properties (colours, floats, textures), as a material holds them and as a renderer
// overrides them one by one without touching the shared material. Properties keep the order they
// were first set in. The backends read a few well-known names (see Renderer); the rest are kept
// for the game and its tests to read back.
class MaterialPropertySet {
public:
    using Texture = std::shared_ptr<const Image>;
    using Value = std::variant<Color, float, Texture>;

    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    // A null texture is a valid value: it clears the texture the material would give.
    void SetTexture(std::string_view name, Texture value) { Set(name, std::move(value)); }

    // The value when the property is set with that kind, else nothing.
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<Texture> GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Remove(std::string_view name);

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::string name;
        Value value;
    };

    void Set(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    std::vector<Entry> entries_;
};

}  // namespace Velmora::Engine
