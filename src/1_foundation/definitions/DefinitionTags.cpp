/*
 * Converts tags to and from a JSON list of texts, keeping the list's order when writing.
 */
#include "1_foundation/definitions/DefinitionTags.h"

namespace Velmora {

Engine::Json DefinitionTags::ToJsonValue() const {
    Engine::Json array = Engine::Json::array();
    for (const Tools::Tag& tag : Tags()) array.push_back(tag.Value());
    return array;
}

bool DefinitionTags::FromJsonValue(const Engine::Json& _json, DefinitionTags& _out, std::string& _error) {
    if (!_json.is_array()) {
        _error = "expected a list of tag texts";
        return false;
    }
    // Tags are gathered in a local list first, so a bad element, say the third, reports "[2]" and
    // leaves _out untouched.
    DefinitionTags tags;
    for (std::size_t i = 0; i < _json.size(); ++i) {
        if (!_json[i].is_string()) {
            _error = "[" + std::to_string(i) + "]: expected a tag text";
            return false;
        }
        tags.Add(Tools::Tag(_json[i].get<std::string>()));
    }
    _out = std::move(tags);
    return true;
}

}  // namespace Velmora
