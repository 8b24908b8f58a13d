/*
 * Runs one SDL window from Open to Close: Open builds the video subsystem, window and renderer in
 * that order, and Close takes down what exists in reverse. Once a frame, PollEvents turns waiting
 * SDL events into quit requests, focus and minimise reports, size updates or calls on the input
 * sink. Submit converts a RenderFrame's vertices, draws its commands in texture runs through
 * TextureFor, and presents the result. The frame counter it advances also ages the texture cache,
 * while RefreshSize keeps the stored pixel size and Device in step.
 */
#include "1_foundation/engine/SdlWindowBackend.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/TransparentBleed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Window";

// Clamping first keeps the cast within a byte's range, and the added half rounds to nearest where
// the cast alone would cut off: 0.5 gives 127.5, then 128, and 1.0 gives 255.5, then 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The bytes of the last two colours turned, the newer first.
class ColourCache {
public:
    // The newer colour sits at index 0 and is tested first. For A, B, A, B the conversion runs
    // twice, then each later call finds its colour at index 1 and swaps it forward; a third colour
    // pushes out the one not used last.
    SDL_Color Bytes(const Color& c) {
        if (Same(c, colours_[0])) return bytes_[0];
        if (Same(c, colours_[1])) {
            std::swap(colours_[0], colours_[1]);
            std::swap(bytes_[0], bytes_[1]);
            return bytes_[0];
        }
        // The newer pair moves back before it is overwritten, and colours and bytes move together
        // so that an index stays valid for both arrays.
        colours_[1] = colours_[0];
        bytes_[1] = bytes_[0];
        colours_[0] = c;
        bytes_[0] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        return bytes_[0];
    }

private:
    // Bit for bit, so a colour is only ever taken for itself.
    static bool Same(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

    // The starting entries are a true pair, zero colour to zero bytes, so a match before anything
    // was stored still gives the right answer and no flag for an empty slot is needed.
    Color colours_[2] = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    SDL_Color bytes_[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
};

}  // namespace

SdlWindowBackend::SdlWindowBackend() = default;

SdlWindowBackend::~SdlWindowBackend() {
    Close();
}

// Once the video subsystem is up, every failure goes through Close, which copes with a half-built
// window, so a failed Open leaves no window, renderer or owned subsystem behind. Opening again
// while open replaces the window.
bool SdlWindowBackend::Open(const WindowSettings& settings, std::string& error) {
    if (IsOpen()) Close();
    // Video may already be running for someone else; ownsVideo_ records that it was started here,
    // and Close shuts it down in that case alone.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        ownsVideo_ = true;
    }
    // SDL falls back on its off-screen drivers when there is no display; unless asked for by
    // name (SDL_VIDEODRIVER, as tests do), a window nobody can see is no window.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver is refused; with it set to "dummy", the same
    // driver is accepted.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        error = "no display (SDL found only its \"" + std::string(driver) + "\" video driver)";
        Close();
        return false;
    }
    // Linear filtering, as the software backend draws: the same frame on either.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // With high DPI allowed, the drawable area can hold more pixels than the window size asked for
    // here, which is why RefreshSize asks the renderer and not the window.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A width or height of zero or less becomes 1, so SDL is given a usable size.
    const int w = std::max(settings.width, 1);
    const int h = std::max(settings.height, 1);
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    // An accelerated renderer is tried first and the software one after it, both with the same
    // vertical sync wish; Open fails when neither can be made.
    const Uint32 rendererFlags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr)
        renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        Close();
        return false;
    }
    // This mode governs the filled rectangles of Submit: a view's half-transparent background
    // mixes with what is already drawn. Textures carry a blend mode of their own, set in
    // TextureFor.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fullScreen_ = settings.fullScreen;
    vsync_ = settings.vsync;
    SetTargetFrameRate(settings.targetFrameRate);
    // The object can be opened again after Close, so focus and minimise state left from an earlier
    // window are reset here.
    focused_ = true;
    minimized_ = false;
    pacer_.Restart();
    RefreshSize();
    // Registered after the last step that can fail, so Screen is not pointed at a window that did
    // not open.
    Screen::SetDriver(this);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // A renderer may report 0 when it states no limit; 4096 then stands in, so Device gets a
    // positive size.
    Device::SetMaxTextureSize(std::max(info.max_texture_width, 0) > 0 ? info.max_texture_width : 4096);
    Device::SetGraphicsDeviceName(GraphicsDeviceName());
    PlatformLog::Write(LogType::Log,
                       "Window " + std::to_string(width_) + " × " + std::to_string(height_) + " on the \"" +
                           SDL_GetCurrentVideoDriver() + "\" video driver, renderer \"" +
                           (info.name != nullptr ? info.name : "?") + "\"",
                       kLogContext);
    return true;
}

