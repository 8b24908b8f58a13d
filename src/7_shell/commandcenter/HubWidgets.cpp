/*
 * Makes fading groups and texts with the settings the hub's screens share, each added to an object
 * the caller provides and returned for further changes.
 */
#include "7_shell/commandcenter/HubWidgets.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::CommandCenter::HubWidgets {

UI::UIGroupManager& HiddenGroup(Engine::GameObject& _object, float _fade) {
    auto& group = _object.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = _fade;
    // Hides the group at once, so that a new screen is not seen before it is first faded in.
    group.InstantHide(false, false);
    return group;
}

Engine::UIText& Text(Engine::GameObject& _object, float _size, Engine::Color _color,
                     Engine::TextAlignment _alignment, bool _wrap) {
    Engine::UIText& text = Widgets::WidgetKit::TextOn(_object, _size, {1, 1, 1, 1}, _alignment);
    text.color = _color;
    text.raycastTarget = false;
    text.EditSettings().wrap = _wrap;
    if (!_wrap) text.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

}  // namespace Velmora::CommandCenter::HubWidgets
