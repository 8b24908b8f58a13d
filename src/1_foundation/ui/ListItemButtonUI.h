#pragma once

#include "1_foundation/ui/AbstractAttachable.h"
#include "1_foundation/ui/ChildPath.h"
#include "1_foundation/ui/IListItem.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <array>
#include <optional>

namespace Velmora::UI {

// A list entry's button: draws its item (label, info, sub-info, icon), reports hover, click and
// long press, plays the interface sounds and cursors, and on consoles scrolls its list so the
// selected entry is fully in view. Subclasses decide whether the entry is active, how it looks
// and whether it takes a long press.
class ListItemButtonUI : public AbstractAttachable<IListItem>,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::ISelectHandler,
                         public IPointerLongPressStartHandler,
                         public IPointerLongPressEndHandler {
public:
    ListItemButtonUI() = default;
    ListItemButtonUI(const ListItemButtonUI& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ListItemButtonUI>(*this);
    }

    Engine::Event<ListItemButtonUI&> OnPointerEntered;
    Engine::Event<ListItemButtonUI&> OnPointerExited;
    Engine::Event<ListItemButtonUI&> OnPointerClicked;
    Engine::Event<ListItemButtonUI&> OnItemAdded;
    Engine::Event<ListItemButtonUI&> OnLongPressEnded;
    Engine::Event<ListItemButtonUI&> OnLongPressStarted;
    Engine::Event<ListItemButtonUI&> OnInteractabilityChanged;

    Engine::ObjectHandle<Engine::UIText> labelText;
    Engine::ObjectHandle<Engine::UIText> infoText;
    Engine::ObjectHandle<Engine::UIText> subText;
    Engine::ObjectHandle<Engine::GameObject> scrap;
    Engine::ObjectHandle<Engine::UIImage> icon;

    const std::shared_ptr<IListItem>& ListItem() const { return AttachedObject(); }
    bool IsHovered() const { return isHovered; }

    void AttachTo(std::shared_ptr<IListItem> item, bool stubbed = false) override;
    virtual bool IsActive() { return true; }
    virtual void UpdateButtonAppearance();

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& eventData) override;

    // The scroll position (0 bottom, 1 top) that brings entry `index` of `count` into a viewport
    // showing `visible` entries: an entry above comes to the top row, one below to the bottom row.
    static float ScrollPositionFor(int index, int count, int visible, bool aboveViewport);
    // Scrolls the nearest scroll view holding the entry until the entry shows whole.
    void ScrollIntoView();

protected:
    void Awake() override;
    void _Init() override { UpdateButtonAppearance(); }
    void _Refresh() override { UpdateButtonAppearance(); }
    void _Reset() override;

private:
    bool isHovered = false;
    bool wasActive = false;
    std::optional<std::array<ChildPath, 5>> copiedParts;  // where a copy's parts sit in its tree
};

}  // namespace Velmora::UI
