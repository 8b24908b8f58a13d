#pragma once

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/Tooltip.h"

#include <string>

namespace Velmora::FrontEnd {

// A chapter's badge on a battleship button of run customization: the chapter's Roman numeral and
// the markers of every difficulty up to the highest one that battleship has won the chapter at.
class ChapterBadgeUI : public Engine::ComponentOf<ChapterBadgeUI> {
public:
    ChapterBadgeUI() = default;
    ChapterBadgeUI(const ChapterBadgeUI& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<Engine::CanvasGroup> badgeContainer;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::GameObject> rankContainer;
    Engine::ObjectHandle<Engine::GameObject> completionLevelEasy;
    Engine::ObjectHandle<Engine::GameObject> completionLevelNormal;
    Engine::ObjectHandle<Engine::GameObject> completionLevelHard;
    Engine::ObjectHandle<Engine::UIText> chapterNumberText;
    // Shows the chapter, the battleship and the difficulty won while the pointer is over the badge.
    Engine::ObjectHandle<UI::Tooltip> tooltip;

    void Init(int _chapterNumber, const std::string& _battleshipId);
    Difficulty Level() const { return level; }
    void SetLevel(Difficulty _level);

protected:
    void Awake() override;

private:
    void Build();
    void Refresh();

    int chapterNumber = 1;
    std::string battleshipID;
    Difficulty level = Difficulty::None;
};

}  // namespace Velmora::FrontEnd
