#pragma once

#include "1_foundation/ui/ChildPath.h"
#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <memory>
#include <optional>

namespace Velmora::Exploration {
class OmniForgeItem;
}

namespace Velmora::InfoPanels {

// One of the player's squadrons in the forge's list: its name and the fuel its forging costs,
// the pay section while its mark is within the forge's reach (the max-reached section beyond),
// and a mark while it is the selected entry. It follows the player's fuel.
class OmniForgeSquadronListItemView : public UI::ListItemButtonUI {
public:
    OmniForgeSquadronListItemView() = default;
    OmniForgeSquadronListItemView(const OmniForgeSquadronListItemView& _other);
    ~OmniForgeSquadronListItemView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<OmniForgeSquadronListItemView>(*this);
    }

    // Shown for a wrecked squadron (the wrecked look of its picture).
    Engine::ObjectHandle<Engine::GameObject> wreckedSection;
    Engine::ObjectHandle<Engine::GameObject> maxReachedSection;
    Engine::ObjectHandle<Engine::GameObject> paySection;
    Engine::ObjectHandle<Engine::GameObject> selectedImage;

    bool Selected() const { return selected; }
    void SetSelected(bool _selected);
    Exploration::OmniForgeItem* Item() const;

    // The forge can forge this squadron now.
    bool IsActive() override;
    // A long press starts on phones and consoles only, on an active entry.
    void UpdateButtonAppearance() override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;

protected:
    void Awake() override;
    void _Init() override;
    void _Reset() override;

private:
    bool selected = false;
    Engine::Subscription fuelChanged;
    std::optional<std::array<UI::ChildPath, 4>> copiedParts;
};

}  // namespace Velmora::InfoPanels
