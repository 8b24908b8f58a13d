/*
 * Turns the battlefield's feedback events into floating texts and notifications on the screen's
 * canvas. Subscribe routes text events through ShowDisapearingTextAndIcon, which places them with
 * AnchoredPositionFacing, and notification events through ShowNotifiaction with the icon found for
 * their kind. The host elements are asked for through callbacks at each request, so they may
 * appear, change or go away during a fight. GaugeFeedback creates the actual widgets.
 */
#include "6_screens/fight/view/BattlefieldFeedbackUI.h"

#include "6_screens/fight/view/IconBadges.h"
#include "6_screens/fight/view/PositionTransform.h"

#include "4_game/fight/flow/FeedbackIcons.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/FightController.h"

#include <string>

namespace Velmora::Fight {

namespace {

// The height of a notification (its template's line).
constexpr float NOTIFICATION_HEIGHT = 24.0f;

// Converts by number, so both enums must list their values in the same order; a value inserted in
// only one of them would shift the colours.
UI::FeedbackColorType ToUI(FeedbackColorType _type) {
    return static_cast<UI::FeedbackColorType>(static_cast<int>(_type));
}

}  // namespace

// The handlers capture `this`, so this object must stay at its address and outlive the
// subscriptions put into `_into`.
void BattlefieldFeedbackUI::Subscribe(Battlefield& _battlefield, std::vector<Engine::Subscription>& _into) {
    _into.push_back(_battlefield.OnDisapearingTextRequired.Subscribe(
        [this](Engine::Vector3 _position, std::string_view _text, FeedbackColorType _type) {
            ShowDisapearingText(_position, _text, _type);
        }));
    _into.push_back(
        _battlefield.OnDisapearingTextAndIconRequired.Subscribe([this](const DisapearingTextData& _data) {
            // The event names its icon, and that name serves twice: to look up the sprite and to
            // recognise heat, which gets its own colour.
            ShowDisapearingTextAndIcon(_data.position, _data.text, IconBadges::Get(_data.icon),
                                       _data.feedbackType, _data.source, _data.icon == HEAT_ICON);
        }));
    _into.push_back(_battlefield.OnNotificationRequired.Subscribe(
        [this](NotificationType _type) { ShowNotifiaction(_type, NotificationIcon(_type)); }));
}

// Goes from fight space to world, from world to screen through the system camera, and from screen
// to the canvas's local space through the UI camera.
Engine::Vector2 BattlefieldFeedbackUI::AnchoredPositionFacing(Engine::Vector3 _fightPosition,
                                                              const Engine::GameObject& _canvas) {
    // Without a fight space there is nothing to convert by, so the position is taken as a world
    // position already.
    const Engine::Vector3 world = PositionTransform::HasFightSpace()
                                      ? FightController::GetWorldPosition(_fightPosition)
                                      : _fightPosition;
    const Engine::Vector2 screen =
        Engine::RectTransformUtility::WorldToScreenPoint(Tools::StellarSystemCamera::Current(), world);
    // Begins as the screen point, which remains the result when the canvas has no RectTransform.
    Engine::Vector2 local = screen;
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&_canvas.transform())) {
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, screen, Engine::Camera::FindWithTag("UICam"), local);
    }
    // The offset is added in canvas units, after the conversion: a local point of (100, 50)
    // becomes (100, 90).
    return {local.x, local.y + TEXT_OFFSET_Y};
}

void BattlefieldFeedbackUI::ShowDisapearingText(Engine::Vector3 _fightPosition, std::string_view _message,
                                                FeedbackColorType _type) {
    // No icon, no source and no heat flag, so the colour follows `_type` alone.
    ShowDisapearingTextAndIcon(_fightPosition, _message, nullptr, _type, nullptr);
}

void BattlefieldFeedbackUI::ShowDisapearingTextAndIcon(Engine::Vector3 _fightPosition,
                                                       std::string_view _message,
                                                       std::shared_ptr<const Engine::Sprite> _icon,
                                                       FeedbackColorType _type, const void* _source,
                                                       bool _isHeat) {
    Engine::GameObject* element = temporaryUIElement ? temporaryUIElement() : nullptr;
    if (element == nullptr) return;
    // The position is worked out in the space of the element's parent; an element without one
    // serves as its own canvas.
    const Engine::GameObject* canvas = element->Parent();
    const Engine::Vector2 anchored =
        AnchoredPositionFacing(_fightPosition, canvas != nullptr ? *canvas : *element);
    // Heat reads as heat, in its gauges' colour, whichever way it goes: a red or green number
    // beside a unit reads as damage or repair.
    const UI::FeedbackColorType type = _isHeat ? UI::FeedbackColorType::Heat : ToUI(_type);
    UI::GaugeFeedback::CreateFeedback(_message, anchored, type, *element, std::move(_icon), _source);
}

void BattlefieldFeedbackUI::ShowNotifiaction(NotificationType _type,
                                             std::shared_ptr<const Engine::Sprite> _icon) {
    Engine::GameObject* container = notificationContainer ? notificationContainer() : nullptr;
    if (container == nullptr) return;
    // The notifications stack inside their container from its top, as wide as it is.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&container->transform());
    const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
    const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
    // The offset is measured from the container's middle. For a height of 120 it is (120 - 24) / 2
    // = 48, so a line of 24 centred there reaches up to 60, the container's top edge. The kind is
    // converted by number, so the two notification enums must match in order.
    UI::GaugeFeedback* shown = UI::GaugeFeedback::CreateFeedbackNotification(
        static_cast<UI::NotificationType>(static_cast<int>(_type)),
        {0.0f, (height - NOTIFICATION_HEIGHT) * 0.5f}, *container, std::move(_icon));
    // Nothing is created for a kind that is keeping quiet, and a container without a known width
    // leaves the notification its own. Otherwise only the width is changed below and the height is
    // kept.
    if (shown == nullptr || width <= 0.0f) return;
    if (auto* own = dynamic_cast<Engine::RectTransform*>(&shown->transform()))
        own->SetSizeDelta({width, own->SizeDelta().y});
}

std::shared_ptr<const Engine::Sprite> BattlefieldFeedbackUI::NotificationIcon(NotificationType _type) const {
    // The first match wins, so a second entry of the same kind has no effect. A kind without an
    // entry is still shown, just without an icon.
    for (const NotificationItem& item : notificationIcons) {
        if (item.notificationType == _type) return item.icon;
    }
    return nullptr;
}

}  // namespace Velmora::Fight
