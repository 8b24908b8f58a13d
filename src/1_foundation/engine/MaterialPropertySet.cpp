/*
 * Keeps named values of several kinds in one flat list that is searched from the front, so a name
 * appears at most once and the list stays in first-set order. The setters overwrite the entry
 * FindEntry returns or append a new one; the getters go through Find and check the kind held
 * before reading it. Pointers and spans handed out look into the list's own storage, so a later
 * append, removal or array write can leave them dangling.
 */
#include "1_foundation/engine/MaterialPropertySet.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

template <typename Array, typename T>
void AssignArray(MaterialPropertySet::Value& slot, std::span<const T> values) {
    // A slot that already holds this kind is refilled in its own buffer, which grows just when the
    // new values exceed its capacity. The values must not view that same array, since a vector
    // cannot be assigned from its own elements.
    if (Array* kept = std::get_if<Array>(&slot)) {
        kept->assign(values.begin(), values.end());
        return;
    }
    // The slot held another kind, say a float: its old value is destroyed and the property changes
    // kind.
    slot = Array(values.begin(), values.end());
}

}  // namespace

MaterialPropertySet::Entry* MaterialPropertySet::FindEntry(std::string_view name) {
    for (Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

void MaterialPropertySet::Set(std::string_view name, Value value) {
    if (Entry* e = FindEntry(name)) {
        e->value = std::move(value);
        return;
    }
    entries_.push_back({std::string(name), std::move(value)});
}

void MaterialPropertySet::SetVectorArray(std::string_view name, std::span<const Vector4> values) {
    Entry* e = FindEntry(name);
    if (e == nullptr) {
        entries_.push_back({std::string(name), VectorArray(values.begin(), values.end())});
        return;
    }
    AssignArray<VectorArray>(e->value, values);
}

void MaterialPropertySet::SetFloatArray(std::string_view name, std::span<const float> values) {
    Entry* e = FindEntry(name);
    if (e == nullptr) {
        entries_.push_back({std::string(name), FloatArray(values.begin(), values.end())});
        return;
    }
    AssignArray<FloatArray>(e->value, values);
}

const MaterialPropertySet::Value* MaterialPropertySet::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e.value;
    }
    return nullptr;
}

std::optional<Color> MaterialPropertySet::GetColor(std::string_view name) const {
    const Value* v = Find(name);
    // No conversion between kinds: a name set as a Vector4 reads as nothing here.
    if (v == nullptr || !std::holds_alternative<Color>(*v)) return std::nullopt;
    return std::get<Color>(*v);
}

std::optional<float> MaterialPropertySet::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr || !std::holds_alternative<float>(*v)) return std::nullopt;
    return std::get<float>(*v);
}

std::optional<Vector4> MaterialPropertySet::GetVector(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr || !std::holds_alternative<Vector4>(*v)) return std::nullopt;
    return std::get<Vector4>(*v);
}

std::optional<MaterialPropertySet::Texture> MaterialPropertySet::GetTexture(std::string_view name) const {
    const Value* v = Find(name);
    // An empty optional means no texture was set; an optional holding a null pointer means one was
    // set to null.
    if (v == nullptr || !std::holds_alternative<Texture>(*v)) return std::nullopt;
    return std::get<Texture>(*v);
}

std::span<const Vector4> MaterialPropertySet::GetVectorArray(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr) return {};
    // The span views the stored vector and copies nothing.
    if (const auto* array = std::get_if<VectorArray>(v)) return *array;
    return {};
}

std::span<const float> MaterialPropertySet::GetFloatArray(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr) return {};
    if (const auto* array = std::get_if<FloatArray>(v)) return *array;
    return {};
}

bool MaterialPropertySet::Remove(std::string_view name) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void MaterialPropertySet::Merge(const MaterialPropertySet& other) {
    if (&other == this) return;
    for (const Entry& e : other.entries_) {
        if (Entry* kept = FindEntry(e.name)) {
            // The entry keeps its place and may change kind: merging {c, b} into {a, b} gives the
            // order a, b, c.
            kept->value = e.value;
        } else {
            entries_.push_back(e);
        }
    }
}

}  // namespace Velmora::Engine
