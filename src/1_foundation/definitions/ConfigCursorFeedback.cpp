/*
 * Turns a cursor kind into a configured picture and hands it to the mouse feedback. SetCursor
 * finds the path for the kind, loads the picture through LoadCursor when its cache slot is new or
 * the path has changed, and passes the image on, null included. ResetAll leaves the cached
 * pictures alone.
 */
#include "1_foundation/definitions/ConfigCursorFeedback.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/ui/MouseFeedback.h"

namespace Velmora {

namespace {

const std::string& PathOf(const CursorsConfiguration& cursors, UI::CursorKind kind) {
    switch (kind) {
        case UI::CursorKind::Clickable:
            return cursors.ClickableCursor();
        case UI::CursorKind::Clicked:
            return cursors.ClickedCursor();
        case UI::CursorKind::Unclickable:
            return cursors.UnclickableCursor();
    }
    return cursors.DefaultCursor();
}

}  // namespace

std::shared_ptr<const Engine::Image> ConfigCursorFeedback::LoadCursor(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    const std::shared_ptr<const Engine::Sprite> sprite = Engine::Sprite::Load(resourcePath);
    if (sprite == nullptr || sprite->placeholder) return nullptr;
    return sprite->texture;
}

void ConfigCursorFeedback::SetCursor(UI::CursorKind kind) {
    UI::MouseFeedback* feedback = UI::MouseFeedback::Instance();
    if (feedback == nullptr) return;
    const std::size_t index = static_cast<std::size_t>(kind);
    const Configuration* configuration = GameConfig::Configuration();
    // The kind doubles as the slot index, so its range is checked before cursors[index] is
    // touched.
    if (index >= cursors.size() || configuration == nullptr) return;
    Loaded& cursor = cursors[index];
    const std::string& path = PathOf(configuration->CursorsConfiguration(), kind);
    // A failed load is kept as null with done set, so it is not tried again until the configured
    // path changes.
    if (!cursor.done || cursor.path != path) {
        cursor.path = path;
        cursor.image = LoadCursor(path);
        cursor.done = true;
    }
    feedback->SetCursor(cursor.image, UI::MouseFeedback::HOTSTOP_DEFAULT);
}

void ConfigCursorFeedback::ResetAll() {
    if (UI::MouseFeedback* feedback = UI::MouseFeedback::Instance()) feedback->ResetAll();
}

}  // namespace Velmora
