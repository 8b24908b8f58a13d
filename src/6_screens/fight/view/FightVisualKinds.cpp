/*
 * Turns the content's template ids into the enum values that the fight views choose their visuals
 * by. Get loads the file on first use and keeps the result until Reset, and FromText fills two
 * lists of id and value pairs from the JSON sections. The lookups then scan those lists and fall
 * back to None or Plain. Entries with an unrecognised kind are reported and skipped, so they get
 * the same fallback as ids that were never listed.
 */
#include "6_screens/fight/view/FightVisualKinds.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"

#include <optional>

namespace Velmora::Fight {
namespace {

// Shared by Get and Reset; an empty optional makes the next Get load the file.
std::optional<FightVisualKinds>& Slot() {
    static std::optional<FightVisualKinds> kinds;
    return kinds;
}

}  // namespace

// The reference stays good only until Reset, which destroys the stored value.
const FightVisualKinds& FightVisualKinds::Get() {
    std::optional<FightVisualKinds>& kinds = Slot();
    if (!kinds) {
        const auto path = Engine::ContentPaths::Resolve(RESOURCE_PATH);
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        if (text) {
            kinds = FromText(*text, path.string());
        } else {
            Engine::PlatformLog::Assert(std::string("Unable to read the fight visual kinds ") +
                                        RESOURCE_PATH);
            // An empty set of kinds is stored as well, so a failed read raises its assert once,
            // and every lookup then gives the fallback.
            kinds = FightVisualKinds();
        }
    }
    return *kinds;
}

void FightVisualKinds::Reset() {
    Slot().reset();
}

FightVisualKinds FightVisualKinds::FromText(const std::string& _text, const std::string& _fileName) {
    FightVisualKinds kinds;
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(_text, _fileName, &error);
    if (!json || !json->is_object()) {
        Engine::PlatformLog::Assert("Unable to read the fight visual kinds: " + (json ? _fileName : error));
        return kinds;
    }
    // One generic reader serves both sections. The name table arrives as a reference to an array,
    // so its length is kept and tables of two and three entries both work. An absent section is
    // accepted silently and leaves its list empty.
    const auto read = [&](const char* _section, auto& _out, const auto& _names) {
        if (!json->contains(_section)) return;
        const Engine::Json& section = (*json)[_section];
        if (!section.is_object()) {
            Engine::PlatformLog::Assert(std::string("Section \"") + _section + "\" of " + _fileName +
                                        " is not an object");
            return;
        }
        // The key is the template id and the value is the spelling of its kind. An entry "x":
        // "aurora" under shipVariants appends the pair x and ShipVariant::Aurora. A value that
        // isn't a string ends in the unknown-kind report below.
        for (auto it = section.begin(); it != section.end(); ++it) {
            const std::string kind =
                it.value().is_string() ? it.value().template get<std::string>() : std::string();
            bool found = false;
            for (const auto& [name, value] : _names) {
                if (kind != name) continue;
                _out.emplace_back(it.key(), value);
                found = true;
            }
            if (!found) {
                Engine::PlatformLog::Assert("Unknown kind \"" + kind + "\" for \"" + it.key() + "\" in " +
                                            _section + " of " + _fileName);
            }
        }
    };
    // The spellings the file may use, compared exactly, case included. None and Plain have no
    // spelling: an id gets them by being left out. A new enum value needs a row here before
    // content can name it.
    const std::pair<const char*, DangerKind> dangerNames[] = {{"marker", DangerKind::Marker},
                                                              {"passingBy", DangerKind::PassingBy}};
    const std::pair<const char*, ShipVariant> shipNames[] = {{"driller", ShipVariant::Driller},
                                                             {"aurora", ShipVariant::Aurora},
                                                             {"empTower", ShipVariant::EmpTower}};
    read("dangerVisuals", kinds.dangers, dangerNames);
    read("shipVariants", kinds.ships, shipNames);
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.key() != "dangerVisuals" && it.key() != "shipVariants")
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Unknown section \"" + it.key() + "\" in " + _fileName);
    }
    return kinds;
}

// A linear scan that compares the view directly with the stored ids, without building a string for
// the lookup. The comparison is exact, so "Rock" doesn't find "rock".
FightVisualKinds::DangerKind FightVisualKinds::DangerKindOf(std::string_view _templateId) const {
    for (const auto& [id, kind] : dangers) {
        if (id == _templateId) return kind;
    }
    return DangerKind::None;
}

FightVisualKinds::ShipVariant FightVisualKinds::ShipVariantOf(std::string_view _templateId) const {
    for (const auto& [id, variant] : ships) {
        if (id == _templateId) return variant;
    }
    return ShipVariant::Plain;
}

}  // namespace Velmora::Fight
