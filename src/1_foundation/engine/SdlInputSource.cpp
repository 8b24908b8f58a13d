/*
 * Translates SDL events into the engine's input events and shows images as the hardware cursor.
 * HandleEvent has Translate fill a scratch list, then pushes the entries to Input in order. Open
 * controllers and held fingers are remembered between events, so their added and removed, down and
 * up events all have to come through here. Pointer positions leave in screen pixels with y
 * upwards. The object is the cursor driver from construction on, and SDL has to stay running until
 * it is destroyed.
 */
#include "1_foundation/engine/SdlInputSource.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/HardwareCursor.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/PlatformLog.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Input";

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run, so those
// runs in KeyCode must stay consecutive: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. Other
// keys are looked up in the table, and one found nowhere gives None, which Translate drops.
KeyCode FromSdlKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    // The keypad digits are listed singly because SDL numbers keypad 0 after keypad 9, so a
    // distance from 0 would not work.
    static constexpr std::pair<SDL_Keycode, KeyCode> kTable[] = {
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_1, KeyCode::Keypad1},
        {SDLK_KP_2, KeyCode::Keypad2},
        {SDLK_KP_3, KeyCode::Keypad3},
        {SDLK_KP_4, KeyCode::Keypad4},
        {SDLK_KP_5, KeyCode::Keypad5},
        {SDLK_KP_6, KeyCode::Keypad6},
        {SDLK_KP_7, KeyCode::Keypad7},
        {SDLK_KP_8, KeyCode::Keypad8},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
        {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_EQUALS, KeyCode::Equals},
        {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
        {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
        {SDLK_BACKSLASH, KeyCode::Backslash},
        {SDLK_SEMICOLON, KeyCode::Semicolon},
        {SDLK_QUOTE, KeyCode::Quote},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_COMMA, KeyCode::Comma},
        {SDLK_PERIOD, KeyCode::Period},
        {SDLK_SLASH, KeyCode::Slash},
    };
    for (const auto& [sdl, key] : kTable) {
        if (sdl == sym) return key;
    }
    return KeyCode::None;
}

int FromSdlMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT:
            return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE:
            return static_cast<int>(MouseButton::Middle);
        case SDL_BUTTON_X1:
            return static_cast<int>(MouseButton::Back);
        case SDL_BUTTON_X2:
            return static_cast<int>(MouseButton::Forward);
        default:
            // Further buttons have no counterpart; Translate ignores an event with -1.
            return -1;
    }
}

}  // namespace

SdlInputSource::SdlInputSource() {
    // If the subsystem is already running, whoever started it also stops it, and ownsControllers_
    // stays false. A failed start is only logged: mouse, keyboard and touch work without it.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        // SDL reads its mapping database here, with the file SDL_GAMECONTROLLERCONFIG_FILE names.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            ownsControllers_ = true;
        } else {
            PlatformLog::Write(LogType::Warning, std::string("No game controllers: ") + SDL_GetError(),
                               kLogContext);
        }
    }
    Input::MutableDevices().SetMousePresent(true);
    Input::MutableDevices().SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    // A translated event makes at most two entries, and clearing the list keeps its storage, so
    // handling events does not allocate for the list again.
    scratch_.reserve(4);
    // Typed characters arrive as text events (SDL's default on the desktop, asked for anyway).
    SDL_StartTextInput();
    HardwareCursor::SetDriver(this);
}

SdlInputSource::~SdlInputSource() {
    // Another driver may have been set since; that one must not be removed.
    if (HardwareCursor::Driver() == this) HardwareCursor::SetDriver(nullptr);
    if (cursor_ != nullptr) {
        // The default cursor goes in first, so the one being freed is no longer on screen.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor_);
    }
    // Controllers are closed before the subsystem stops, while their handles are still valid.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (ownsControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
    scratch_.clear();
    if (!Translate(event, scratch_)) return;
    for (const InputEvent& e : scratch_) Input::Push(e);
}

