#pragma once

#include "2_rules/save/ISaveGameModel.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/core/AbstractSerializableStateLoader.h"
#include "1_foundation/core/IncompatibleLaterVersionPromoter.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/FilesTestSupport.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Velmora::Testing {

// What the fake game keeps in each document.
struct FakeState {
    int counter = 0;
    std::string payload;
    friend bool operator==(const FakeState&, const FakeState&) = default;
};

// A small save document: a counter and a payload. The profile and the run are two kinds of it.
template <bool IsRun>
class FakeDocument : public Core::AbstractSerializableSaveData {
public:
    static constexpr const char* VERSION = IsRun ? "3.0.1" : "3.0.0";

    FakeDocument(std::string _promotedVersion, Core::AbstractSerializableStateLoader* _loader)
        : AbstractSerializableSaveData(VERSION, std::move(_promotedVersion), _loader) {}
    FakeDocument() : FakeDocument(VERSION, nullptr) {}

    FakeState state;

    std::string ErrorFileName() const override {
        return IsRun ? "runstate_errors.txt" : "savestate_errors.txt";
    }

protected:
    void WriteFields(Engine::Json& _json) const override {
        _json["counter"] = state.counter;
        _json["payload"] = state.payload;
    }
};

template <bool IsRun>
class FakeDocumentLoader : public Core::AbstractSerializableStateLoader {
public:
    void Load(FakeDocument<IsRun>& _document, const Engine::Json& _tree) {
        GuardedLoad([&] {
            _document.state.counter = EnsureGetInt(&_tree, "counter", 0);
            _document.state.payload = EnsureGetString(&_tree, "payload", "").value_or("");
            LoadGenerics(_document, &_tree);
        });
    }
};

// The live game of the tests: an optional profile and run, counted writes, and readers that can
// be made to fail.
class FakeSaveGame : public ISaveGameModel {
public:
    std::optional<FakeState> profile;
    std::optional<FakeState> run;
    int profileWrites = 0;
    int runWrites = 0;
    int newProfiles = 0;
    int refreshes = 0;
    // The reader gives none (as one that failed inside) for the next this many reads.
    int failReads = 0;

    bool HasSaveState() const override { return profile.has_value(); }
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildSaveState() override {
        ++profileWrites;
        auto document = std::make_unique<FakeDocument<false>>();
        document->state = *profile;
        document->UpdateHistorics();
        return document;
    }
    bool HasRunState() const override { return run.has_value(); }
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildRunState() override {
        ++runWrites;
        auto document = std::make_unique<FakeDocument<true>>();
        document->state = *run;
        document->UpdateHistorics();
        return document;
    }
    // The documents as JSON texts, as override data holds them.
    std::string SaveStateToJson() { return BuildSaveState()->ToJson(); }
    std::string RunStateToJson() { return BuildRunState()->ToJson(); }
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadSaveState(std::string_view _json) override {
        return Read<false>(_json, profileLoader);
    }
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadRunState(std::string_view _json) override {
        return Read<true>(_json, runLoader);
    }
    void UseSaveState(Core::AbstractSerializableSaveData& _document) override {
        profile = static_cast<FakeDocument<false>&>(_document).state;
    }
    void UseRunState(Core::AbstractSerializableSaveData& _document) override {
        run = static_cast<FakeDocument<true>&>(_document).state;
    }
    void NewSaveState() override {
        ++newProfiles;
        profile = FakeState{};
    }
    void DropStates() override {
        profile.reset();
        run.reset();
    }
    void RefreshAchievements() override { ++refreshes; }

private:
    template <bool IsRun>
    std::unique_ptr<Core::AbstractSerializableSaveData> Read(std::string_view _json,
                                                             FakeDocumentLoader<IsRun>& _loader) {
        if (failReads > 0) {
            --failReads;
            return nullptr;
        }
        std::array<Core::AbstractSerializableStatePromoter*, 1> steps = {
            IsRun ? static_cast<Core::AbstractSerializableStatePromoter*>(&runLaterVersion)
                  : &profileLaterVersion};
        return Core::DeserializeSaveDocument<FakeDocument<IsRun>>(_json, _loader, steps);
    }

    FakeDocumentLoader<false> profileLoader;
    FakeDocumentLoader<true> runLoader;
    Core::IncompatibleLaterVersionPromoter profileLaterVersion{"3.0.0"};
    Core::IncompatibleLaterVersionPromoter runLaterVersion{"3.0.1"};
};

// A save slot in a scratch data directory, the fake game installed, a fixed clock.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The documents ask for a configuration that these tests do not load.
        logCapture.Allow("Unable to find ConfigurationHolder in the scene");
        Engine::DataDirectories::SetOverride(dir.Path());
        Engine::StoredSettings::Reset();
        SaveFiles::Reset();
        SaveFiles::SetModel(&game);
        Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2026, 12, 27, 20, 0, 0, 0}));
        Engine::Tweens::Reset();
        Engine::Time::Reset();
    }
    void TearDown() override {
        SaveFiles::Reset();
        ISerializationErrorHandlerExtensions::Reset();
        SaveFileContainer::Reset();
        GameConfig::SetGameInConfinedMode(false);
        Engine::Device::Reset();
        Engine::Tweens::Reset();
        Engine::Time::Reset();
        Engine::DateTime::Reset();
        Engine::StoredSettings::Reset();
        Engine::DataDirectories::Reset();
    }

    // Moves the fixed clock on, and the game's real-time clock with it when it goes forward (a frame
    // of that length in real time, with no game time).
    static void AdvanceClock(double _seconds) {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        Engine::DateTime::SetNowOverride(
            now.AddTicks(static_cast<std::int64_t>(_seconds * Engine::DateTime::ticksPerSecond)));
        if (_seconds > 0.0) Engine::Time::BeginFrame(0.0f, _seconds);
    }
    // One frame of `_seconds` real time.
    static void Step(float _seconds) {
        Engine::Time::BeginFrame(_seconds, _seconds);
        Engine::Tweens::Tick();
    }
    static std::string Read(const std::filesystem::path& _path) {
        return Engine::Files::ReadAllText(_path).value_or("<missing>");
    }
    static void Write(const std::filesystem::path& _path, std::string_view _text) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(_path.parent_path()));
        ASSERT_TRUE(Engine::Files::WriteAllText(_path, _text));
    }

    Engine::Testing::ScratchDir dir;
    FakeSaveGame game;
    // Fails the test on an error or assertion line it does not expect.
    TestSupport::LogCapture logCapture;
};

}  // namespace Velmora::Testing
