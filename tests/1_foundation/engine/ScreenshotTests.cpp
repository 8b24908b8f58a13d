#include "RenderFixture.h"
#include "ScreenshotCompare.h"
#include "WindowTestSupport.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SdlWindowBackend.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/TrailRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kChannelTolerance = 8;
constexpr double kDifferingShare = 0.005;

// The fixture scene after half a second: the comet half way along its run, trailing, the beacon
// half way through its pulse, the signal half way through its animator clip, and captions in
// English, Russian and Japanese (the last through the font's fallback).
class ScreenshotTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Device::SetScreenSize(kWidth, kHeight);
        const SceneLoadResult result = SceneManager::LoadScene("scenes/Fixture");
        ASSERT_TRUE(result.Ok());
        ASSERT_TRUE(messages.empty()) << messages.front();
        tweenTicker = loop.AddTicker(FramePhase::PostUpdate, [] { Tweens::Tick(); });
        Scene& scene = *SceneManager::GetSceneByName("Fixture");
        Transform& comet = FindRoot(scene, "Comet").transform();
        Tweens::To([&comet] { return comet.Position(); }, [&comet](Vector3 p) { comet.SetPosition(p); },
                   Vector3{7, -3.5f, 0}, 1.0f)
            .SetEase(Ease::Linear);
        Transform& beacon = FindRoot(scene, "Beacon").transform();
        Tweens::To([&beacon] { return beacon.LocalScale(); },
                   [&beacon](Vector3 s) { beacon.SetLocalScale(s); }, Vector3{3, 3, 1}, 1.0f)
            .SetEase(Ease::Linear);
        Tweens::To([&beacon] { return beacon.LocalEulerAngles().z; },
                   [&beacon](float z) {
                       beacon.SetLocalEulerAngles({0, 0, z});
                   },
                   90.0f, 1.0f)
            .SetEase(Ease::Linear);
    }

    static GameObject& FindRoot(Scene& scene, const std::string& name) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            if (scene.GetRoot(i)->Name() == name) return *scene.GetRoot(i);
        }
        ADD_FAILURE() << "no object " << name;
        return *scene.GetRoot(0);
    }

    // Steps the half second with the given backend drawing each frame.
    void PlayHalfASecond(IRenderBackend& backend) {
        RenderPass pass(backend);
        const Subscription render = pass.Install(loop);
        StepFrames(30, 1.0f / 60.0f);
    }

    static std::filesystem::path Reference() {
        return std::filesystem::path(VELMORA_TEST_DATA_DIR) / "render" / "Fixture.png";
    }

    Subscription tweenTicker;
};

// A one-pixel white texture, so that a textured triangle shows its vertices' colours.
std::shared_ptr<const Image> WhitePixel() {
    auto white = std::make_shared<Image>(1, 1);
    std::fill(white->rgba.begin(), white->rgba.end(), std::uint8_t{255});
    return white;
}

// What the window shows of the frame it was last handed is what the software backend draws of it.
void ExpectTheWindowShowsWhatSoftwareDraws(SdlWindowBackend& _window, const RenderFrame& _frame) {
    std::string error;
    Image shown;
    ASSERT_TRUE(_window.ReadPixels(shown, error)) << error;
    Image drawn(kWidth, kHeight);
    SoftwareRenderBackend::Draw(drawn, _frame);
    const ImageDifference d = Compare(shown, drawn, 24);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.01);
}

TEST_F(ScreenshotTest, TheFixtureSceneMatchesItsReference) {
    SoftwareRenderBackend backend(kWidth, kHeight);
    PlayHalfASecond(backend);
    std::string error;
    if (UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(Reference(), error)) << error;
        GTEST_SKIP() << "wrote " << Reference();
    }
    const auto reference = PngFile::Read(Reference(), error);
    ASSERT_TRUE(reference) << error;
    const ImageDifference d = Compare(backend.Target(), *reference, kChannelTolerance);
    const std::filesystem::path actual = Engine::Testing::ActualPictureOf("Fixture");
    if (!d.sameSize || d.differingShare > kDifferingShare) backend.SaveScreenshot(actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, kDifferingShare) << "the frame drawn is in " << actual;
}

TEST_F(ScreenshotTest, TheFixtureSceneDrawsInTheExpectedOrder) {
    RecordingRenderBackend backend(kWidth, kHeight);
    PlayHalfASecond(backend);
    EXPECT_THAT(backend.DrawOrder("MainCamera"),
                ::testing::ElementsAre("Route", "Comet", "Beacon", "Caption EN", "Caption RU", "Caption JA",
                                       "Station", "Flagship", "Escort", "Signal"));
    const auto& trail = *SceneManager::FindFirstActive<TrailRenderer>();
    EXPECT_GT(trail.PositionCount(), 10u);
}

