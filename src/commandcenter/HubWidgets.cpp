/*
 * Small builders for the hub's interface parts, which attach a group or a text to an existing
 * object and return it for further setup.
 */
#include "commandcenter/HubWidgets.h"

#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "widgets/WidgetKit.h"
#include "ui/UIGroupManager.h"

namespace Velmora::CommandCenter::HubWidgets {

UI::UIGroupManager& HiddenGroup(Engine::GameObject& _object, float _fade) {
    // Adds a new group on each call, so call it once per object.
    auto& group = _object.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = _fade;
    group.InstantHide(false, false);
    return group;
}

Engine::UIText& Text(Engine::GameObject& _object, float _size, Engine::Color _color, Engine::TextAlignment _alignment,
                     bool _wrap) {
    Engine::UIText& text = Widgets::WidgetKit::TextOn(_object, _size, {1, 1, 1, 1}, _alignment);
    text.color = _color;
    text.raycastTarget = false;
    text.EditSettings().wrap = _wrap;
    // Text on one line is cut with an ellipsis; wrapped text keeps the overflow it got from the
    // kit.
    if (!_wrap) text.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

}  // namespace Velmora::CommandCenter::HubWidgets