Vector2 SdlInputSource::ToScreen(std::uint32_t windowId, float x, float y) const {
    // Window points to drawable pixels (they differ on high-density screens), then y upwards.
    const float screenW = static_cast<float>(Device::ScreenWidth());
    const float screenH = static_cast<float>(Device::ScreenHeight());
    // The scale stays 1 when the window is unknown or reports no size, which also avoids dividing
    // by zero.
    float sx = 1.0f;
    float sy = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = screenW / static_cast<float>(w);
            sy = screenH / static_cast<float>(h);
        }
    }
    // In an 800 × 600 window on a 1600 × 1200 screen, the point (100, 50) becomes (200, 1200 -
    // 100) = (200, 1100).
    return {x * sx, screenH - y * sy};
}

// Gives SDL's large finger numbers small ids. A finger is known by device and number together,
// since two devices may use the same number. Without `create`, an unknown finger gives -1.
int SdlInputSource::FingerId(std::int64_t touchDevice, std::int64_t finger, bool create) {
    for (const Finger& f : fingers_) {
        if (f.touchDevice == touchDevice && f.finger == finger) return f.id;
    }
    if (!create) return -1;
    // The lowest free id is taken: with 0 and 1 held and 0 lifted, the next finger becomes 0 while
    // the other stays 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({touchDevice, finger, id});
    return id;
}

void SdlInputSource::ReleaseFinger(int id) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == id; });
}

// Returns true exactly when it has added something to `out`. It also keeps the lists of fingers
// and controllers up to date, so it must see each event once.
bool SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    InputEvent e;
    switch (event.type) {
        case SDL_TEXTINPUT:
            // What the keyboard's layout made of the keys: the characters a text field takes.
            if (event.text.text[0] == '\0') return false;
            e.kind = Kind::Text;
            e.name = event.text.text;
            out.push_back(e);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are dropped, leaving one press and one release. Repeated
            // characters still arrive as text events.
            if (event.key.repeat != 0) return false;
            // `sym` follows the keyboard layout, so this is the key's meaning and not its physical
            // place.
            const KeyCode key = FromSdlKey(event.key.keysym.sym);
            if (key == KeyCode::None) return false;
            e.kind = Kind::Key;
            e.code = static_cast<int>(key);
            e.pressed = event.type == SDL_KEYDOWN;
            out.push_back(e);
            return true;
        }
        case SDL_MOUSEMOTION:
            e.kind = Kind::MouseMove;
            e.position = ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y));
            out.push_back(e);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = FromSdlMouseButton(event.button.button);
            if (button < 0) return false;
            // A move goes ahead of the button, so the pointer is already at the place of the click
            // when the press is handled, even if no motion event came before.
            e.kind = Kind::MouseMove;
            e.position = ToScreen(event.button.windowID, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y));
            out.push_back(e);
            // The same event is reused, so the button entry carries the position too.
            e.kind = Kind::MouseButton;
            e.code = button;
            e.pressed = event.type == SDL_MOUSEBUTTONDOWN;
            out.push_back(e);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports opposite signs; multiplying by -1 gives both kinds the same
            // direction. The precise values keep fractions of a step.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.kind = Kind::Scroll;
            e.position = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            out.push_back(e);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch down creates an id. A motion or lift of a finger not known here is
            // ignored.
            const int id =
                FingerId(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            const float w = static_cast<float>(Device::ScreenWidth());
            const float h = static_cast<float>(Device::ScreenHeight());
            e.kind = event.type == SDL_FINGERDOWN ? Kind::TouchBegan
                     : event.type == SDL_FINGERUP ? Kind::TouchEnded
                                                  : Kind::TouchMoved;
            e.code = id;
            // SDL gives finger positions as fractions of the window from 0 to 1, with y downwards:
            // 0.25 on a height of 1080 becomes 0.75 * 1080 = 810.
            e.position = {event.tfinger.x * w, (1.0f - event.tfinger.y) * h};
            // The id is freed here, but the ended event still carries it in `e.code`.
            if (event.type == SDL_FINGERUP) ReleaseFinger(id);
            out.push_back(e);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event `which` is a device index, valid only now; in the other controller
            // events it is the instance id. The id is therefore read from the opened controller
            // and used as `device` from here on.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller == nullptr) {
                PlatformLog::Write(LogType::Warning,
                                   std::string("Cannot open a game controller: ") + SDL_GetError(),
                                   kLogContext);
                return false;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            for (SDL_GameController* c : controllers_) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
                    // SDL counts how often a controller is opened, so this gives back only the
                    // second opening and the stored handle stays usable.
                    SDL_GameControllerClose(controller);  // announced twice: already open
                    return false;
                }
            }
            controllers_.push_back(controller);
            const char* name = SDL_GameControllerName(controller);
            PlatformLog::Write(LogType::Log,
                               std::string("Game controller connected: ") + (name != nullptr ? name : "?"),
                               kLogContext);
            e.kind = Kind::GamepadAdded;
            e.device = id;
            out.push_back(e);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it =
                std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
                    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == event.cdevice.which;
                });
            // A controller that could not be opened was never announced, so its removal is not
            // passed on either.
            if (it == controllers_.end()) return false;
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            e.kind = Kind::GamepadRemoved;
            e.device = event.cdevice.which;
            out.push_back(e);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's first fifteen buttons are in the order of GamepadButton.
            if (event.cbutton.button >= static_cast<int>(GamepadButton::Count)) return false;
            e.kind = Kind::GamepadButton;
            e.device = event.cbutton.which;
            e.code = event.cbutton.button;
            e.pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            out.push_back(e);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's axes are in the order of GamepadAxis; its sticks read positive downwards.
            if (event.caxis.axis >= static_cast<int>(GamepadAxis::Count)) return false;
            // The raw value runs from -32768 to 32767, so the lowest comes out just below -1 and
            // is clamped.
            float v = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
            // Turned round so that pushing a stick up reads positive. The other axes keep their
            // sign.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) v = -v;
            e.kind = Kind::GamepadAxis;
            e.device = event.caxis.which;
            e.code = event.caxis.axis;
            e.value = v;
            out.push_back(e);
            return true;
        }
        default:
            return false;
    }
}

