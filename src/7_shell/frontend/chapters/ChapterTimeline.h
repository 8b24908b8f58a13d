#pragma once

#include "7_shell/frontend/chapters/ChapterUI.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include <array>

namespace Velmora::FrontEnd {

// The main menu's chapter strip: the chapter before the current one (finished), the current one
// and the next (locked), joined by lines; hovering the current one shows its neighbours.
class ChapterTimeline : public Engine::ComponentOf<ChapterTimeline> {
public:
    ChapterTimeline() = default;
    ChapterTimeline(const ChapterTimeline& _other) : ComponentOf(_other) {}
    ~ChapterTimeline() override;

    Engine::ObjectHandle<Engine::CanvasGroup> chapterTimelineContainer;
    std::array<Engine::ObjectHandle<ChapterUI>, 6> chapterUIs;
    std::array<Engine::ObjectHandle<Engine::GameObject>, 2> fillers;
    std::array<Engine::ObjectHandle<Engine::GameObject>, 2> lines;

    void Init();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void OnChapterHovered(bool _hovered, ChapterUI& _chapter);

    Engine::Vector2 finalPosition;
    Engine::SequenceHandle appearanceSequence;
    Engine::Subscription hover;
};

}  // namespace Velmora::FrontEnd
