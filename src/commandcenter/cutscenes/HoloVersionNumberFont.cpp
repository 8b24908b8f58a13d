/*
 * Loads a digit font from a JSON asset and lays out a number with it as a row of sprite children.
 * Load returns either a font with ten digit entries and a renderer template, or null, and
 * BuildVersionText relies on that when it indexes the digits and clones the template.
 */
#include "commandcenter/cutscenes/HoloVersionNumberFont.h"

#include "engine/Assets.h"
#include "engine/EngineObject.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlatformLog.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <string>

namespace Velmora::Cutscenes {

namespace {

// Appends the sprites of one list to _out. A missing list is no error and adds nothing; a wrong
// type sets _problem, though entries ahead of a bad one have been added by then. Load goes by
// _problem and not by the returned flag.
bool HoloReadSprites(const Engine::Json& _json, const char* _name, std::vector<std::shared_ptr<const Engine::Sprite>>& _out,
                     std::string& _problem) {
    const auto found = _json.find(_name);
    if (found == _json.end()) return true;
    if (!found->is_array()) {
        _problem = std::string(_name) + " should be a list of sprite paths";
        return false;
    }
    for (const auto& path : *found) {
        if (!path.is_string()) {
            _problem = std::string(_name) + " holds an entry that is not a sprite path";
            return false;
        }
        _out.push_back(Engine::Sprite::Load(path.get<std::string>()));
    }
    return true;
}

}  // namespace

std::shared_ptr<const HoloVersionNumberFont> HoloVersionNumberFont::Load(std::string_view _resourcePath) {
    const std::string where = "The holographic font \"" + std::string(_resourcePath) + "\"";
    const std::shared_ptr<const Engine::Json> json = Engine::Assets::LoadJson(_resourcePath);
    if (json == nullptr || !json->is_object()) {
        Engine::PlatformLog::Assert(where + " could not be read");
        return nullptr;
    }
    auto font = std::make_shared<HoloVersionNumberFont>();
    // Holds the first fault found. The later steps run only while it is empty, so the report names
    // the earliest cause.
    std::string problem;
    if (const auto width = json->find("characterWidth"); width != json->end()) {
        if (width->is_number()) {
            font->characterWidth = width->get<float>();
        } else {
            problem = "characterWidth should be a number";
        }
    }
    // Made even when the asset has no "rendererPrefab", in which case the template keeps the
    // renderer's defaults.
    auto renderer = std::make_shared<Engine::SpriteRenderer>();
    if (const auto prefab = json->find("rendererPrefab"); problem.empty() && prefab != json->end()) {
        Engine::FieldReader reader(*prefab);
        renderer->Read(reader);
        reader.Finish();
        if (!reader.Problems().empty()) problem = "rendererPrefab: " + reader.Problems().front();
    }
    font->rendererPrefab = std::move(renderer);
    if (problem.empty()) HoloReadSprites(*json, "digits", font->digits, problem);
    if (problem.empty()) HoloReadSprites(*json, "orderedPrefixSprites", font->orderedPrefixSprites, problem);
    // As a missing list passes the reader, this check is also what turns down an asset without
    // "digits". The prefix list may be empty.
    if (problem.empty() && font->digits.size() != 10) problem = "digits should hold ten sprites, 0 to 9";
    if (!problem.empty()) {
        Engine::PlatformLog::Assert(where + ": " + problem);
        return nullptr;
    }
    return font;
}

void HoloVersionNumberFont::BuildVersionText(Engine::Transform& _parent, int _version) const {
    Engine::GameObject& parent = _parent.gameObject();
    // Counts down because each step detaches a child: with three children it takes 2, 1, 0, and a
    // removal never shifts an index still to come.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        Engine::GameObject* child = parent.GetChild(i);
        // Detached first, so the old child is out of the parent before new characters are added,
        // whenever its destruction takes effect.
        child->SetParent(nullptr, false);
        Engine::EngineObject::Destroy(*child);
    }
    if (_version < 0) return;

    const std::string number = std::to_string(_version);
    int position = 0;
    // Prefix and digits share one running position: with one prefix sprite, version 42 and a width
    // of 0.5, the prefix sits at x 0, the 4 at 0.5 and the 2 at 1.
    auto place = [&](const std::shared_ptr<const Engine::Sprite>& _sprite) {
        Engine::GameObject& character = parent.CreateChild("Character " + std::to_string(position));
        // Each character gets its own clone, so setting its sprite leaves the shared template
        // alone.
        auto* renderer = static_cast<Engine::SpriteRenderer*>(character.AddComponent(rendererPrefab->Clone()));
        renderer->SetSprite(_sprite);
        character.transform().SetLocalPosition({static_cast<float>(position) * characterWidth, 0.0f, 0.0f});
        ++position;
    };
    for (const auto& sprite : orderedPrefixSprites) place(sprite);
    // Negative versions have returned above, so the text has no minus sign and each index is 0 to
    // 9.
    for (const char digit : number) place(digits[static_cast<std::size_t>(digit - '0')]);
}

}  // namespace Velmora::Cutscenes
