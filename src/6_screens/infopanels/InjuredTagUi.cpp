/*
 * Builds a small icon in the danger colour and switches its whole object on or off with the
 * officer's damage.
 */
#include "6_screens/infopanels/InjuredTagUi.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIIcon.h"

namespace Velmora::InfoPanels {

InjuredTagUi& InjuredTagUi::Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                   float _size) {
    Engine::GameObject& root =
        Widgets::WidgetKit::TopLeft(_parent, std::move(_name), _position, {_size, _size});
    InjuredTagUi& tag = root.AddComponent<InjuredTagUi>();
    Engine::UIIcon& icon = Widgets::IconImage::On(root, ICON, Widgets::Palette::Colors().DefaultDanger());
    // Lets the pointer reach what lies under the icon.
    icon.raycastTarget = false;
    root.SetActive(false);
    return tag;
}

void InjuredTagUi::UpdateHealthStatus(const IOfficer* _officer) {
    const bool injured = _officer != nullptr && _officer->Damaged();
    // The comparison leaves the object alone while nothing changes, which matters because
    // MiniSkillViz calls this on each of its updates.
    if (gameObject().ActiveSelf() != injured) gameObject().SetActive(injured);
}

}  // namespace Velmora::InfoPanels
