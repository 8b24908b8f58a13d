/*
 * Writes a save document as JSON, gathers the errors left by its loading and runs the promotion
 * steps on a tree before it is read. The document holds its loader and steps as raw pointers and
 * asks them for errors at each call, so they must outlive it. ApplyPromoters fills the step list
 * that HasErrors, LoggedErrors and FlushErrors go through before they turn to the loader.
 */
#include "1_foundation/core/AbstractSerializableSaveData.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Device.h"

#include <fstream>

namespace Velmora::Core {

AbstractSerializableSaveData::AbstractSerializableSaveData(std::string _saveVersion,
                                                           std::string _promotedSaveVersion,
                                                           AbstractSerializableStateLoader* _loader)
    : saveVersion(std::move(_saveVersion)),
      promotedSaveVersion(std::move(_promotedSaveVersion)),
      loader(_loader) {}

std::string AbstractSerializableSaveData::CurrentPlayModeName() {
    PlayMode mode = PlayMode::Normal;
    if (const Configuration* config = GameConfig::Configuration()) mode = config->PlayMode();
    switch (mode) {
        case PlayMode::Normal:
            return "Normal";
        case PlayMode::Demo:
            return "Demo";
        case PlayMode::Beta:
            return "Beta";
    }
    return "Normal";
}

void AbstractSerializableSaveData::UpdateHistorics() {
    // Compares with the last entry only, so a return to an earlier value is recorded again:
    // Normal, Demo and then Normal give three entries, while two saves in Demo add one.
    auto appendIfNew = [](std::vector<std::string>& _list, const std::string& _value) {
        if (_list.empty() || _list.back() != _value) _list.push_back(_value);
    };
    appendIfNew(playModeHistory, CurrentPlayModeName());
    appendIfNew(saveVersionHistory, saveVersion);
    appendIfNew(gameVersionHistory, std::string(Engine::Device::AppVersion()));
}

std::string AbstractSerializableSaveData::ToJson() {
    UpdateHistorics();
    return ToJsonTree().dump(2);
}

Engine::Json AbstractSerializableSaveData::ToJsonTree() const {
    Engine::Json json = Engine::Json::object();
    json["PromotedSaveVersion"] = promotedSaveVersion;
    // Stored as the enum's number, so renumbering SerializableStateCondition would change the
    // meaning of files already written.
    json["Condition"] = static_cast<int>(Condition());
    json["HasErrors"] = HasErrors();
    if (auto errors = LoggedErrors())
        json["LoggedErrors"] = *errors;
    else
        json["LoggedErrors"] = nullptr;
    // The assignments below run later and would overwrite a version or history key set by
    // WriteFields.
    WriteFields(json);
    json["saveVersion"] = saveVersion;
    json["playModeHistory"] = playModeHistory;
    json["saveVersionHistory"] = saveVersionHistory;
    json["gameVersionHistory"] = gameVersionHistory;
    return json;
}

void AbstractSerializableSaveData::FlushErrors(const std::filesystem::path& _folderPath) const {
    // Returns before the file is opened, so an error file from an earlier flush stays as it was.
    if (!HasErrors()) return;
    const std::filesystem::path path = _folderPath / ErrorFileName();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    for (AbstractSerializableStatePromoter* step : promoters) step->FlushErrors(file);
    if (loader != nullptr) loader->FlushErrors(file);
    // Closing pushes out buffered text, so a full disk may show only here; fail() is therefore
    // read afterwards.
    file.close();
    if (file.fail()) throw std::runtime_error("cannot write " + path.string());
}

std::string AbstractSerializableSaveData::LoadVersion(const Engine::Json& _tree) {
    return AbstractSerializableStatePromoter::TreeVersion(_tree);
}

SerializableStateCondition AbstractSerializableSaveData::Condition() const {
    return loader != nullptr ? loader->Condition() : SerializableStateCondition::Unknown;
}

bool AbstractSerializableSaveData::HasErrors() const {
    for (const AbstractSerializableStatePromoter* step : promoters)
        if (step->HasErrors()) return true;
    return loader != nullptr && loader->HasErrors();
}

std::optional<std::vector<SerializationErrorEntry>> AbstractSerializableSaveData::LoggedErrors() const {
    if (!HasErrors()) return std::nullopt;
    std::vector<SerializationErrorEntry> entries;
    for (const AbstractSerializableStatePromoter* step : promoters)
        entries.insert(entries.end(), step->LoggedErrors().begin(), step->LoggedErrors().end());
    if (loader != nullptr)
        entries.insert(entries.end(), loader->LoggedErrors().begin(), loader->LoggedErrors().end());
    return entries;
}

void AbstractSerializableSaveData::ApplyPromoters(
    AbstractSerializableSaveData& _document, Engine::Json& _tree,
    std::span<AbstractSerializableStatePromoter* const> _steps) {
    for (AbstractSerializableStatePromoter* step : _steps) {
        // The version is read again on each pass because the previous step may have changed it.
        // With steps from 1 to 2 and from 2 to 3 in that order, a tree at 1 goes through both; in
        // the reverse order only the step from 1 would run.
        if (!step->MatchesVersion(LoadVersion(_tree))) continue;
        // Reset comes before AddPromoter because from then on HasErrors asks this step too, and
        // entries from another load would end the loop early.
        step->Reset(_document.promotedSaveVersion);
        _document.AddPromoter(step);
        _tree = step->Promote(std::move(_tree));
        if (_document.HasErrors()) break;
    }
}

}  // namespace Velmora::Core
