/*
 * Puts a battleship's shape picture on screen, found by the ship's id. Draw creates the object and
 * leaves the painting to Redraw, which can be called again later on the same shape to switch
 * between the whole ship and its silhouette.
 */
#include "7_shell/frontend/BattleshipPicture.h"

#include "1_foundation/definitions/PicturePaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ShapePicture.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"

namespace Velmora::FrontEnd {

bool BattleshipPicture::Redraw(Dialogs::UIShape& _likeness, const std::string& _battleshipId,
                               bool _silhouette) {
    const auto picture = Engine::ShapePicture::Load(PicturePaths::Battleship(_battleshipId));
    // On failure the shape keeps whatever picture it had.
    if (picture == nullptr) return false;
    // The silhouette is painted white, for the graphic's colour to dim it.
    _likeness.SetPicture(
        *picture, _silhouette ? std::optional<Engine::Color>(Engine::Color{1, 1, 1, 1}) : std::nullopt);
    return true;
}

Dialogs::UIShape* BattleshipPicture::Draw(Engine::GameObject& _holder, const std::string& _battleshipId,
                                          Engine::Vector2 _room, bool _silhouette) {
    // Tested before the child is created, so a ship without a picture leaves no empty object under
    // the holder.
    if (Engine::ShapePicture::Load(PicturePaths::Battleship(_battleshipId)) == nullptr) return nullptr;
    Engine::GameObject& object = Widgets::WidgetKit::Centred(_holder, NAME, _room, {0.0f, 0.0f});
    auto& likeness = object.AddComponent<Dialogs::UIShape>();
    Redraw(likeness, _battleshipId, _silhouette);
    return &likeness;
}

}  // namespace Velmora::FrontEnd
