#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/TagsList.h"

#include <string>

namespace Velmora {

// A definition's tags as content writes them: a list of tag texts, ["tier=2", "faction=pirate"].
class DefinitionTags : public Tools::TagsList {
public:
    using Tools::TagsList::TagsList;
    DefinitionTags() = default;
    DefinitionTags(Tools::TagsList _list) : Tools::TagsList(std::move(_list)) {}  // NOLINT

    Engine::Json ToJsonValue() const;
    static bool FromJsonValue(const Engine::Json& _json, DefinitionTags& _out, std::string& _error);
};

}  // namespace Velmora
