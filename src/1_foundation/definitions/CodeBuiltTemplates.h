#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora {

// The template ids of the template database whose objects the game builds in code rather than
// from a layout under content/scenes/prefabs: the fight's squadron views, shots, effects and
// dangers, the type icons drawn by the list views. Each names what builds it. Read once from
// "definitions/CodeBuiltTemplates" (a content folder without it names none; a malformed one is
// reported and names none). A code-built template is never loaded from a layout, so asking for
// its layout answers none without a load.
class CodeBuiltTemplates {
public:
    static constexpr const char* RESOURCE_PATH = "definitions/CodeBuiltTemplates";

    static const CodeBuiltTemplates& Get();
    static void Reset();
    // Reports a malformed text or an entry that is not a text; those entries are left out.
    static CodeBuiltTemplates FromText(const std::string& _text, const std::string& _fileName);

    bool Contains(std::string_view _templateId) const;
    // What builds the template, or empty for an id the list does not name.
    std::string_view BuilderOf(std::string_view _templateId) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries; }

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

}  // namespace Velmora