TEST_F(ScreenshotTest, TheFixtureIsCaughtMidClipWithItsCaptionsInTheirFonts) {
    RecordingRenderBackend backend(kWidth, kHeight);
    PlayHalfASecond(backend);
    const Animator& animator = *SceneManager::FindFirstActive<Animator>();
    const AnimatorStateInfo state = animator.GetCurrentStateInfo(0);
    EXPECT_EQ(state.name, "Sweep");
    EXPECT_NEAR(state.normalizedTime, 0.5f, 1.0f / 60.0f);
    const GameObject& signal = animator.gameObject();
    EXPECT_NEAR(signal.transform().LocalPosition().x, 2.0f + 4.0f * state.normalizedTime, 1e-3f);
    EXPECT_NEAR(signal.GetComponent<SpriteRenderer>()->color.g, 1.0f - state.normalizedTime, 1e-3f);

    // Latin and Cyrillic come from the default font, Japanese from its fallback; nothing is missing.
    Scene& scene = *SceneManager::GetSceneByName("Fixture");
    for (const char* caption : {"Caption EN", "Caption RU", "Caption JA"}) {
        SCOPED_TRACE(caption);
        const TextRenderer& text = *FindRoot(scene, caption).GetComponent<TextRenderer>();
        const TextLayout layout = TextEngine::Layout(text.Text(), text.Settings());
        ASSERT_FALSE(layout.runs.empty());
        for (const TextGlyphRun& run : layout.runs) {
            EXPECT_FALSE(run.missing);
            EXPECT_EQ(FontLibrary::FaceFont(run.face),
                      std::string(caption) == "Caption JA" ? "MainJA" : "Default");
        }
    }
}

TEST_F(ScreenshotTest, TheWindowDrawsTheSameFrameAsTheSoftwareBackend) {
    // A window on SDL's off-screen video driver, where that driver can draw. The GL driver
    // behind it keeps some allocations until the process ends; they are not ours to free.
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, kWidth, kHeight, error)) GTEST_SKIP() << error;
    ASSERT_EQ(window.Width(), kWidth);
    window.SetCaptureFrames(true);
    PlayHalfASecond(window);
    Image shown;
    ASSERT_TRUE(window.ReadPixels(shown, error)) << error;
    window.Close();
    const auto reference = PngFile::Read(Reference(), error);
    ASSERT_TRUE(reference) << error;
    const ImageDifference d = Compare(shown, *reference, 24);
    if (d.differingShare > 0.03)
        PngFile::Write(shown, std::filesystem::temp_directory_path() / "velmora-Fixture-window.png", error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.03);
}

TEST_F(ScreenshotTest, EnlargedSpritesAndTextLookTheSameInTheWindow) {
    // A sprite enlarged 3.4 times and turned, and text at 1.5 times its size: both backends
    // filter the sprite smoothly and draw the text at its size on screen, so their frames agree.
    SceneManager::UnloadScene("Fixture");
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Enlarged");
    ASSERT_TRUE(result.Ok());
    SoftwareRenderBackend software(kWidth, kHeight);
    {
        RenderPass pass(software);
        pass.Render();
    }
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, kWidth, kHeight, error)) GTEST_SKIP() << error;
    window.SetCaptureFrames(true);
    {
        RenderPass pass(window);
        pass.Render();
    }
    Image shown;
    ASSERT_TRUE(window.ReadPixels(shown, error)) << error;
    window.Close();
    const ImageDifference d = Compare(shown, software.Target(), 24);
    if (d.differingShare > 0.002) {
        PngFile::Write(shown, std::filesystem::temp_directory_path() / "velmora-Enlarged-window.png", error);
        software.SaveScreenshot(std::filesystem::temp_directory_path() / "velmora-Enlarged-software.png",
                                error);
    }
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.002) << "the frames are in " << std::filesystem::temp_directory_path();
}