// Order matters: textures belong to the renderer and the renderer to the window, so each goes
// before its owner, and the video subsystem goes last. Handles and flags are reset on the way,
// which makes a second call, such as the destructor's after an explicit Close, do nothing more.
void SdlWindowBackend::Close() {
    for (CachedTexture& t : textures_) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
    textures_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // The screen saver is given back if PollEvents had switched it off; otherwise its setting is
    // not touched.
    if (screenSaverOff_) SDL_EnableScreenSaver();
    screenSaverOff_ = false;
    // If another driver has registered with Screen since, its registration and device name are
    // left alone.
    if (Screen::Driver() == this) {
        Screen::SetDriver(nullptr);
        Device::SetGraphicsDeviceName({});
    }
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

std::uint32_t SdlWindowBackend::WindowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

// Takes the size in pixels, not window units, and passes it to Device at once, so Width, Height
// and Device agree. Call it after anything that can change the drawable area; without a renderer
// the old values stay.
void SdlWindowBackend::RefreshSize() {
    if (renderer_ == nullptr) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    width_ = std::max(w, 0);
    height_ = std::max(h, 0);
    Device::SetScreenSize(width_, height_);
}

// Empty without a renderer or a name for it. The prefix test also covers names such as
// "opengles2"; a renderer called "software" gives "SDL software renderer", and so does an OpenGL
// one, under its own name, when the driver does not answer.
std::string SdlWindowBackend::GraphicsDeviceName() const {
    SDL_RendererInfo info{};
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return {};
    const std::string_view name = info.name;
    if (name.starts_with("opengl")) {
        // SDL's OpenGL renderers leave their context current: the driver names the device.
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int glRenderer = 0x1F01;
        // Looked up while running, so nothing here has to link against OpenGL; a missing function
        // gives null and the general name is used.
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* device = getString != nullptr ? getString(glRenderer) : nullptr;
        if (device != nullptr) return reinterpret_cast<const char*>(device);
    }
    return "SDL " + std::string(name) + " renderer";
}

void SdlWindowBackend::PollEvents() {
    if (!IsOpen()) return;
    // screenSaverOff_ holds what SDL was last told, so SDL is called when the wish changes and not
    // every frame.
    if (Device::KeepAwake() != screenSaverOff_) {
        screenSaverOff_ = Device::KeepAwake();
        if (screenSaverOff_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            EngineLoop::RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    EngineLoop::RequestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // Repeated events for the same state raise nothing. The field is set before
                    // raising, so a handler that asks HasFocus sees the new value; minimising
                    // below follows the same rule.
                    if (focused != focused_) {
                        focused_ = focused;
                        onFocusChanged_.Raise(focused);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: {
                    // Restored and maximised both count as coming back, so either clears the
                    // minimised state.
                    const bool minimized = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                    if (minimized != minimized_) {
                        minimized_ = minimized;
                        onMinimizedChanged_.Raise(minimized);
                    }
                    RefreshSize();
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    RefreshSize();
                    break;
                default:
                    break;
            }
        } else if (inputSink_ != nullptr) {
            inputSink_->HandleEvent(event);
        }
    }
}

// The wish is stored before SDL is asked, so VSync() reports the last request even when SDL turns
// it down; a refusal is logged and the window carries on.
void SdlWindowBackend::SetVSync(bool vsync) {
    vsync_ = vsync;
    if (renderer_ != nullptr && SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0) {
        PlatformLog::Write(LogType::Warning, std::string("Cannot change vertical sync: ") + SDL_GetError(),
                           kLogContext);
    }
}

void SdlWindowBackend::WaitForNextFrame() {
    // Vertical sync holds a shown window to the display; a minimised one presents nothing, so
    // nothing but the limiter holds it back.
    constexpr int minimizedFrameRate = 60;
    // A set target wins, minimised or not: 30 stays 30. Without one the rate is 60 while minimised
    // and 0, meaning no wait, while shown.
    const int rate = targetFrameRate_ > 0 ? targetFrameRate_ : (minimized_ ? minimizedFrameRate : 0);
    if (rate <= 0) {
        // Restarted on each unlimited frame, so a limit that comes into force later does not count
        // from a frame long past.
        pacer_.Restart();
        return;
    }
    if (pacer_.FrameRate() != rate) pacer_.SetFrameRate(rate);
    pacer_.Wait();
}

// Finds or makes the renderer's copy of an image. Null comes back for a missing or empty image and
// when SDL refuses a texture; the geometry is then drawn in its vertex colours alone. The cache is
// searched by identity, so two images with equal pixels get a texture each.
SDL_Texture* SdlWindowBackend::TextureFor(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return nullptr;
    for (CachedTexture& t : textures_) {
        // Locking the weak pointer, and not comparing raw addresses, keeps a new image that
        // happens to reuse a freed one's address from being given the old texture.
        const auto held = t.image.lock();
        if (held != image) continue;
        t.lastUsed = frameCount_;
        if (t.revision == image->revision) return t.texture;
        // Redrawn in place (a render texture): copied again, into a new texture if resized.
        if (t.width != image->width || t.height != image->height) {
            SDL_DestroyTexture(t.texture);
            t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          image->width, image->height);
            if (t.texture == nullptr) return nullptr;
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.width = image->width;
            t.height = image->height;
        }
        // The pitch is the bytes in one row, four to a pixel: a picture 100 wide has rows of 400
        // bytes. Storing the revision afterwards marks the copy as current.
        SDL_UpdateTexture(t.texture, nullptr, image->rgba.data(), image->width * 4);
        t.revision = image->revision;
        return t.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image->width, image->height);
    if (texture == nullptr) {
        PlatformLog::Write(LogType::Error, std::string("Cannot make a texture: ") + SDL_GetError(),
                           kLogContext);
        return nullptr;
    }
    if (image->revision == 0) {
        // A picture made once (a sprite, a text): the renderer filters straight alpha linearly,
        // which mixes the colour of transparent texels into the edges, so those take their drawn
        // neighbours' colour first. Pictures redrawn in place (render textures) go as they are.
        Image bled = *image;
        TransparentBleed::Apply(bled);
        SDL_UpdateTexture(texture, nullptr, bled.rgba.data(), image->width * 4);
    } else {
        SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The entry holds the image weakly, so the cache does not keep pictures alive;
    // DropUnusedTextures finds the expired ones.
    textures_.push_back({image, texture, frameCount_, image->revision, image->width, image->height});
    return texture;
}

void SdlWindowBackend::DropUnusedTextures() {
    // Images nobody holds any more, or unused for a few seconds, give their textures back.
    std::erase_if(textures_, [&](CachedTexture& t) {
        // At 60 frames a second, 300 frames are about five seconds. On frame 900 a texture last
        // used on 599 goes (301) and one from 600 stays (300). lastUsed is never ahead of the
        // counter, so the unsigned subtraction cannot wrap.
        const bool drop = t.image.expired() || frameCount_ - t.lastUsed > 300;
        if (drop && t.texture != nullptr) SDL_DestroyTexture(t.texture);
        return drop;
    });
}

// Works in a fixed order: clear the screen, convert all vertices once, draw the views in turn so
// that later ones cover earlier ones, capture if asked, then present.
void SdlWindowBackend::Submit(const RenderFrame& frame) {
    if (renderer_ == nullptr) return;
    ++frameCount_;
    const Color& sc = frame.screenClear;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(sc.r), ToByte(sc.g), ToByte(sc.b), 255);
    SDL_RenderClear(renderer_);
    // SDL reads the texture coordinates where they lie in the frame; the positions are turned to
    // count from the top and the colours to bytes, all at once. A shape's vertices share a colour,
    // or take turns between two (its body and its fading fringe), so only a colour unlike the last
    // two is worked out again.
    const auto h = static_cast<float>(frame.height);
    const std::size_t vertexCount = frame.vertices.size();
    // Each vertex takes two floats, x then y. The arrays are members, so their memory is reused by
    // later frames of similar size.
    positions_.resize(vertexCount * 2);
    colors_.resize(vertexCount);
    ColourCache colours;
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const RenderVertex& rv = frame.vertices[v];
        positions_[v * 2] = rv.position.x;
        // The frame counts y from the bottom and SDL from the top: in a frame 600 high, y 0
        // becomes 600 and y 600 becomes 0.
        positions_[v * 2 + 1] = h - rv.position.y;
        colors_[v] = colours.Bytes(rv.color);
    }
    const auto total = static_cast<std::uint32_t>(frame.vertices.size());
    geometryCalls_ = 0;
    for (const RenderView& view : frame.views) {
        const SDL_Rect clip{view.x, view.y, view.width, view.height};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (view.clear) {
            const Color& bg = view.background;
            SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), ToByte(bg.a));
            SDL_RenderFillRect(renderer_, &clip);
        }
        // Commands one after the other with the same texture, whose whole triangles follow each
        // other in the vertices, are drawn by one call.
        std::uint32_t runStart = 0;
        std::uint32_t runEnd = 0;
        const Image* runTexture = nullptr;
        // Points at the shared pointer inside the frame's command, which outlives the run, so no
        // reference count is touched.
        const std::shared_ptr<const Image>* runImage = nullptr;
        const auto flush = [&] {
            if (runEnd > runStart) {
                constexpr int stride = static_cast<int>(sizeof(RenderVertex));
                // Without indices, each three vertices in order form a triangle. Positions and
                // colours come from the converted arrays, while the texture coordinates are read
                // inside the frame with a stride of a whole RenderVertex.
                SDL_RenderGeometryRaw(renderer_, TextureFor(*runImage), &positions_[runStart * 2],
                                      2 * static_cast<int>(sizeof(float)), &colors_[runStart],
                                      static_cast<int>(sizeof(SDL_Color)), &frame.vertices[runStart].uv.x,
                                      stride, static_cast<int>(runEnd - runStart), nullptr, 0, 0);
                ++geometryCalls_;
            }
            runStart = runEnd = 0;
        };
        for (std::uint32_t i = 0; i < view.commandCount; ++i) {
            const RenderCommand& command = frame.commands[view.firstCommand + i];
            // This check must come before the next line, whose unsigned subtraction would wrap for
            // a start beyond the end.
            if (command.firstVertex >= total) continue;
            // Cuts the command to the vertices that exist and then to whole triangles: with 100
            // vertices, a start of 90 and a count of 12, 10 remain and 9 are drawn.
            const std::uint32_t count = std::min(command.vertexCount, total - command.firstVertex) / 3 * 3;
            if (count == 0) continue;
            // Two commands with one texture, covering vertices 0 to 5 and 6 to 11, become one call
            // of 12; a gap or another texture starts a new run.
            const bool joins =
                runEnd > runStart && command.texture.get() == runTexture && command.firstVertex == runEnd;
            if (!joins) {
                flush();
                runStart = command.firstVertex;
                runTexture = command.texture.get();
                runImage = &command.texture;
            }
            runEnd = command.firstVertex + count;
            // A command's stray last vertices end the run: the next starts after them.
            if (count != command.vertexCount) flush();
        }
        // The run is drawn before the next view changes the clip, so no run reaches across views.
        flush();
    }
    // Read back before presenting, since the back buffer's contents cannot be relied on
    // afterwards.
    if (capture_) {
        captured_ = Image(frame.width, frame.height);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, captured_.rgba.data(),
                                 captured_.width * 4) != 0) {
            // An empty image is what ReadPixels takes as the sign of failure, so a failed capture
            // also discards the previous picture.
            captured_ = Image{};
            captureError_ = std::string("cannot read the frame back: ") + SDL_GetError();
        }
    }
    SDL_RenderPresent(renderer_);
    if (frameCount_ % 60 == 0) DropUnusedTextures();
}

