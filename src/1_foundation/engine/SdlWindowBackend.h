#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/FramePacer.h"
#include "1_foundation/engine/IInputEventSink.h"
#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/IScreenDriver.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/WindowSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace Velmora::Engine {

// The game's window: an SDL2 window with an SDL renderer that draws the frames, the display's
// resolutions and full screen for the screen queries, and the window's events: closing it asks
// the game to quit, focus and minimising are reported, and the screen saver stays off while the
// device asks to keep awake. Its own frame limiter waits out the rest of each frame when a
// target frame rate is set; a minimised window draws nothing and keeps to the target rate, or to
// 60 frames a second without one. One window at a time.
class SdlWindowBackend final : public IRenderBackend, public IScreenDriver {
public:
    SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;
    ~SdlWindowBackend() override;

    // Opens the window; false with the reason when there is no display or SDL refuses.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // SDL's id of the window, which its events carry (0 while closed).
    std::uint32_t WindowId() const;

    // Handles the events waiting: call once a frame, before the game updates.
    void PollEvents();
    // Where the input events go (keys, mouse, touches, controllers); none drops them.
    void SetInputSink(IInputEventSink* sink) { inputSink_ = sink; }
    bool HasFocus() const { return focused_; }
    bool Minimized() const { return minimized_; }
    // Raised with true when the window gains the keyboard focus, false when it loses it.
    Event<bool>& OnFocusChanged() { return onFocusChanged_; }
    // Raised with true when the window is minimised, false when it comes back.
    Event<bool>& OnMinimizedChanged() { return onMinimizedChanged_; }

    bool VSync() const { return vsync_; }
    void SetVSync(bool vsync);
    // Frames a second at most (0 for no limit); Screen::SetTargetFrameRate comes here too.
    int TargetFrameRate() const override { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override {
        targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    }
    // Waits until the frame limiter lets the next frame start.
    void WaitForNextFrame();

    // --- IRenderBackend: the size of the drawable area in pixels.
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Visible() const override { return !minimized_; }
    void Submit(const RenderFrame& frame) override;

    // The draw calls the last frame took: one per run of commands with the same texture in a view.
    int LastFrameGeometryCalls() const { return geometryCalls_; }

    // With capturing on, each frame is read back before it is shown (slow: for tests and tools).
    void SetCaptureFrames(bool capture) { capture_ = capture; }
    // The last frame captured; false with the reason when none was or reading it back failed.
    bool ReadPixels(Image& out, std::string& error) const;

    // --- IScreenDriver
    std::vector<ScreenResolution> Resolutions() const override;
    bool SetResolution(int width, int height, bool fullScreen, std::string& error) override;
    bool IsFullScreen() const override { return fullScreen_; }
    float Dpi() const override;
    int RefreshRate() const override;

private:
    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        // What the texture holds: the image's revision and size when it was copied.
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
    };

    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);
    void DropUnusedTextures();
    void RefreshSize();
    std::string GraphicsDeviceName() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    int width_ = 0;
    int height_ = 0;
    bool fullScreen_ = false;
    bool vsync_ = true;
    int targetFrameRate_ = 0;
    bool focused_ = true;
    bool minimized_ = false;
    bool screenSaverOff_ = false;
    bool capture_ = false;
    Image captured_;
    std::string captureError_ = "no frame was captured";
    std::uint64_t frameCount_ = 0;
    FramePacer pacer_;
    std::vector<CachedTexture> textures_;
    // What SDL takes that the frame holds otherwise, kept from frame to frame: the vertices'
    // positions with y counted from the top, and their colours in bytes.
    std::vector<float> positions_;
    std::vector<SDL_Color> colors_;
    int geometryCalls_ = 0;
    IInputEventSink* inputSink_ = nullptr;
    Event<bool> onFocusChanged_;
    Event<bool> onMinimizedChanged_;
};

}  // namespace Velmora::Engine
