/*
 * Keeps named values in a flat list and searches it from the front by exact name. Writes and typed
 * reads share that search order, so a name has at most one entry. A typed read gives nothing both
 * for an absent name and for a value of another kind; no conversion is made.
 */
#include "engine/MaterialPropertySet.h"

#include <algorithm>

namespace Velmora::Engine {

void MaterialPropertySet::Set(std::string_view name, Value value) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            // Overwriting in place keeps the entry's position, and may change its kind: a float
            // set over a colour makes GetColor return nothing.
            e.value = std::move(value);
            return;
        }
    }
    entries_.push_back({std::string(name), std::move(value)});
}

// The pointer goes into entries_, so a later Set, Remove or Clear can leave it dangling.
const MaterialPropertySet::Value* MaterialPropertySet::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e.value;
    }
    return nullptr;
}

std::optional<Color> MaterialPropertySet::GetColor(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr || !std::holds_alternative<Color>(*v)) return std::nullopt;
    return std::get<Color>(*v);
}

std::optional<float> MaterialPropertySet::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr || !std::holds_alternative<float>(*v)) return std::nullopt;
    return std::get<float>(*v);
}

// An empty optional means no such texture property, while an optional holding a null pointer means
// one was set to null.
std::optional<MaterialPropertySet::Texture> MaterialPropertySet::GetTexture(std::string_view name) const {
    const Value* v = Find(name);
    if (v == nullptr || !std::holds_alternative<Texture>(*v)) return std::nullopt;
    return std::get<Texture>(*v);
}

bool MaterialPropertySet::Remove(std::string_view name) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

}  // namespace Velmora::Engine
