#pragma once

#include "6_screens/navigation/view/StarMapScreen.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Velmora::Navigation::Testing {

// The star-map screen with the tuning the shipped command centre gives it
// (content/scenes/CommandCenter.json), not yet on an object.
inline std::unique_ptr<StarMapScreen> ShippedStarMapScreen() {
    auto screen = std::make_unique<StarMapScreen>();
    std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/scenes/CommandCenter.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto layout = Engine::ParseJson(text.str(), "CommandCenter.json");
    if (!layout) return screen;
    // The screen's component sits on one of the layout's objects, at any depth.
    const Engine::Json* fields = nullptr;
    auto search = [&fields](const Engine::Json& _objects, const auto& _self) -> void {
        for (const Engine::Json& object : _objects) {
            if (object.contains("components")) {
                for (const Engine::Json& component : object["components"]) {
                    if (component.value("type", "") == "StarMapScreen" && component.contains("fields"))
                        fields = &component["fields"];
                }
            }
            if (object.contains("children")) _self(object["children"], _self);
        }
    };
    if (layout->contains("objects")) search((*layout)["objects"], search);
    if (fields != nullptr) {
        Engine::FieldReader reader(*fields);
        screen->Read(reader);
    }
    return screen;
}

}  // namespace Velmora::Navigation::Testing
