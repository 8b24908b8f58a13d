/*
 * Checks that Screen and Device answer from fixed headless values when there is no window, and
 * from the window while one is open. The window tests use SDL and skip themselves when the
 * offscreen window cannot be opened. They push events into SDL's queue and let PollEvents turn
 * them into focus, minimise and quit state. The last test renders through two cameras and reads
 * the pixels back from the window.
 */
#include "EngineFixture.h"
#include "WindowTestSupport.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

class ScreenTest : public EngineFixture {
protected:
    // Screen and Device are reached through static calls, so what a test sets, such as a
    // resolution or frame limit, would otherwise carry over to the next one. They are reset before
    // the base fixture is taken down.
    void TearDown() override {
        Screen::Reset();
        Device::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ScreenTest, WithoutAWindowTheScreenIsTheDevicesHeadlessOne) {
    EXPECT_EQ(Screen::Driver(), nullptr);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Dpi(), 96.0f);
    // Headless, the list holds just the one default mode, and 0 stands in for its refresh rate.
    EXPECT_EQ(Screen::Resolutions(), (std::vector<ScreenResolution>{{1920, 1080, 0}}));
    EXPECT_EQ(Screen::Orientation(), DeviceOrientation::Unknown);
    EXPECT_TRUE(Device::GraphicsDeviceName().empty());

    std::string error;
    EXPECT_FALSE(Screen::SetResolution(0, 720, false, error));
    // The refusal has to quote the size asked for, so the caller can see which value was wrong.
    EXPECT_NE(error.find("0 × 720"), std::string::npos) << error;
    ASSERT_TRUE(Screen::SetResolution(1280, 720, true, error));
    EXPECT_EQ(Screen::CurrentResolution(), (ScreenResolution{1280, 720, 0}));
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 0, 1280, 720}));

    // The frame limiter is remembered; any value below 1 means no limit.
    EXPECT_EQ(Screen::TargetFrameRate(), -1);
    Screen::SetTargetFrameRate(30);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    Screen::SetTargetFrameRate(0);
    EXPECT_EQ(Screen::TargetFrameRate(), -1);
}

TEST_F(ScreenTest, AnOpenWindowAnswersTheScreenAndDeviceQueries) {
    // Needs a name, since an unnamed temporary would end with this statement. It is declared
    // before the window and so is destroyed after it, which covers the driver's work while closing
    // too.
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, 400, 300, error)) GTEST_SKIP() << error;
    EXPECT_EQ(Screen::Driver(), &window);
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Device::ScreenHeight(), 300);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 0, 400, 300}));
    EXPECT_GT(Screen::Dpi(), 0.0f);
    EXPECT_FALSE(Device::GraphicsDeviceName().empty());
    const std::vector<ScreenResolution> modes = Screen::Resolutions();
    // The loop below starts at 1 and would pass without checking a thing on an empty list, so that
    // case is ruled out first.
    ASSERT_FALSE(modes.empty());
    // Each mode is compared with the one before it: widths may not grow, and neighbours may not be
    // equal. Modes of equal width and different height are allowed.
    for (std::size_t i = 1; i < modes.size(); ++i) {
        EXPECT_GE(modes[i - 1].width, modes[i].width);
        EXPECT_NE(modes[i - 1], modes[i]);
    }

    ASSERT_TRUE(Screen::SetResolution(480, 270, false, error)) << error;
    EXPECT_EQ(window.Width(), 480);
    EXPECT_EQ(Screen::CurrentResolution().height, 270);
    EXPECT_FALSE(Screen::FullScreen());

    Screen::SetTargetFrameRate(120);
    EXPECT_EQ(window.TargetFrameRate(), 120);
    Screen::SetTargetFrameRate(-1);
    // No limit is written differently on each side: Screen reports -1, while the window holds 0.
    EXPECT_EQ(window.TargetFrameRate(), 0);
    EXPECT_EQ(Screen::TargetFrameRate(), -1);

    window.Close();
    // Closing also detaches the window from Screen, so later queries do not reach a closed window.
    EXPECT_EQ(Screen::Driver(), nullptr);
    EXPECT_TRUE(Device::GraphicsDeviceName().empty());
}

