/*
 * Keeps a material's enabled shader keywords as a small list searched linearly.
 */
#include "1_foundation/engine/Material.h"

#include <algorithm>

namespace Velmora::Engine {

void Material::EnableKeyword(std::string_view keyword) {
    // Skipping a keyword already present keeps entries unique and leaves its place unchanged.
    if (keyword.empty() || IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace Velmora::Engine
