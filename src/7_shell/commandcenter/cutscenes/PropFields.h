#pragma once

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Cutscenes::PropFields {

// Layout helpers of the cutscene props: sprites are named by resource path, the parts of a prop
// by the path of child names from the prop's own object ("Body/Crystal").

inline void ReadPaths(Engine::FieldReader& _fields, std::string_view _name,
                      std::vector<std::string>& _paths) {
    const Engine::Json* list = _fields.Raw(_name);
    if (list == nullptr) return;
    if (!list->is_array()) {
        _fields.Report(std::string(_name) + " should be a list of names");
        return;
    }
    _paths.clear();
    for (const auto& item : *list) {
        if (item.is_string()) {
            _paths.push_back(item.get<std::string>());
        } else {
            _fields.Report(std::string(_name) + " holds an entry that is not a name");
        }
    }
}

inline std::shared_ptr<const Engine::Sprite> LoadSprite(const std::string& _path) {
    return _path.empty() ? nullptr : Engine::Sprite::Load(_path);
}

inline void ReadSprite(Engine::FieldReader& _fields, std::string_view _name,
                       std::shared_ptr<const Engine::Sprite>& _sprite) {
    std::string path;
    if (_fields.Read(_name, path)) _sprite = LoadSprite(path);
}

inline void ReadSprites(Engine::FieldReader& _fields, std::string_view _name,
                        std::vector<std::shared_ptr<const Engine::Sprite>>& _sprites) {
    std::vector<std::string> paths;
    if (_fields.Raw(_name) == nullptr) return;
    ReadPaths(_fields, _name, paths);
    _sprites.clear();
    for (const auto& path : paths) _sprites.push_back(LoadSprite(path));
}

// The component T on the part at `_path` under `_root` (the root itself for an empty path).
template <typename T>
T* FindPart(Engine::GameObject& _root, const std::string& _path) {
    Engine::GameObject* part = Engine::FindByChildPath(_root, _path);
    return part != nullptr ? part->GetComponent<T>() : nullptr;
}

}  // namespace Velmora::Cutscenes::PropFields
