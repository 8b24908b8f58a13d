#pragma once

#include "1_foundation/tools/OverridableProperty.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Tutorial {

class HelpRecapItemUI;

// One lesson's picture in the recap's table: a sprite asset, per platform.
struct HelpRecapItem {
    TutorialKey key = TutorialKey::critical;
    Tools::OverridableProperty<std::string> recapImageRef;
};

struct HelpRecapPage {
    std::vector<HelpRecapItem> items;
};

// A recap of one area's lessons, opened from the in-run game menu as a scene of its own: pages of
// pictures with their lesson's text, laid side by side in "Viewport/Pages" and slid one page at a
// time (arrow buttons, swipes, the Left and Right keys, the pad's pad left and right). The pages
// show once every picture has loaded. Closing (close button, cancel key, pad back, the device's back
// key) gives the game menu back and unloads the scene, then lets its pictures go.
class HelpRecapController : public Engine::ComponentOf<HelpRecapController>,
                            public UI::IAndroidBackButtonListener {
public:
    static constexpr float PAGE_SLIDE_DURATION = 0.25f;

    std::vector<HelpRecapPage> helpRecapConfig;
    // The recap's title (a text key).
    std::string titleKey;

    Engine::ObjectHandle<Engine::GameObject> paginationHolder;
    // The object whose children are the pages (its rect transform slides).
    Engine::ObjectHandle<Engine::GameObject> pagesContainerToMove;
    Engine::ObjectHandle<UI::UIGroupManager> nextButton;
    Engine::ObjectHandle<UI::UIGroupManager> prevButton;

    HelpRecapController() = default;
    // A copy has the settings, none of the parts or state.
    HelpRecapController(const HelpRecapController& _other);

    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    // The page at `_pageIndex`; an index out of range is reported and leaves the page as it was.
    void SetPage(int _pageIndex, bool _instant);
    void OnNextFromButton();
    void OnPrevFromButton();
    // Left: the next page; right: the previous one; up and down do nothing.
    void OnSwipeCallback(int _direction);
    void CloseFromInput();
    // The picture of the first item with that key, pages and items in order; none when absent.
    std::optional<Engine::AssetReference> GetSpriteForTutorialKey(TutorialKey _key) const;
    // Whether every item below has shown its picture (the pages are then shown).
    bool PagesShown() const;
    bool Closing() const { return closing; }

    bool IsOverridingInGameMenu() const override { return true; }
    void TriggerAndroidBackButtonReaction() override { CloseFromInput(); }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void NextPage();
    void PreviousPage();

    int currentPage = -1;
    bool waitingForPictures = false;
    bool closing = false;
    bool registeredBackButton = false;
    Engine::TweenHandle pageChangeSequence;
    std::vector<Engine::ObjectHandle<HelpRecapItemUI>> items;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Velmora::Tutorial
