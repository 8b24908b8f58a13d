/*
 * These tests drive a screen fade frame by frame and compare what it reports with an expected
 * sequence. The fixture puts the effect on a camera object with an image as its overlay, and
 * routes both the effect's events and the callbacks handed to it into one shared list of strings,
 * so that the order between events and callbacks can be checked. Time moves through StepFrames in
 * steps of 0.1 s. The fades run on the global tweens, which therefore have to be reset between
 * tests and between table rows.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/FadingImageEffects.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Rendering {
namespace {

class FadingImageEffectsTest : public Engine::Testing::EngineFixture {
protected:
    // The tweens are emptied before the systems are hooked to the loop, so a test starts with no
    // fade left over from another. The two subscriptions are kept in members because they have to
    // last as long as the test listens.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fades");
        Engine::GameObject& object = scene.CreateGameObject("MainCamera");
        fade = &object.AddComponent<FadingImageEffects>();
        Engine::GameObject& overlayObject = object.CreateChild("Fade");
        overlay = &overlayObject.AddComponent<Engine::UIImage>();
        fade->overlay = Engine::ObjectHandle<Engine::Graphic>(*overlay);
        toBlack = fade->OnFadeToBlackFinished.Subscribe([this] { events.push_back("toBlack"); });
        fromBlack = fade->OnFadeFromBlackFinished.Subscribe([this] { events.push_back("fromBlack"); });
    }
    // The subscriptions are dropped first: their lambdas write to this fixture's list, and nothing
    // should reach it while the scene is being torn down.
    void TearDown() override {
        toBlack = {};
        fromBlack = {};
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        EngineFixture::TearDown();
    }
    // The returned function holds its own copy of the text and appends it when it is run, not when
    // it is made. A callback that is dropped therefore leaves no trace in the list.
    std::function<void()> Note(std::string _what) {
        return [this, _what] { events.push_back(_what); };
    }

    std::vector<Engine::Subscription> systems;
    FadingImageEffects* fade = nullptr;
    Engine::UIImage* overlay = nullptr;
    Engine::Subscription toBlack;
    Engine::Subscription fromBlack;
    // One list for events and callbacks alike; two separate lists would lose which of them came
    // first.
    std::vector<std::string> events;
};

// One row of the fade table: the state of the screen, the call to make, and what must have been
// logged straight after it and once the frames have run.
struct FadeRow {
    const char* name;
    float startRatio;
    // Acts on the effect; `step` runs frames of 0.1 s in between.
    std::function<void(FadingImageEffects&, std::function<std::function<void()>(std::string)>,
                       std::function<void(int)>)>
        act;
    // What has happened right after the call, before any frame.
    std::vector<std::string> atOnce;
    // Frames of 0.1 s stepped, then everything that happened, and the ratio reached.
    int frames;
    // Counts from the start of the row, so it repeats whatever atOnce holds: a skipped fade has
    // "done" in both and gains nothing from its 8 frames.
    std::vector<std::string> afterwards;
    float endRatio;
};

TEST_F(FadingImageEffectsTest, FadesSkipWhereTheScreenAlreadyIsAndReportTheirEndsInOrder) {
    using V = std::vector<std::string>;
    // The frame counts outlast the fades: 8 frames are 0.8 s against a fade of 0.5 s, and 12
    // frames are 1.2 s against an ellipsis of 0.2 + 0.3 + 0.2 = 0.7 s. Anything reported twice or
    // too late would therefore show up in the list.
    const std::vector<FadeRow> rows = {
        {"to black from clear",
         0.0f,
         [](auto& _f, auto _n, auto) { _f.FadeToBlack(0.5f, _n("done")); },
         {},
         8,
         V{"done", "toBlack"},
         1.0f},
        {"to black when black: skipped, no event", 1.0f,
         [](auto& _f, auto _n, auto) { _f.FadeToBlack(0.5f, _n("done")); }, V{"done"}, 8, V{"done"}, 1.0f},
        {"to black when black, forced: a new fade from clear",
         1.0f,
         [](auto& _f, auto _n, auto) { _f.FadeToBlack(0.5f, _n("done"), Engine::Ease::OutQuad, true); },
         {},
         8,
         V{"done", "toBlack"},
         1.0f},
        {"from black over no time: clear at the first update, callback first",
         1.0f,
         [](auto& _f, auto _n, auto) { _f.FadeFromBlack(0.0f, _n("done")); },
         {},
         1,
         V{"done", "fromBlack"},
         0.0f},
        {"from black when clear: skipped, no event", 0.0f,
         [](auto& _f, auto _n, auto) { _f.FadeFromBlack(0.5f, _n("done")); }, V{"done"}, 8, V{"done"}, 0.0f},
        {"a fade to black kills a running fade from black: its callback never runs",
         1.0f,
         [](auto& _f, auto _n, auto _step) {
             // Two frames use 0.2 s of the 0.5 s, so the screen is part way when the second fade
             // begins. It is not yet black, so the new fade runs instead of being skipped, and
             // "from" must be missing from the log.
             _f.FadeFromBlack(0.5f, _n("from"));
             _step(2);
             _f.FadeToBlack(0.3f, _n("to"));
         },
         {},
         8,
         V{"to", "toBlack"},
         1.0f},
        {"ellipsis: each event twice, the fade's own first",
         0.0f,
         [](auto& _f, auto _n, auto) { _f.Ellipsis(0.2f, 0.3f, 0.2f, _n("end"), _n("atBlack")); },
         {},
         12,
         V{"toBlack", "atBlack", "toBlack", "fromBlack", "end", "fromBlack"},
         0.0f},
        {"ellipsis without a wait",
         0.0f,
         [](auto& _f, auto _n, auto) { _f.Ellipsis(0.2f, 0.0f, 0.2f, _n("end"), _n("atBlack")); },
         {},
         8,
         V{"toBlack", "atBlack", "toBlack", "fromBlack", "end", "fromBlack"},
         0.0f},
        {"a new ellipsis replaces the running one",
         0.0f,
         [](auto& _f, auto _n, auto) {
             // Both calls come in the same frame. Neither "first" nor "firstAtBlack" may appear,
             // even though the first ellipsis was given working callbacks.
             _f.Ellipsis(0.2f, 0.3f, 0.2f, _n("first"), _n("firstAtBlack"));
             _f.Ellipsis(0.2f, 0.3f, 0.2f, _n("second"), _n("secondAtBlack"));
         },
         {},
         12,
         V{"toBlack", "secondAtBlack", "toBlack", "fromBlack", "second", "fromBlack"},
         0.0f},
    };
    for (const FadeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one effect, so running tweens and logged events of the row before must go
        // before the new start ratio is set; a leftover tween could move that ratio again.
        Engine::Tweens::Reset();
        events.clear();
        // Writing the ratio directly puts the screen in its starting state without running a fade,
        // so no event is logged for it.
        fade->fadingRatio = row.startRatio;
        row.act(
            *fade, [this](std::string _what) { return Note(std::move(_what)); },
            [this](int _frames) { StepFrames(_frames, 0.1f); });
        // Checked before a frame has passed: this separates a skipped fade, whose callback runs
        // inside the call, from one that waits for an update, such as the fade over 0 s.
        EXPECT_EQ(events, row.atOnce);
        StepFrames(row.frames, 0.1f);
        EXPECT_EQ(events, row.afterwards);
        EXPECT_FLOAT_EQ(fade->fadingRatio, row.endRatio);
        EXPECT_FALSE(fade->IsFading());
        EXPECT_FALSE(fade->IsInEllipsis());
    }
}

TEST_F(FadingImageEffectsTest, TheOverlayDrawsTheBlendAndTheRatioFollowsTheEase) {
    // The channels differ from each other, so the later check of blue against 0.6 would notice a
    // mixed-up channel.
    fade->fadingColor = {0.2f, 0.4f, 0.6f, 1.0f};
    StepFrames(1, 0.1f);
    EXPECT_FALSE(overlay->gameObject().ActiveSelf()) << "nothing is drawn while clear";

    fade->FadeToBlack(1.0f, {}, Engine::Ease::Linear);
    // Five frames are 0.5 s of a 1 s linear fade, so the ratio should be near 0.5. The bounds 0.3
    // and 0.7 leave room for a frame more or less.
    StepFrames(5, 0.1f);
    EXPECT_GT(fade->fadingRatio, 0.3f);
    EXPECT_LT(fade->fadingRatio, 0.7f);
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    // The overlay's alpha is the ratio, while its colour channels come from fadingColor.
    EXPECT_FLOAT_EQ(overlay->color.a, fade->fadingRatio);
    EXPECT_FLOAT_EQ(overlay->color.b, 0.6f);
    const float linear = fade->fadingRatio;

    // Out-quadratic runs ahead of linear at the same point.
    Engine::Tweens::Reset();
    // Back to clear, so that both curves are compared from the same start. Half way through,
    // out-quadratic gives 1 - 0.5 * 0.5 = 0.75 where linear gives 0.5.
    fade->fadingRatio = 0.0f;
    fade->FadeToBlack(1.0f);
    StepFrames(5, 0.1f);
    EXPECT_GT(fade->fadingRatio, linear);
}

TEST_F(FadingImageEffectsTest, DestroyingTheEffectStopsItsFadesWithoutTheirCallbacks) {
    // A plain fade and an ellipsis are both requested, so callbacks of either kind would be caught
    // if they outlived the object.
    fade->FadeToBlack(0.5f, Note("fade"));
    fade->Ellipsis(0.2f, 0.2f, 0.2f, Note("end"), Note("atBlack"));
    StepFrames(1, 0.1f);
    Engine::EngineObject::DestroyImmediate(fade->gameObject());
    // 1.2 s is longer than the 0.5 s fade and the 0.6 s ellipsis. From here the test reads just
    // the log, because the effect and its overlay went with the object.
    StepFrames(12, 0.1f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Velmora::Rendering
