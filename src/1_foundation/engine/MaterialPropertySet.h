#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Vector4.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmora::Engine {

// Named shader properties (colours, floats, vectors, vector arrays, float arrays, textures), as a
// material holds them and as a renderer overrides them one by one without touching the shared
// material. Properties keep the order they were first set in. The backends read a few well-known
// names (see Renderer and DiffuseLighting); the rest are kept for the game and its tests to read
// back. Setting a property that is already there reuses its storage, so a block rewritten every
// frame with the same names allocates nothing.
class MaterialPropertySet {
public:
    using Texture = std::shared_ptr<const Image>;
    using VectorArray = std::vector<Vector4>;
    using FloatArray = std::vector<float>;
    using Value = std::variant<Color, float, Texture, Vector4, VectorArray, FloatArray>;

    struct Entry {
        std::string name;
        Value value;
    };

    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    // A null texture is a valid value: it clears the texture the material would give.
    void SetTexture(std::string_view name, Texture value) { Set(name, std::move(value)); }
    // Arrays are copied in whole.
    void SetVectorArray(std::string_view name, std::span<const Vector4> values);
    void SetFloatArray(std::string_view name, std::span<const float> values);

    // The value when the property is set with that kind, else nothing.
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<Vector4> GetVector(std::string_view name) const;
    std::optional<Texture> GetTexture(std::string_view name) const;
    // Empty when the property is not an array of that kind.
    std::span<const Vector4> GetVectorArray(std::string_view name) const;
    std::span<const float> GetFloatArray(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Value* Find(std::string_view name) const;
    bool Remove(std::string_view name);

    // Sets every property of `other` here (the values of `other` win).
    void Merge(const MaterialPropertySet& other);

    // In the order they were first set.
    std::span<const Entry> Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    Entry* FindEntry(std::string_view name);
    void Set(std::string_view name, Value value);

    std::vector<Entry> entries_;
};

}  // namespace Velmora::Engine
