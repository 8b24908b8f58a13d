/*
 * Supplies the UI toolkit with a palette, cursors, a mouse look and feedback templates drawn from
 * the game's configuration. Install hands over pointers to two function-local statics and two
 * functions that the toolkit calls for the rest, and Uninstall takes them back.
 */
#include "1_foundation/definitions/UIConfigurationLinks.h"

#include "1_foundation/definitions/ConfigColorPalette.h"
#include "1_foundation/definitions/ConfigCursorFeedback.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/MouseFeedback.h"

#include <memory>

namespace Velmora {

namespace {

ConfigColorPalette& Palette() {
    // Built at the first call and kept until the program ends, so the pointer given to the toolkit
    // does not dangle after Install returns.
    static ConfigColorPalette palette;
    return palette;
}

ConfigCursorFeedback& Cursors() {
    static ConfigCursorFeedback cursors;
    return cursors;
}

UI::MouseFeedback::Look MouseLook() {
    UI::MouseFeedback::Look look;
    const Configuration* configuration = GameConfig::Configuration();
    // Before a configuration exists, the look keeps its own default values.
    if (configuration == nullptr) return look;
    look.defaultCursor =
        ConfigCursorFeedback::LoadCursor(configuration->CursorsConfiguration().DefaultCursor());
    look.neutral = configuration->ColorsConfiguration().DefaultNeutral();
    look.positive = configuration->ColorsConfiguration().DefaultPositive();
    return look;
}

// The template when it is there; a template loaded on demand starts loading at the first ask and
// serves the asks after its load.
Engine::GameObject* FeedbackTemplate(std::string_view id) {
    const auto* definition = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, id);
    if (definition == nullptr) return nullptr;
    if (!definition->IsAsync()) return definition->GetPrefabSync();
    // The callback may come after this call, when the load completes: it must not write here.
    auto loaded = std::make_shared<Engine::GameObject*>(nullptr);
    // The lambda holds its own share of the cell, so a late callback writes to live memory. If the
    // callback runs before GetPrefabAsync returns, this very call already gives the template.
    definition->GetPrefabAsync([loaded](Engine::GameObject* _prefab) { *loaded = _prefab; });
    return *loaded;
}

}  // namespace

void UIConfigurationLinks::Install() {
    UI::ColorPalette::Set(&Palette());
    UI::CursorFeedback::Set(&Cursors());
    UI::MouseFeedback::SetLookSource(MouseLook);
    UI::GaugeFeedback::SetTemplateSource(FeedbackTemplate);
}

void UIConfigurationLinks::Uninstall() {
    // Palette and cursors are cleared only while they are still the ones from Install, so a
    // replacement set by other code stays. The two sources below are cleared without such a test.
    if (UI::ColorPalette::Get() == &Palette()) UI::ColorPalette::Set(nullptr);
    if (UI::CursorFeedback::Get() == &Cursors()) UI::CursorFeedback::Set(nullptr);
    UI::MouseFeedback::SetLookSource(nullptr);
    UI::GaugeFeedback::SetTemplateSource(nullptr);
}

}  // namespace Velmora
