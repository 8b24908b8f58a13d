/*
 * Blinks objects through a tree of shared handles: one child per object under this component's own
 * handle, which in turn hangs under a group handle when a group key is set. Start gathers the
 * targets and may begin blinking, StartBlinking builds the handles and StopBlinking takes them
 * apart; a null blinkerhandle means not blinking. The group handles sit in a static map, one for
 * each T, so equal keys on components of different kinds do not share a phase. That map has no
 * lock, so the calls belong on one thread.
 */
#pragma once

#include "1_foundation/ui/ColorBlinkHandle_many.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::UI {

// Blinks a list of objects of kind T through one multi-handle; components sharing a group key
// blink in phase through one shared, running group handle that a newcomer joins. Stopping gives
// the objects back their start colour and lets go of the handle (also inside a group), so
// blinking can start again.
template <typename T>
class AutoBlink : public Engine::Component {
public:
    AutoBlink() = default;
    // A copy takes the settings only. It begins without targets, handle or start flags, so it
    // gathers its own objects in its own Start instead of holding on to the source's running
    // handle.
    AutoBlink(const AutoBlink& other)
        : Component(other),
          blinkerGoupKey(other.blinkerGoupKey),
          startColor(other.startColor),
          endColor(other.endColor),
          blinkFrequency(other.blinkFrequency),
          blinkDuration(other.blinkDuration),
          blinkOnAwake(other.blinkOnAwake),
          autoRegister(other.autoRegister),
          useUnscaledTime(other.useUnscaledTime) {}

    std::string blinkerGoupKey;
    Engine::Color startColor{1, 1, 1, 1};
    Engine::Color endColor{1, 1, 1, 0};
    float blinkFrequency = 1.0f;
    float blinkDuration = -1.0f;
    bool blinkOnAwake = true;
    bool autoRegister = true;
    bool useUnscaledTime = false;
    std::vector<Engine::ObjectHandle<T>> objectsToBlink;

    void StartBlinking() {
        // The targets may not be collected before Start, so an early request is only remembered;
        // Start then honours it even with blinkOnAwake off.
        if (!startCalled) {
            startBlinkingCalledBeforeStart = true;
            return;
        }
        if (blinkerhandle != nullptr) return;
        // Must be set before the loop, because AddBlinkObject returns at once while the handle is
        // null.
        blinkerhandle = std::make_shared<ColorBlinkHandle_many>();
        blinkerhandle->useUnscaledTime = useUnscaledTime;
        for (const auto& object : objectsToBlink) {
            if (T* t = object.Get()) AddBlinkObject(*t);
        }
        // Only an ungrouped handle is started directly; a grouped one is left to the group handle
        // that holds it.
        if (blinkerGoupKey.empty()) {
            blinkerhandle->StartBlink();
            return;
        }
        auto& groups = Groups();
        auto it = groups.find(blinkerGoupKey);
        if (it != groups.end()) {
            // The group runs already: the newcomer takes its phase.
            blinkerhandle->SetElapsed(it->second->Elapsed());
            it->second->addHandle(blinkerhandle);
            return;
        }
        auto group = std::make_shared<ColorBlinkHandle_many>();
        // The first component with a key sets the clock of the group; later joiners leave it as it
        // is.
        group->useUnscaledTime = useUnscaledTime;
        group->addHandle(blinkerhandle);
        groups.emplace(blinkerGoupKey, group);
        group->StartBlink();
    }

    void StopBlinking() {
        if (blinkerhandle == nullptr) return;
        auto& groups = Groups();
        auto it = blinkerGoupKey.empty() ? groups.end() : groups.find(blinkerGoupKey);
        if (it != groups.end()) {
            it->second->removeHandle(blinkerhandle);
            // The last member to leave also erases the key, so the next start with it builds a new
            // group instead of joining a stopped one.
            if (it->second->isEmpty()) {
                it->second->StopBlink();
                it->second->KillBlink();
                groups.erase(it);
            }
            // Other members may still be blinking, so the leaver is rewound by itself and not
            // through the group.
            blinkerhandle->SetElapsed(0.0f);
            blinkerhandle->Set({});
        } else {
            blinkerhandle->StopBlink();
            blinkerhandle->KillBlink();
        }
        blinkerhandle.reset();
    }

    // Recolours the running children in place, so the phase is kept; ChangeColorsB instead
    // restarts, and it also starts blinking when nothing was running.
    void ChangeColors(Engine::Color start, Engine::Color end) {
        startColor = start;
        endColor = end;
        if (blinkerhandle == nullptr) return;
        for (std::size_t i = 0; i < blinkerhandle->GetHandleCount(); ++i) {
            blinkerhandle->GetHandle(i)->colorStart = start;
            blinkerhandle->GetHandle(i)->colorEnd = end;
        }
    }

    void ChangeColorsB(Engine::Color start, Engine::Color end) {
        startColor = start;
        endColor = end;
        if (blinkerhandle != nullptr) StopBlinking();
        StartBlinking();
    }

    // Does nothing unless blinking. The object is not entered in objectsToBlink, so one added from
    // outside is left out after the next stop and start unless it is listed there too.
    void AddBlinkObject(T& object) {
        if (blinkerhandle == nullptr) return;
        auto child =
            blinkerhandle->addObjectToBlink(object, startColor, endColor, blinkFrequency, blinkDuration);
        child->useUnscaledTime = useUnscaledTime;
        // Takes over the time already run, so an object added late does not start a phase of its
        // own.
        child->SetElapsed(blinkerhandle->Elapsed());
    }

    bool IsBlinking() const { return blinkerhandle != nullptr; }

    void Read(Engine::FieldReader& fields) override {
        Component::Read(fields);
        fields.Read("blinkerGoupKey", blinkerGoupKey);
        fields.Read("blinkFrequency", blinkFrequency);
        fields.Read("blinkDuration", blinkDuration);
        fields.Read("blinkOnAwake", blinkOnAwake);
        fields.Read("autoRegister", autoRegister);
        fields.Read("useUnscaledTime", useUnscaledTime);
    }

    // The running group handles (tests).
    static void ResetGroups() { Groups().clear(); }

protected:
    void Start() override {
        startCalled = true;
        if (autoRegister) {
            std::vector<T*> own;
            gameObject().GetComponentsInChildren(own, false);
            // Adds to whatever the list already holds; objects set beforehand stay in it.
            for (T* t : own) objectsToBlink.emplace_back(t);
        }
        if (blinkOnAwake || startBlinkingCalledBeforeStart) StartBlinking();
    }
    // The static map outlives the component, so the handle has to leave its group here.
    void OnDestroy() override { StopBlinking(); }

private:
    static std::map<std::string, std::shared_ptr<ColorBlinkHandle_many>>& Groups() {
        static std::map<std::string, std::shared_ptr<ColorBlinkHandle_many>> groups;
        return groups;
    }

    bool startBlinkingCalledBeforeStart = false;
    bool startCalled = false;
    std::shared_ptr<ColorBlinkHandle_many> blinkerhandle;
};

}  // namespace Velmora::UI
