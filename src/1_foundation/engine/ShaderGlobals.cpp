/*
 * Keeps the global shader keywords and values in one static object, built on first use and shared
 * by every method here. Keywords form a list without duplicates, while the values sit in a
 * property set that callers may also change directly.
 */
#include "1_foundation/engine/ShaderGlobals.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

struct Globals {
    std::vector<std::string> keywords;
    MaterialPropertySet values;
};

Globals& State() {
    static Globals globals;
    return globals;
}

}  // namespace

void ShaderGlobals::EnableKeyword(std::string_view keyword) {
    if (keyword.empty() || IsKeywordEnabled(keyword)) return;
    State().keywords.emplace_back(keyword);
}

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
    std::erase_if(State().keywords, [&](const std::string& k) { return k == keyword; });
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) {
    const std::vector<std::string>& keywords = State().keywords;
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

std::span<const std::string> ShaderGlobals::Keywords() {
    return State().keywords;
}

MaterialPropertySet& ShaderGlobals::Values() {
    return State().values;
}

// The old value is read before the body overwrites it; when there was none, the destructor removes
// the name again. Only a view of the name is kept, so its text must outlive this object.
ShaderGlobals::ScopedFloat::ScopedFloat(std::string_view name, float value)
    : name_(name), previous_(Values().GetFloat(name)) {
    Values().SetFloat(name, value);
}

ShaderGlobals::ScopedFloat::~ScopedFloat() {
    if (previous_) {
        Values().SetFloat(name_, *previous_);
    } else {
        Values().Remove(name_);
    }
}

void ShaderGlobals::Reset() {
    State().keywords.clear();
    State().values.Clear();
}

}  // namespace Velmora::Engine
