#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "6_screens/events/view/UIShape.h"

#include <functional>

namespace Velmora::FrontEnd {

// One chapter of the chapter selection carousel: its number and name over a tinted picture in the
// chapter's colour. The selected vignette is large and lit, the others dim; hovering shows the
// "new game" line, and clicking (or submitting) raises OnChapterSelected. A story reset plays a
// short confirmation on it.
class ChapterVignetteUI : public Engine::ComponentOf<ChapterVignetteUI> {
public:
    ChapterVignetteUI() = default;
    ChapterVignetteUI(const ChapterVignetteUI& _other) : ComponentOf(_other) {}
    ~ChapterVignetteUI() override;

    Engine::Event<ChapterVignetteUI&> OnChapterSelected;

    Engine::ObjectHandle<Engine::CanvasGroup> vignetteContainer;
    Engine::ObjectHandle<Engine::UIText> chapterTextNumber;
    Engine::ObjectHandle<Engine::UIText> chapterTextName;
    Engine::ObjectHandle<Engine::UIText> newGameText;
    Engine::ObjectHandle<Engine::UIImage> chapterImage;
    // The chapter's scene, drawn over the picture's panel.
    Engine::ObjectHandle<Dialogs::UIShape> chapterScene;
    Engine::ObjectHandle<Engine::UIImage> chapterTint;
    Engine::ObjectHandle<Engine::UIImage> border;
    Engine::ObjectHandle<Engine::UIText> resetMessage;
    Engine::ObjectHandle<Engine::UIText> resetOkIcon;
    Engine::ObjectHandle<Engine::CanvasGroup> resetPanel;

    int ChapterNumber() const { return chapterNumber; }

    void Init(int _chapterNumber);
    void Select(bool _instant);
    void UnSelect(bool _instant);
    void InstantSelect();
    void InstantUnSelect();
    void Hovered(bool _hovered);
    void OnResetStory(std::function<void()> _callback);
    // The player picked this chapter.
    void Choose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void KillAll();

    int chapterNumber = 1;
    float chapterTextNamePosY = 0.0f;
    float chapterTextNumberPosY = 0.0f;
    float resetMessagePosY = 0.0f;
    float resetIconPosY = 0.0f;
    Engine::SequenceHandle selectSequence;
    Engine::SequenceHandle hoverSequence;
    Engine::SequenceHandle resetSequence;
    Engine::Subscription click;
    Engine::Subscription hover;
};

}  // namespace Velmora::FrontEnd
