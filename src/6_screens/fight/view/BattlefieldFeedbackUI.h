#pragma once

#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "2_rules/fight/model/FeedbackColorType.h"
#include "2_rules/playerstatus/NotificationType.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class Battlefield;

// An icon shown with one kind of fight notification.
struct NotificationItem {
    NotificationType notificationType = NotificationType::BattleshipUnderAttack;
    std::shared_ptr<const Engine::Sprite> icon;
};

// The floating texts and the fight notifications the battlefield asks for. A floating text rises
// from the point of the screen facing its fight position (40 units above it), in the canvas of
// the command centre's temporary UI element; a notification stacks in the command centre's fight
// notification container (a kind shown less than 4 s ago keeps quiet). The fight view hub
// subscribes it to each fight. Without the scene's element or container nothing is shown.
class BattlefieldFeedbackUI {
public:
    static constexpr float TEXT_OFFSET_Y = 40.0f;

    // What it needs of the screen around the fight; each may be left empty.
    std::function<Engine::GameObject*()> temporaryUIElement;
    std::function<Engine::GameObject*()> notificationContainer;
    // Icons per notification kind (scene values).
    std::vector<NotificationItem> notificationIcons;

    // Listens to the battlefield's text and notification requests for as long as the
    // subscriptions added to `_into` live.
    void Subscribe(Battlefield& _battlefield, std::vector<Engine::Subscription>& _into);

    void ShowDisapearingText(Engine::Vector3 _fightPosition, std::string_view _message,
                             FeedbackColorType _type);
    void ShowDisapearingTextAndIcon(Engine::Vector3 _fightPosition, std::string_view _message,
                                    std::shared_ptr<const Engine::Sprite> _icon, FeedbackColorType _type,
                                    const void* _source, bool _isHeat = false);
    void ShowNotifiaction(NotificationType _type, std::shared_ptr<const Engine::Sprite> _icon);
    // The icon of the first entry of that kind, or none.
    std::shared_ptr<const Engine::Sprite> NotificationIcon(NotificationType _type) const;

    // Where a floating text for that fight position sits in the canvas `_canvas`.
    static Engine::Vector2 AnchoredPositionFacing(Engine::Vector3 _fightPosition,
                                                  const Engine::GameObject& _canvas);
};

}  // namespace Velmora::Fight
