#pragma once

#include "7_shell/frontend/chapters/BattleshipBadgeUI.h"
#include "7_shell/frontend/chapters/ChapterVignetteUI.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/AbstractSwipeHandler.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <vector>

namespace Velmora::FrontEnd {

// The chapter selection panel: a carousel of the six chapter vignettes, 500 units apart, with
// arrows, position dots and the completion badges of each starting battleship for the chapter
// shown. Choosing a vignette raises OnChapterSelected (the main menu starts a game in the panel's
// current chapter); the reset button, after a confirmation, resets the chapter's story and, when
// the run in progress is of that chapter, ends it and raises OnChapterReset.
class ChapterSelectionUI : public Engine::ComponentOf<ChapterSelectionUI, UI::AbstractSwipeHandler>,
                           public UI::IAndroidBackButtonListener {
public:
    static constexpr int CHAPTER_NUMBER = 6;
    static constexpr float VIGNETTE_SIZE = 480.0f;
    static constexpr float VIGNETTE_SPACING = 20.0f;
    static constexpr float VIGNETTE_STEP = VIGNETTE_SIZE + VIGNETTE_SPACING;

    ChapterSelectionUI() = default;
    ChapterSelectionUI(const ChapterSelectionUI& _other) : ComponentOf(_other) {}
    ~ChapterSelectionUI() override;

    Engine::Event<ChapterSelectionUI&> OnChapterSelected;
    Engine::Event<ChapterSelectionUI&> OnChapterReset;

    Engine::ObjectHandle<Engine::CanvasGroup> chapterUIContainer;
    Engine::ObjectHandle<Engine::GameObject> badgeContainer;
    Engine::ObjectHandle<Engine::GameObject> vignetteContainer;
    Engine::ObjectHandle<Engine::UIText> badgeStatus;
    Engine::ObjectHandle<Engine::Button> leftButton;
    Engine::ObjectHandle<Engine::Button> rightButton;
    Engine::ObjectHandle<Engine::Button> resetButton;
    Engine::ObjectHandle<Engine::Button> cancelButton;
    Engine::ObjectHandle<Engine::GameObject> positionContainer;
    Engine::ObjectHandle<Engine::UIImage> positionPrefab;

    int CurrentChapterNumber() const { return currentChapterNumber; }
    bool IsShown() const { return isShown; }
    bool CanNavigate() const { return canNavigate; }
    const std::vector<Engine::ObjectHandle<ChapterVignetteUI>>& Vignettes() const {
        return chapterVignetteUIs;
    }
    const std::vector<Engine::ObjectHandle<BattleshipBadgeUI>>& Badges() const { return battleshipBadgeUIs; }
    int CurrentlyDisplayedBadgeIndex() const { return currentlyDisplayedBadgeIndex; }

    void Init(int _chapterNumber);
    void Show();
    void Hide();
    void SelectChapter(int _chapterNumber, bool _instant);
    void SelectNextChapter();
    void SelectPreviousChapter();
    void OnResetChapterClickedCb();
    void ForceDisplayBadgeInfo(int _index);
    void ForceHideBadgeInfo() { ForceDisplayBadgeInfo(-1); }
    // The more-info action: the next badge's information, cycling from the first.
    void ShowNextBadgeInfo();

    // UI::ISwipeHandler
    void OnSwipe(UI::SwipeEventData& _eventData) override;
    // UI::IAndroidBackButtonListener
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { Hide(); }

    static void Register();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ChangeChapter(int _chapterNumber, bool _instant);
    void ClearBadgeStatus();
    void OnBadgeHovered(bool _hovered, BattleshipBadgeUI& _badge);
    void OnBadgeClicked(BattleshipBadgeUI& _badge);
    void RefreshResetButton();
    void ConfirmReset();
    static void SetButton(Engine::Button* _button, bool _on);

    std::vector<Engine::ObjectHandle<ChapterVignetteUI>> chapterVignetteUIs;
    std::vector<Engine::ObjectHandle<BattleshipBadgeUI>> battleshipBadgeUIs;
    std::vector<Engine::ObjectHandle<Engine::UIImage>> positionDots;
    std::vector<Engine::Subscription> subscriptions;
    int currentChapterNumber = 1;
    bool isShown = false;
    bool canNavigate = false;
    int currentlyDisplayedBadgeIndex = -1;
    Engine::SequenceHandle selectionSequence;
    Engine::SequenceHandle hoverSequence;
    Engine::SequenceHandle appearanceSequence;
};

}  // namespace Velmora::FrontEnd
