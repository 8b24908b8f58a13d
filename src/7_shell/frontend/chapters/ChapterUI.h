/*
 * Declares a strip entry that is built on Awake or on the first Init, whichever comes first, and
 * reports hovering to its owner through an event.
 */
#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"

namespace Velmora::FrontEnd {

// One chapter on the main menu's timeline: its number and name, or a lock for the chapter to come.
class ChapterUI : public Engine::ComponentOf<ChapterUI> {
public:
    ChapterUI() = default;
    // Only the base is copied. The handles start empty and the number at 1, so a copy has to be
    // built and given its chapter by its own Init.
    ChapterUI(const ChapterUI& _other) : ComponentOf(_other) {}
    ~ChapterUI() override;

    // The flag is true on enter and false on exit; the entry comes along so that one handler can
    // tell which chapter it was.
    Engine::Event<bool, ChapterUI&> OnHovered;

    Engine::ObjectHandle<Engine::CanvasGroup> chapterUIContainer;
    Engine::ObjectHandle<Engine::UIText> chapterText;
    Engine::ObjectHandle<Engine::UIText> chapterTextName;
    Engine::ObjectHandle<Engine::GameObject> locked;

    int ChapterNumber() const { return chapterNumber; }
    void Init(bool _locked, bool _finished, int _chapterNumber);
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    int chapterNumber = 1;
    Engine::SequenceHandle hoverSequence;
    Engine::Subscription hover;
};

}  // namespace Velmora::FrontEnd