// Hands out a copy of the stored capture, which stays readable after capturing is switched off,
// until another capture replaces it.
bool SdlWindowBackend::ReadPixels(Image& out, std::string& error) const {
    if (captured_.Empty()) {
        error = captureError_;
        return false;
    }
    out = captured_;
    return true;
}

// If the window's display cannot be told, display 0 is used. A failed count is negative, so the
// loop does not run and the list is empty.
std::vector<ScreenResolution> SdlWindowBackend::Resolutions() const {
    std::vector<ScreenResolution> modes;
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const ScreenResolution r{mode.w, mode.h, mode.refresh_rate};
        // SDL can list one size and rate several times with different pixel formats; those repeats
        // are left out.
        if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    // Largest first: 1920 × 1080 at 144 Hz, then the same size at 60, then 1280 × 720.
    std::sort(modes.begin(), modes.end(), [](const ScreenResolution& a, const ScreenResolution& b) {
        if (a.width != b.width) return a.width > b.width;
        if (a.height != b.height) return a.height > b.height;
        return a.refreshRate > b.refreshRate;
    });
    return modes;
}

// Full screen takes the desktop's own size, so width and height count for a windowed result alone.
// The mode is switched before the size is set, and if the switch fails, fullScreen_ and the size
// stay as they were.
bool SdlWindowBackend::SetResolution(int width, int height, bool fullScreen, std::string& error) {
    if (window_ == nullptr) {
        error = "the window is not open";
        return false;
    }
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        error = std::string("cannot change full screen: ") + SDL_GetError();
        return false;
    }
    fullScreen_ = fullScreen;
    if (!fullScreen) SDL_SetWindowSize(window_, width, height);
    // Done here so the caller sees the new size without waiting for PollEvents to meet the resize
    // event.
    RefreshSize();
    return true;
}

// A result of 0 means that the rate is unknown, either because the query failed or because the
// display states none.
int SdlWindowBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(mode.refresh_rate, 0);
}

float SdlWindowBackend::Dpi() const {
    float dpi = 0.0f;
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    // Written as a negated test so that a value that is not a number also falls back to 96.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0.0f)) return 96.0f;
    return dpi;
}

}  // namespace Velmora::Engine
