#include "FrontEndFixture.h"

#include "7_shell/frontend/chapters/ChapterTimeline.h"
#include "7_shell/frontend/chapters/ChapterUI.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Velmora::FrontEnd::Testing {
namespace {

class ChapterTimelineTest : public FrontEndFixture {
protected:
    ChapterTimeline& OpenTimeline(int _chapter) {
        GameState::SetChapter(_chapter);
        Engine::GameObject& object = scene->CreateGameObject("Timeline" + std::to_string(_chapter));
        ChapterTimeline& timeline = object.AddComponent<ChapterTimeline>();
        timeline.Init();
        return timeline;
    }
    static float Alpha(const ChapterUI& _entry) {
        const Engine::CanvasGroup* group = _entry.chapterUIContainer.Get();
        return group != nullptr ? group->alpha : -1.0f;
    }
};

// The main menu's timeline holds the chapter before the current one, the current one and the one
// after it, and no other; at either end of the story only the neighbour there. The neighbours wait
// out of sight until the current chapter is hovered.
TEST_F(ChapterTimelineTest, ThePreviousCurrentAndNextChapterAreOnTheTimeline) {
    struct Case {
        int chapter;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{3, {2, 3, 4}}, Case{6, {5, 6}}}) {
        SCOPED_TRACE(c.chapter);
        ChapterTimeline& timeline = OpenTimeline(c.chapter);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            ChapterUI* entry = timeline.chapterUIs[static_cast<std::size_t>(i - 1)].Get();
            ASSERT_NE(entry, nullptr);
            const bool shown = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            EXPECT_EQ(entry->gameObject().ActiveSelf(), shown);
            if (!shown) continue;
            EXPECT_FLOAT_EQ(Alpha(*entry), i == c.chapter ? 1.0f : 0.0f);
        }
    }
}

// Hovering the current chapter brings its neighbours into sight; leaving takes them away again.
TEST_F(ChapterTimelineTest, HoveringTheCurrentChapterBringsItsNeighboursIntoSight) {
    ChapterTimeline& timeline = OpenTimeline(3);
    ChapterUI& current = *timeline.chapterUIs[2].Get();
    current.OnHovered.Raise(true, current);
    StepFrames(4, 0.2f);
    EXPECT_FLOAT_EQ(Alpha(*timeline.chapterUIs[1].Get()), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*timeline.chapterUIs[3].Get()), 1.0f);
    current.OnHovered.Raise(false, current);
    StepFrames(4, 0.2f);
    EXPECT_FLOAT_EQ(Alpha(*timeline.chapterUIs[1].Get()), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*timeline.chapterUIs[3].Get()), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(current), 1.0f);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
