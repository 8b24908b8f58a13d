#pragma once

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {

// Records its lifecycle calls as "<tag>.<Hook>" in a shared log. Copies share the log.
class Probe : public ComponentOf<Probe> {
public:
    Probe() = default;
    Probe(std::vector<std::string>* sharedLog, std::string name) : log(sharedLog), tag(std::move(name)) {}

    std::vector<std::string>* log = nullptr;
    std::string tag;
    int speed = 0;
    std::function<void(Probe&)> onUpdate;  // runs inside Update, for tests that act mid-frame

    void Read(FieldReader& fields) override {
        fields.Read("tag", tag);
        fields.Read("speed", speed);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (!onUpdate) return;
        auto action = onUpdate;  // the action may clear or replace itself
        action(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        if (log != nullptr) log->push_back(tag + "." + hook);
    }
};

// A running engine on a manual clock with empty engine state, for tests that step frames.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        EngineLoop::Reset();
        ComponentRegistry::Reset();
        // Cosmetic picks (idle variants, jitter) come out the same on every run of a test, so a
        // drawn frame can be held against its reference.
        UnseededRandom::Seed(7);
    }
    void TearDown() override {
        SceneManager::Reset();
        ComponentRegistry::Reset();
        ContentPaths::Reset();
        EngineLoop::Reset();
        Time::Reset();
        logCapture.Verify();
        PlatformLog::Reset();
    }

    // Steps `count` frames of `dt` seconds each.
    void StepFrames(int count, float dt = 1.0f / 60.0f) {
        clock.SetStep(dt);
        for (int i = 0; i < count; ++i) loop.Step();
    }
    // The log since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    Probe& AddProbe(GameObject& object, std::string tag) {
        return object.AddComponent<Probe>(&log, std::move(tag));
    }

    ManualClock clock;
    EngineLoop loop{clock};
    std::vector<std::string> log;
    // Fails the test on an error or assertion line it does not expect.
    TestSupport::LogCapture logCapture;
    std::vector<std::string>& messages = logCapture.texts;  // every platform log message
};

}  // namespace Velmora::Engine::Testing
