/*
 * Loads, checks and caches the ship destruction record, and draws random values from its ranges.
 * The first Get fills the slot through FromText, which returns either the record as read or a
 * wholly default one, and later calls return the cached object. Reset empties the slot, so the
 * next Get reads the file again.
 */
#include "1_foundation/definitions/ShipVizDestructionParams.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <optional>

namespace Velmora::Fight {
namespace {

// An empty optional means "not loaded yet", which differs from a loaded record that happens to
// hold the defaults.
std::optional<ShipVizDestructionParams>& Slot() {
    static std::optional<ShipVizDestructionParams> params;
    return params;
}

void Report(const std::string& _text) {
    Engine::PlatformLog::Write(Engine::LogType::Error, _text);
}

}  // namespace

const ShipVizDestructionParams& ShipVizDestructionParams::Get() {
    std::optional<ShipVizDestructionParams>& params = Slot();
    if (!params) {
        const auto path = Engine::ContentPaths::Resolve(RESOURCE_PATH);
        std::string unreadable;
        const std::optional<std::string> text = Engine::Files::ReadAllText(path, &unreadable);
        if (text) {
            // FromText returns a record even for faulty text, so the slot is filled either way and
            // the faults are reported once, not on every Get.
            params = FromText(*text, path.string());
        } else {
            // A content folder without it (one of the tests') keeps the defaults; the shipped pack has it.
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       std::string("No ship destruction record ") + RESOURCE_PATH + " (" +
                                           unreadable + "): the default glide and fade are used");
            // Storing the defaults also marks the load as done: the file isn't looked for again,
            // nor the warning repeated, until Reset.
            params = ShipVizDestructionParams();
        }
    }
    return *params;
}

void ShipVizDestructionParams::Reset() {
    // This destroys the cached record, so a reference obtained from Get must not be used after it.
    Slot().reset();
}

ShipVizDestructionParams ShipVizDestructionParams::FromText(const std::string& _text,
                                                            const std::string& _fileName) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(_text, _fileName, &error);
    if (!json || !json->is_object()) {
        // Text that parses to an array or a number has no parse error to show, so it gets a
        // message of its own.
        Report("Unable to read the ship destruction record: " +
               (json ? _fileName + " is not an object" : error) + "; the default glide and fade are used");
        return {};
    }
    ShipVizDestructionParams read;
    std::vector<std::string> problems;
    Engine::JsonRecord::FromJson(*json, read, &problems);
    // The value checks run only once every field was read without a problem; otherwise they would
    // judge a half-filled record.
    if (problems.empty()) problems = read.Problems();
    if (problems.empty()) return read;
    for (const std::string& problem : problems) Report(_fileName + ": " + problem);
    Report(_fileName + ": the default glide and fade are used");
    return {};
}

std::vector<std::string> ShipVizDestructionParams::Problems() const {
    std::vector<std::string> problems;
    const auto bounds = [&problems](const char* _min, float _low, const char* _max, float _high) {
        // Equal bounds pass, which lets a record fix a value: a minimum and maximum of 2 are
        // accepted.
        if (_low > _high) problems.push_back(std::string(_min) + " is above " + _max);
    };
    bounds("minRotationAngle", minRotationAngle, "maxRotationAngle", maxRotationAngle);
    bounds("minGlideDuration", minGlideDuration, "maxGlideDuration", maxGlideDuration);
    bounds("minGlideDistance", minGlideDistance, "maxGlideDistance", maxGlideDistance);
    bounds("minHeightVariation", minHeightVariation, "maxHeightVariation", maxHeightVariation);
    const auto time = [&problems](const char* _name, float _value) {
        // Written as a negated comparison so that NaN, which fails every comparison, is reported
        // too.
        if (!(_value >= 0.0f)) problems.push_back(std::string(_name) + " is negative");
    };
    // The maximum duration needs no check here: one below a minimum of 0 or more is already
    // reported by bounds.
    time("minGlideDuration", minGlideDuration);
    time("explosionDuration", explosionDuration);
    if (!(destructionObjectsProbability >= 0.0f && destructionObjectsProbability <= 1.0f))
        problems.emplace_back("destructionObjectsProbability is outside 0 to 1");
    return problems;
}

Engine::Vector3 ShipVizDestructionParams::RandomGlideRotation() const {
    // Each axis has its own draw, so the three angles differ from one another; named locals keep
    // the draw order plain.
    const float x = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    const float y = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    const float z = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    return Engine::Vector3{x, y, z};
}

float ShipVizDestructionParams::RandomGlideDistance() const {
    return Engine::UnseededRandom::Range(minGlideDistance, maxGlideDistance);
}

float ShipVizDestructionParams::RandomGlideDuration() const {
    return Engine::UnseededRandom::Range(minGlideDuration, maxGlideDuration);
}

float ShipVizDestructionParams::RandomHeightVariation() const {
    return Engine::UnseededRandom::Range(minHeightVariation, maxHeightVariation);
}

}  // namespace Velmora::Fight