TEST_F(ScreenTest, TheWindowReportsFocusMinimisingAndQuitAndKeepsTheScreenAwake) {
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, 320, 180, error)) GTEST_SKIP() << error;
    std::vector<std::string> seen;
    const Subscription focus =
        window.OnFocusChanged().Subscribe([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    const Subscription minimised = window.OnMinimizedChanged().Subscribe(
        [&](bool on) { seen.push_back(on ? "minimised" : "restored"); });
    // Puts a window event in SDL's queue as the system would. SDL copies the event, so the local
    // one may go out of scope; nothing reacts until PollEvents is called.
    auto push = [&](Uint8 windowEvent, Uint32 windowId) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    };
    window.PollEvents();  // whatever the driver reported on opening
    seen.clear();
    push(SDL_WINDOWEVENT_FOCUS_LOST, window.WindowId() + 1);  // another window's: ignored
    window.PollEvents();
    EXPECT_TRUE(seen.empty());
    push(SDL_WINDOWEVENT_FOCUS_LOST, window.WindowId());
    push(SDL_WINDOWEVENT_FOCUS_LOST, window.WindowId());  // no change: not raised again
    push(SDL_WINDOWEVENT_MINIMIZED, window.WindowId());
    window.PollEvents();
    EXPECT_FALSE(window.HasFocus());
    EXPECT_TRUE(window.Minimized());
    EXPECT_FALSE(window.Visible());  // so the render pass draws nothing
    push(SDL_WINDOWEVENT_RESTORED, window.WindowId());
    push(SDL_WINDOWEVENT_FOCUS_GAINED, window.WindowId());
    window.PollEvents();
    // Five events were sent for this window, but the repeated focus loss raised nothing, which
    // leaves four entries in the order they were pushed.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "minimised", "restored", "focus"}));
    EXPECT_FALSE(EngineLoop::QuitRequested());

    // The setting is made on Device, but SDL's state is read only after the next PollEvents; keep
    // that order when changing this. Keeping awake means the screen saver is disabled, hence
    // SDL_FALSE for true.
    Device::SetKeepAwake(true);
    window.PollEvents();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    Device::SetKeepAwake(false);
    window.PollEvents();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PollEvents();
    EXPECT_TRUE(EngineLoop::QuitRequested());
}

// One camera fills a texture with a plain colour and another shows that texture on a sprite. The
// texture is bound once, before the loop, so a change of colour on screen proves that it is
// redrawn and not just copied at the start.
TEST_F(ScreenTest, TheWindowShowsARenderTextureAsItIsRedrawn) {
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriverAllocations;
    SdlWindowBackend window;
    std::string error;
    if (!OpenOffscreenWindow(window, 64, 64, error)) GTEST_SKIP() << error;
    window.SetCaptureFrames(true);
    Scene& scene = SceneManager::CreateScene("Monitor");
    GameObject& eye = scene.CreateGameObject("Eye");
    eye.transform().SetPosition({0, 0, -10});
    Camera& screen = eye.AddComponent<Camera>();
    screen.orthographic = true;
    screen.cullingMask = 1u;
    GameObject& probe = scene.CreateGameObject("Probe");
    probe.transform().SetPosition({0, 0, -10});
    probe.SetLayer(8);
    Camera& offscreen = probe.AddComponent<Camera>();
    // Bit 8 matches the layer of the camera's own object, which has nothing to draw, so the
    // texture holds only the background colour. The screen camera's mask of 1u is layer 0 alone.
    offscreen.cullingMask = 1u << 8;
    // The texture has to be drawn before the screen camera shows it in the same pass. In the other
    // order the second pass would still show red.
    offscreen.depth = -1;
    offscreen.targetTexture = std::make_shared<RenderTexture>(8, 8);
    SpriteRenderer& monitor = scene.CreateGameObject("Monitor").AddComponent<SpriteRenderer>();
    monitor.SetSprite(Sprite::Placeholder("Monitor", 8, 8));
    monitor.size = {20, 20};  // fills the screen
    MaterialPropertySet block;
    // Overrides the placeholder sprite's own picture with the camera's texture; the sprite only
    // supplies the surface.
    block.SetTexture("_MainTex", offscreen.targetTexture->Texture());
    monitor.SetPropertyBlock(block);

    RenderPass pass(window);
    Image shown;
    for (const Color background : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        offscreen.backgroundColor = background;
        pass.Render();
        ASSERT_TRUE(window.ReadPixels(shown, error)) << error;
        // The middle of the 64 by 64 window, well inside the sprite. Bytes 0 and 1 are red and
        // green, so the first pass expects 255 and 0, and the second 0 and 255.
        const std::uint8_t* centre = shown.Pixel(32, 32);
        EXPECT_EQ(centre[0], background.r > 0 ? 255 : 0);
        EXPECT_EQ(centre[1], background.g > 0 ? 255 : 0);
    }
    window.Close();
}

}  // namespace
}  // namespace Velmora::Engine::Testing
