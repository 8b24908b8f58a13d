#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Vector2.h"
#include "2_rules/profile/UnlockItem.h"
#include "2_rules/profile/UnlocksModel.h"
#include "4_game/root/IUnlockPopup.h"

#include <functional>
#include <string>

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora::FrontEnd {

// What an unlock announces.
enum class UnlockableType { battleship = 0, officer = 1, chapter = 2, skin = 3 };

// The root scene's popup that announces a new unlock (a battleship, an officer, the chapter
// selection or a skin) with a picture and a line: it slides in and fades in over 0.25 s, and out
// again when closed, after which its one-time "on hide" step runs. A second unlock while it is
// up replaces the first announcement. While it is up it has the keys and the pad: its OK is
// selected, and Return, Escape, the pad's A and B close it as a click does. It belongs to the
// screen it was shown over and closes when the game leaves that screen.
class UnlockablePopup : public Engine::ComponentOf<UnlockablePopup>, public Root::IUnlockPopup {
public:
    UnlockablePopup() = default;
    UnlockablePopup(const UnlockablePopup& _other)
        : ComponentOf(_other), finalPosition(_other.finalPosition) {}
    ~UnlockablePopup() override;

    Engine::ObjectHandle<Engine::CanvasGroup> popupCanvas;
    Engine::ObjectHandle<Engine::GameObject> unlockWindow;
    Engine::ObjectHandle<Engine::UIText> unlockWindowText;
    Engine::ObjectHandle<Engine::UIText> messageUnlockWindowText;
    Engine::ObjectHandle<Engine::GameObject> battleshipImageContainer;
    Engine::ObjectHandle<Engine::GameObject> officerImageContainer;
    Engine::ObjectHandle<Engine::GameObject> chapterImageContainer;
    Engine::ObjectHandle<Engine::GameObject> skinImageContainer;
    std::function<void()> onHide;
    Engine::Vector2 finalPosition{0.0f, 0.0f};

    // The single popup; searched in the loaded scenes when none registered (reported when none exists).
    static UnlockablePopup* Instance();
    // The registered popup is up over the screen (from its showing until it has hidden).
    static bool IsUp();

    void OnItemUnlocked(const PlayerStatus::UnlockItem& _unlockItem);
    // Announces every unlock of these unlocks from now on, in place of the unlocks listened to
    // before, for as long as the popup lives: an unlock made away from the menu that set it (a
    // chapter's end) is announced too.
    void ListenTo(PlayerStatus::UnlocksModel& _unlocks);
    void Init(const std::string& _unlockedId, UnlockableType _unlockableType);
    void Show();
    void Hide();
    bool IsShown() const;

    // Root::IUnlockPopup
    void SetOnHide(std::function<void()> _onHide) override { onHide = std::move(_onHide); }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void SetWindow(Engine::Vector2 _size, float _y);
    // The officer's still figure in the holder; false when the officer has none.
    static bool ShowOfficerFigure(Engine::GameObject& _holder, const Fight::OfficerDefinition& _officer);

    Engine::SequenceHandle apparitionSequence;
    // The screen the popup was shown over, and whether it is closing.
    SceneName shownOver = SceneName::none;
    bool hiding = false;
    Engine::Subscription closeClick;
    Engine::Subscription unlockSubscription;
};

}  // namespace Velmora::FrontEnd