// Commands one after the other with one texture, whose triangles follow each other, take one draw
// call; a change of texture, a gap in the vertices or a command's stray vertex starts another. The
// window shows what the software backend draws all the same.
TEST_F(ScreenshotTest, TheWindowMergesCommandsThatShareATexture) {
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, kWidth, kHeight, error)) GTEST_SKIP() << error;
    window.SetCaptureFrames(true);
    const std::shared_ptr<const Image> flat;
    const std::shared_ptr<const Image> textured = WhitePixel();
    struct Part {
        const std::shared_ptr<const Image>* texture;
        std::uint32_t gapBefore;  // vertices skipped before the command's
        std::uint32_t stray;      // vertices past its whole triangles
    };
    struct MergeCase {
        const char* name;
        std::vector<Part> parts;
        int calls;
    };
    const MergeCase cases[] = {
        {"one texture throughout", {{&flat, 0, 0}, {&flat, 0, 0}, {&flat, 0, 0}}, 1},
        {"the texture changes", {{&flat, 0, 0}, {&textured, 0, 0}, {&flat, 0, 0}}, 3},
        {"a gap in the vertices", {{&textured, 0, 0}, {&textured, 3, 0}}, 2},
        {"a stray vertex", {{&flat, 0, 1}, {&flat, 0, 0}, {&flat, 0, 0}}, 2},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        RenderView view;
        view.width = kWidth;
        view.height = kHeight;
        view.background = {0.1f, 0.1f, 0.2f, 1.0f};
        view.commandCount = static_cast<std::uint32_t>(c.parts.size());
        frame.views.push_back(view);
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            const Part& part = c.parts[i];
            frame.vertices.resize(frame.vertices.size() + part.gapBefore);
            RenderCommand command;
            command.texture = *part.texture;
            command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
            command.vertexCount = 6 + part.stray;
            // Two triangles: a band of its own across the frame, in a colour of its own.
            const float x0 = 20.0f + 70.0f * static_cast<float>(i);
            const float x1 = x0 + 60.0f;
            const Color color{0.3f + 0.3f * static_cast<float>(i), 0.8f - 0.2f * static_cast<float>(i), 0.4f,
                              1.0f};
            for (const Vector2 p : {Vector2{x0, 20}, Vector2{x1, 20}, Vector2{x1, 160}, Vector2{x0, 20},
                                    Vector2{x1, 160}, Vector2{x0, 160}}) {
                frame.vertices.push_back({p, {0.5f, 0.5f}, color});
            }
            for (std::uint32_t s = 0; s < part.stray; ++s) frame.vertices.push_back({{0, 0}, {0, 0}, color});
            frame.commands.push_back(command);
        }
        window.Submit(frame);
        EXPECT_EQ(window.LastFrameGeometryCalls(), c.calls);
        ExpectTheWindowShowsWhatSoftwareDraws(window, frame);
    }
    window.Close();
}

// The window hands SDL each vertex's own colour however the colours of a frame follow each other:
// a band in one colour, a band fading between two (the colours taking turns from vertex to vertex),
// and colours coming back after others, on flat and textured triangles alike.
TEST_F(ScreenshotTest, TheWindowGivesEveryVertexItsOwnColour) {
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, kWidth, kHeight, error)) GTEST_SKIP() << error;
    window.SetCaptureFrames(true);
    const std::shared_ptr<const Image> white = WhitePixel();
    const Color red{0.9f, 0.1f, 0.1f, 1.0f};
    const Color green{0.1f, 0.8f, 0.2f, 1.0f};
    const Color blue{0.2f, 0.3f, 0.9f, 1.0f};
    const Color dim{0.5f, 0.5f, 0.5f, 0.4f};
    // Each band's left and right colours.
    const std::pair<Color, Color> bands[] = {{red, red},   {green, green}, {red, blue},   {blue, red},
                                             {dim, green}, {red, red},     {blue, green}, {green, dim},
                                             {blue, blue}, {red, green}};
    RenderFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    RenderView view;
    view.width = kWidth;
    view.height = kHeight;
    view.background = {0.0f, 0.0f, 0.0f, 1.0f};
    for (int half = 0; half < 2; ++half) {
        RenderCommand command;
        if (half == 1) command.texture = white;
        command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
        const float y0 = 10.0f + 85.0f * static_cast<float>(half);
        const float y1 = y0 + 75.0f;
        for (std::size_t b = 0; b < std::size(bands); ++b) {
            const float x0 = 10.0f + 30.0f * static_cast<float>(b);
            const float x1 = x0 + 30.0f;
            const auto [left, right] = bands[b];
            for (const RenderVertex& v :
                 {RenderVertex{{x0, y0}, {0.5f, 0.5f}, left}, RenderVertex{{x1, y0}, {0.5f, 0.5f}, right},
                  RenderVertex{{x1, y1}, {0.5f, 0.5f}, right}, RenderVertex{{x0, y0}, {0.5f, 0.5f}, left},
                  RenderVertex{{x1, y1}, {0.5f, 0.5f}, right}, RenderVertex{{x0, y1}, {0.5f, 0.5f}, left}}) {
                frame.vertices.push_back(v);
            }
        }
        command.vertexCount = static_cast<std::uint32_t>(frame.vertices.size()) - command.firstVertex;
        frame.commands.push_back(command);
    }
    view.commandCount = static_cast<std::uint32_t>(frame.commands.size());
    frame.views.push_back(view);
    // Twice: the second frame starts from what the first one left behind.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        window.Submit(frame);
        ExpectTheWindowShowsWhatSoftwareDraws(window, frame);
    }
    window.Close();
}

}  // namespace
}  // namespace Velmora::Engine::Testing
