#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputPlayer.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/ui/ClickMapping.h"
#include "1_foundation/ui/InputManager.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {

// Delivers every action each frame, whatever screen has the focus, to the registrations made
// for it whose click mapping matches the action's state. A second way to reach actions beside
// the input-context stack. T is the action type.
//
// A registration is active as soon as it is made. Callbacks may register and unregister during a
// delivery: the walk reaches entries appended meanwhile and never skips one because an earlier
// entry went away (removed entries are only marked during a walk and dropped after it).
template <typename T>
class AbstractInputDispatcher : public Engine::Component {
public:
    struct RegisteredInputCallbackData;
    using InputActionEvent = Engine::Event<const RegisteredInputCallbackData&>;

    // A plain callback with its identity: two are equal when they name the same target and method.
    struct Callback {
        const void* target = nullptr;
        int method = 0;
        std::function<void(const RegisteredInputCallbackData&)> call;

        explicit operator bool() const { return static_cast<bool>(call); }
        bool operator==(const Callback& other) const {
            return target == other.target && method == other.method &&
                   static_cast<bool>(call) == static_cast<bool>(other.call);
        }
    };

    // One registration. The event is the registrant's (it must unregister before it goes); the
    // source only tells registrations apart.
    struct RegisteredInputCallbackData {
        InputActionEvent* eventCallback = nullptr;
        Callback simpleCallback;
        T inputActionType{};
        ClickMapping clickMapping = ClickMapping::Down;
        const void* source = nullptr;
        int optionalInt = 0;
        InputButtonState inputButtonState = InputButtonState::Up;

        bool operator==(const RegisteredInputCallbackData& other) const = default;
    };

    virtual std::span<const std::string_view> InputActionNames() const = 0;
    // The action of a name; -1 as T when there is none.
    virtual T ToInputAction(std::string_view name) const = 0;

    void RegisterAsync(T inputType, ClickMapping clickMapping, InputActionEvent& receiverEvent,
                       const void* source, int optionalData) {
        Add(Make(inputType, clickMapping, &receiverEvent, {}, source, optionalData));
    }
    void RegisterAsync(T inputType, ClickMapping clickMapping, Callback receiverCb, const void* source,
                       int optionalData) {
        Add(Make(inputType, clickMapping, nullptr, std::move(receiverCb), source, optionalData));
    }
    void Unregister(T inputType, ClickMapping clickMapping, InputActionEvent& receiverEvent,
                    const void* source, int optionalData) {
        Remove(Make(inputType, clickMapping, &receiverEvent, {}, source, optionalData));
    }
    void Unregister(T inputType, ClickMapping clickMapping, Callback receiverCb, const void* source,
                    int optionalData) {
        Remove(Make(inputType, clickMapping, nullptr, std::move(receiverCb), source, optionalData));
    }

    // Delivers one action state to the matching registrations of the action.
    void SendInputEvent(std::string_view inputActionName, InputButtonState state) {
        const auto found = receiversByInputType_.find(ToInputAction(inputActionName));
        if (found == receiversByInputType_.end()) return;
        Entries& list = found->second;
        ++list.walking;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            if (!list.entries[i].alive) continue;
            const ClickMapping mapping = list.entries[i].data.clickMapping;
            bool matches = false;
            switch (mapping) {
                case ClickMapping::Down:
                    matches = state == InputButtonState::DownAtThisFrame;
                    break;
                case ClickMapping::Up:
                    matches = state == InputButtonState::UpAtThisFrame;
                    break;
                case ClickMapping::MirrorClick:
                    matches = state == InputButtonState::DownAtThisFrame ||
                              state == InputButtonState::UpAtThisFrame;
                    break;
                case ClickMapping::Hold:
                    matches = state == InputButtonState::Down;
                    break;
                default:
                    Engine::PlatformLog::Assert("clickMapping not implemented in SendInputEvent: " +
                                                std::to_string(static_cast<int>(mapping)));
                    continue;
            }
            if (!matches) continue;
            RegisteredInputCallbackData copy = list.entries[i].data;
            copy.inputButtonState = state;
            if (copy.eventCallback != nullptr) copy.eventCallback->Raise(copy);
            if (copy.simpleCallback) copy.simpleCallback.call(copy);
        }
        if (--list.walking == 0) std::erase_if(list.entries, [](const Entry& e) { return !e.alive; });
    }

    // Live registrations of an action (tests and tools).
    std::size_t RegistrationCount(T inputType) const {
        const auto found = receiversByInputType_.find(inputType);
        if (found == receiversByInputType_.end()) return 0;
        std::size_t n = 0;
        for (const Entry& e : found->second.entries) n += e.alive ? 1 : 0;
        return n;
    }

    // The library player named "Player0".
    static Engine::InputPlayer* PlayerInput() {
        return Engine::InputMapper::GetPlayer(std::string_view("Player0"));
    }

protected:
    // Polls every action but the first ("None") and delivers what it did this frame.
    void Update() override {
        if (!InputManager::InputsAreEnabled()) return;
        const std::span<const std::string_view> names = InputActionNames();
        for (std::size_t i = 1; i < names.size(); ++i) {
            const Engine::InputActionState& action = ActionState(static_cast<int>(i), names[i]);
            if (action.Down()) SendInputEvent(names[i], InputButtonState::DownAtThisFrame);
            if (action.Up()) SendInputEvent(names[i], InputButtonState::UpAtThisFrame);
            if (action.Held()) SendInputEvent(names[i], InputButtonState::Down);
        }
    }
    // The state of the action at `index` of the name table.
    virtual const Engine::InputActionState& ActionState(int index, std::string_view name) const {
        (void)index;
        return InputManager::ActionState(name);
    }

private:
    struct Entry {
        RegisteredInputCallbackData data;
        bool alive = true;
    };
    struct Entries {
        std::vector<Entry> entries;
        int walking = 0;
    };

    static RegisteredInputCallbackData Make(T inputType, ClickMapping clickMapping, InputActionEvent* event,
                                            Callback callback, const void* source, int optionalData) {
        RegisteredInputCallbackData data;
        data.eventCallback = event;
        data.simpleCallback = std::move(callback);
        data.inputActionType = inputType;
        data.clickMapping = clickMapping;
        data.source = source;
        data.optionalInt = optionalData;
        return data;
    }

    void Add(RegisteredInputCallbackData data) {
        receiversByInputType_[data.inputActionType].entries.push_back(Entry{std::move(data), true});
    }

    void Remove(const RegisteredInputCallbackData& data) {
        const auto found = receiversByInputType_.find(data.inputActionType);
        if (found != receiversByInputType_.end()) {
            Entries& list = found->second;
            for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
                if (!it->alive || !(it->data == data)) continue;
                if (list.walking > 0) {
                    it->alive = false;
                } else {
                    list.entries.erase(it);
                }
                return;
            }
        }
        Engine::PlatformLog::Assert(
            "Unable to find the receiver while trying to unregister it _inputType: " +
            std::to_string(static_cast<int>(data.inputActionType)) +
            " + _clickMapping:" + std::to_string(static_cast<int>(data.clickMapping)) + " + _receiverCb:" +
            (data.simpleCallback ? "set" : "none") + " _source:" + (data.source != nullptr ? "set" : "none"));
    }

    std::map<T, Entries> receiversByInputType_;
};

}  // namespace Velmora::UI