void SdlInputSource::ShowCursor(const std::shared_ptr<const Image>& texture, Vector2 hotSpot) {
    // Stays null for a missing or empty image and after a failure, and the default cursor is shown
    // in each case.
    SDL_Cursor* next = nullptr;
    if (texture && !texture->Empty()) {
        // The surface uses the image's pixels in place, four bytes each, without copying them. The
        // const_cast is needed only for SDL's signature; the pixels are just read.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(texture->rgba.data()), texture->width, texture->height, 32,
            texture->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            // SDL refuses a hot spot outside the image, so on a 32 pixel wide image an x of 40
            // becomes 31.
            const int x = std::clamp(static_cast<int>(hotSpot.x), 0, texture->width - 1);
            const int y = std::clamp(static_cast<int>(hotSpot.y), 0, texture->height - 1);
            next = SDL_CreateColorCursor(surface, x, y);
            // The cursor has its own copy of the picture, so neither the surface nor the image has
            // to outlive this call.
            SDL_FreeSurface(surface);
        }
        if (next == nullptr) {
            PlatformLog::Write(LogType::Warning, std::string("Cannot make the cursor: ") + SDL_GetError(),
                               kLogContext);
        }
    }
    // The new cursor is set before the old one is freed, so the cursor in use is not the one
    // released.
    SDL_SetCursor(next != nullptr ? next : SDL_GetDefaultCursor());
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    // Null here means the default cursor, which SDL owns and the destructor leaves alone.
    cursor_ = next;
}

}  // namespace Velmora::Engine
