#include "ShippedConfigurationScene.h"

#include "2_rules/save/ISaveGameModel.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SavePaths.h"
#include "2_rules/save/SaveWriter.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/save/SerializableRunState.h"
#include "2_rules/save/SerializableSaveState.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace Velmora {
namespace {

using Serialization::SerializableRunState;
using Serialization::SerializableSaveState;

// A profile and a run late in a run (chapter 5, a full sector map, a full crew), held as documents.
class LateRunDocuments : public ISaveGameModel {
public:
    LateRunDocuments() {
        profile.launchCount = 42;
        profile.chapterNumber = 5;
        for (int i = 0; i < 40; ++i)
            profile.achievements.push_back("achievement_number_" + std::to_string(i));
        for (int i = 0; i < 120; ++i) profile.lastSeenEvents.push_back("event-seen-" + std::to_string(i));
        for (int i = 0; i < 17; ++i) {
            Core::SerializableOfficerState officer;
            officer.officerKey = "officer-" + std::to_string(i);
            officer.seed = 1000 + i;
            profile.officerStartingRoster.push_back(officer);
            if (i < 12) run.officers.push_back(officer);
        }
        run.chapterNumber = 5;
        run.sectorNumber = 4;
        run.battleshipId = "battleship-player-vadar";
        for (int i = 0; i < 6; ++i)
            run.squadrons.push_back({"squadron-" + std::to_string(i), false, i, i * 7, "guid"});
        for (int i = 0; i < 8; ++i) run.weapons.push_back({"weapon-" + std::to_string(i), i});
        auto& graph = run.sectorNavigationModel.graph;
        for (int s = 0; s < 30; ++s) {
            Serialization::Navigation::SerializableNavigationSystem system;
            system.name = "System " + std::to_string(s);
            system.systemAmbianceDefinitionId = "ambiance-nebula";
            system.normalizedPosition = {0.03f * static_cast<float>(s), 0.5f};
            for (int p = 0; p < 4; ++p) {
                Serialization::Navigation::SerializablePOI poi;
                poi.name = system.name + " " + std::to_string(p);
                poi.eventId = "event-" + std::to_string(s * 4 + p);
                poi.informationDescription = "A point of interest with a few words about it.";
                system.pointsOfInterest.push_back(std::move(poi));
            }
            graph.systems.push_back(std::move(system));
            if (s > 0) graph.systemConnections.push_back({s - 1, s});
        }
    }

    bool HasSaveState() const override { return true; }
    // Building a document from the live game fills a record like these; a copy stands in for it.
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildSaveState() override {
        auto document = std::make_unique<SerializableSaveState>(profile);
        document->UpdateHistorics();
        return document;
    }
    bool HasRunState() const override { return true; }
    std::unique_ptr<Core::AbstractSerializableSaveData> BuildRunState() override {
        auto document = std::make_unique<SerializableRunState>(run);
        document->UpdateHistorics();
        return document;
    }
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadSaveState(std::string_view _json) override {
        return SerializableSaveState::DeserializeFromJson(_json);
    }
    std::unique_ptr<Core::AbstractSerializableSaveData> ReadRunState(std::string_view _json) override {
        return SerializableRunState::DeserializeFromJson(_json);
    }
    void UseSaveState(Core::AbstractSerializableSaveData&) override {}
    void UseRunState(Core::AbstractSerializableSaveData&) override {}
    void NewSaveState() override {}
    void DropStates() override {}
    void RefreshAchievements() override {}

    SerializableSaveState profile;
    SerializableRunState run;
};

// A save slot in a scratch data directory, in the release form.
class ScratchSlot {
public:
    ScratchSlot()
        : path(std::filesystem::temp_directory_path() /
               ("velmora-bench-save-" + std::to_string(::getpid()))) {
        Engine::PlatformLog::SetEcho(false);
        Engine::DataDirectories::SetOverride(path);
        SaveFileContainer::SetDevelopmentFormOverride(false);
        SaveFiles::SetModel(&documents);
    }
    ~ScratchSlot() {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
        Engine::DataDirectories::Reset();
        Engine::Files::DeleteRecursive(path);
        Engine::PlatformLog::SetEcho(true);
    }
    // Saved with the configuration the game has.
    const ShippedConfigurationScene shipped;
    std::filesystem::path path;
    LateRunDocuments documents;
};

// The frame's share of a late-run save: building both documents and handing them to the writer.
// The writing itself is waited for outside the timing.
void BM_LateRunSaveFrameSide(benchmark::State& _state) {
    ScratchSlot slot;
    for (auto _ : _state) {
        if (!SaveFiles::Save(nullptr)) {
            _state.SkipWithError("the save was not handed over");
            break;
        }
        _state.PauseTiming();
        SaveFiles::WaitForSaves();
        _state.ResumeTiming();
    }
}
// A fixed count: the untimed writing would otherwise make the run last minutes.
BENCHMARK(BM_LateRunSaveFrameSide)->Unit(benchmark::kMillisecond)->Iterations(40);

// The writer's share of a late-run save, off the frame: encode both documents, Base64, write
// through "_tmp" and sync, re-read and check, keep "_previous", rename, sync the folder.
void BM_LateRunSaveWorkerSide(benchmark::State& _state) {
    ScratchSlot slot;
    auto reader = [](bool _run) {
        return [_run](std::string_view _json) -> std::unique_ptr<Core::AbstractSerializableSaveData> {
            if (_run) return SerializableRunState::DeserializeFromJson(_json);
            return SerializableSaveState::DeserializeFromJson(_json);
        };
    };
    for (auto _ : _state) {
        _state.PauseTiming();
        SaveWriter::Job job;
        job.folder = SavePaths::GetMainSaveDirectory();
        job.obfuscate = true;
        job.profile = {SavePaths::GetSaveStateFullPath(), slot.documents.BuildSaveState(), {}, reader(false)};
        job.runPath = SavePaths::GetRunStateFullPath();
        job.run = SaveWriter::Document{job.runPath, slot.documents.BuildRunState(), {}, reader(true)};
        _state.ResumeTiming();
        if (!SaveWriter::Run(job).ok) {
            _state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_LateRunSaveWorkerSide)->Unit(benchmark::kMillisecond)->Iterations(40);

// Read both files back: decode and read the documents.
void BM_LateRunLoad(benchmark::State& _state) {
    ScratchSlot slot;
    SaveFiles::Save(nullptr);
    SaveFiles::WaitForSaves();
    for (auto _ : _state) {
        const auto profile = SaveFiles::TryLoadingSaveState(SavePaths::GetSaveStateFullPath());
        const auto run = SaveFiles::TryLoadingRunState(SavePaths::GetRunStateFullPath());
        if (profile == nullptr || run == nullptr ||
            run->Condition() != Core::SerializableStateCondition::Complete) {
            _state.SkipWithError("the documents did not load");
            break;
        }
    }
}
BENCHMARK(BM_LateRunLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora
