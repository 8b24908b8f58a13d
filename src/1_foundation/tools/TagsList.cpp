/*
 * Builds tag lists from texts, writes them out as readable or filter text, and converts them to
 * and from JSON, keeping their order throughout.
 */
#include "1_foundation/tools/TagsList.h"

namespace Velmora::Tools {

TagsList::TagsList(std::span<const std::string> _tags) : tags(_tags.begin(), _tags.end()) {}

TagsList::TagsList(std::initializer_list<std::string_view> _tags) {
    tags.reserve(_tags.size());
    for (std::string_view text : _tags) tags.emplace_back(text);
}

std::string TagsList::Join(std::string_view _link) const {
    std::string text;
    for (const Tag& tag : tags) {
        text += tag.Value();
        text += _link;
    }
    // Removes the link after the last tag: "a && b && " shrinks from 10 to 6 characters. An empty
    // list skips this, as the unsigned subtraction would wrap.
    if (text.size() > _link.size()) text.resize(text.size() - _link.size());
    return text;
}

std::string TagsList::ToString() const {
    std::string text = " [";
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i > 0) text += ", ";
        text += tags[i].Value();
    }
    return text + "]";
}

void to_json(Engine::Json& _json, const TagsList& _list) {
    _json = Engine::Json::object();
    _json["tags"] = Engine::Json::array();
    for (const Tag& tag : _list.Tags()) _json["tags"].push_back(tag);
}

void from_json(const Engine::Json& _json, TagsList& _list) {
    // Resetting first keeps old tags out of a reused list, also when "tags" is missing or null.
    _list = TagsList();
    const auto it = _json.find("tags");
    if (it == _json.end() || it->is_null()) return;
    for (const auto& entry : *it) _list.Add(entry.get<Tag>());
}

}  // namespace Velmora::Tools
