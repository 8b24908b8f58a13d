#pragma once

#include "1_foundation/core/SceneName.h"

#include <optional>
#include <string_view>

namespace Velmora {

// What kind of screen a scene name is, and its name as text (root events and transition keys are
// built from it).
class SceneNameExtensions {
public:
    // The story cutscenes and the credits.
    static bool IsCutscene(SceneName _scene);
    // The cutscenes that can be started from the main menu.
    static bool StartsFromMenu(SceneName _scene);
    // The member name ("CS100_Vidiza"); empty for a value that names no member.
    static std::string_view ToString(SceneName _scene);
    // The member of that name, if any.
    static std::optional<SceneName> Parse(std::string_view _name);
    // The scene a dialog's "scene" tag names ("cs004-master-node-terminal"): "-" read as "_",
    // compared with the lower-case member names; nothing when it names none.
    static std::optional<SceneName> FromTag(std::string_view _tag);
};

}  // namespace Velmora
