/*
 * Loads the fight views' measurements from JSON text and keeps one shared copy. The first Get
 * resolves the path, reads the file and hands its text to FromText, and later calls return the
 * stored result until Reset empties it. FromText starts from a style full of defaults and lets one
 * SectionReader per section overwrite the fields it finds, so a partial file is enough. Names that
 * nothing asked for end up as warnings, while a file that can't be read or parsed raises an assert
 * and leaves the defaults in use.
 */
#include "6_screens/fight/view/FightViewStyle.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"

#include <optional>

namespace Velmora::Fight {
namespace {

void Warn(const std::string& _text) {
    Engine::PlatformLog::Write(Engine::LogType::Warning, _text);
}

// The single store behind Get and Reset, where an empty optional means not loaded yet. As a
// function-local static it is built on the first call, whichever of the two makes it.
std::optional<FightViewStyle>& Slot() {
    static std::optional<FightViewStyle> style;
    return style;
}

// Reads the named fields of one section, reporting those it does not know.
class SectionReader {
public:
    // Keeps a reference to the section, not a copy, so the JSON value must outlive the reader.
    SectionReader(const Engine::Json& _section, std::string _where)
        : section(_section), where(std::move(_where)) {}
    // The report waits for the destructor because only then have all the known fields been asked
    // for. The reader must therefore live in its own scope, with every field read before that
    // scope closes.
    ~SectionReader() {
        if (!section.is_object()) return;
        for (auto it = section.begin(); it != section.end(); ++it) {
            // The bars make this a whole-name match. After radiusFactor has been read, a stray
            // "radius" is looked up as "|radius|" and reported; without the bars it would be found
            // inside "|radiusFactor|" and pass unnoticed.
            if (read.find("|" + it.key() + "|") == std::string::npos)
                Warn("Unknown field \"" + it.key() + "\" in " + where);
        }
    }
    // A copy would run the destructor's report a second time.
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    template <class T>
    void operator()(const char* _name, T& _value) {
        // The name is noted before any check, so a field holding the wrong type gets the
        // not-a-number warning alone and isn't called unknown as well.
        read += std::string("|") + _name + "|";
        if (!section.is_object() || !section.contains(_name)) return;
        const Engine::Json& value = section[_name];
        if (!value.is_number()) {
            Warn(std::string("Field \"") + _name + "\" of " + where + " is not a number");
            return;
        }
        // T comes from the target field, which lets float and int fields share this reader. The
        // field is written only here, so every earlier return leaves its default standing.
        _value = value.get<T>();
    }

private:
    const Engine::Json& section;
    std::string where;
    std::string read;
};

}  // namespace

// The returned reference points into the shared slot. Reset destroys that value, so don't hold the
// reference across a Reset; call Get again.
const FightViewStyle& FightViewStyle::Get() {
    std::optional<FightViewStyle>& style = Slot();
    if (!style) {
        const auto path = Engine::ContentPaths::Resolve(RESOURCE_PATH);
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        if (text) {
            style = FromText(*text, path.string());
        } else {
            Engine::PlatformLog::Assert(std::string("Unable to read the fight view templates ") +
                                        RESOURCE_PATH);
            // Storing the defaults fills the slot, so a missing file is reported once and not
            // tried again on every call until Reset.
            style = FightViewStyle();
        }
    }
    return *style;
}

void FightViewStyle::Reset() {
    Slot().reset();
}

FightViewStyle FightViewStyle::FromText(const std::string& _text, const std::string& _fileName) {
    FightViewStyle style;
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(_text, _fileName, &error);
    if (!json || !json->is_object()) {
        // When parsing succeeded but the root isn't an object, there is no parser error to show,
        // so the message carries the file name.
        Engine::PlatformLog::Assert("Unable to read the fight view templates: " + (json ? _fileName : error));
        return style;
    }
    // Stands in for an absent section. The lambda below returns a reference that the reader keeps,
    // so this has to be an object that outlives the call, not a temporary.
    static const Engine::Json empty = Engine::Json::object();
    const auto section = [&](const char* _name) -> const Engine::Json& {
        return json->contains(_name) ? (*json)[_name] : empty;
    };
    const std::string file = " of " + _fileName;
    {
        // Each block's closing brace ends its reader and triggers the unknown-field report for
        // that section. A new field needs its own call here, otherwise its entry in the file is
        // reported as unknown.
        SectionReader r(section("hexCell"), std::string("hexCell") + file);
        r("radiusFactor", style.hexCell.radiusFactor);
        r("outlineWidth", style.hexCell.outlineWidth);
        r("emphasisRadius", style.hexCell.emphasisRadius);
    }
    {
        SectionReader r(section("battleshipPart"), std::string("battleshipPart") + file);
        r("width", style.battleshipPart.width);
        r("height", style.battleshipPart.height);
        r("corner", style.battleshipPart.corner);
        r("iconSize", style.battleshipPart.iconSize);
        r("heatBand", style.battleshipPart.heatBand);
    }
    {
        SectionReader r(section("unit"), std::string("unit") + file);
        r("radius", style.unit.radius);
        r("sides", style.unit.sides);
        r("outlineWidth", style.unit.outlineWidth);
    }
    {
        SectionReader r(section("ships"), std::string("ships") + file);
        r("cruiser", style.ships.cruiser);
        r("fighter", style.ships.fighter);
        r("drone", style.ships.drone);
        r("frigate", style.ships.frigate);
        r("turret", style.ships.turret);
        r("unknown", style.ships.unknown);
    }
    {
        SectionReader r(section("projectile"), std::string("projectile") + file);
        r("radius", style.projectile.radius);
        r("trailPoints", style.projectile.trailPoints);
    }
    {
        SectionReader r(section("shield"), std::string("shield") + file);
        r("radius", style.shield.radius);
        r("width", style.shield.width);
    }
    {
        SectionReader r(section("effect"), std::string("effect") + file);
        r("duration", style.effect.duration);
        r("startRadius", style.effect.startRadius);
        r("endRadius", style.effect.endRadius);
        r("width", style.effect.width);
    }
    {
        SectionReader r(section("path"), std::string("path") + file);
        r("width", style.path.width);
        r("flagSize", style.path.flagSize);
        r("markerRadius", style.path.markerRadius);
        r("labelSize", style.path.labelSize);
    }
    {
        SectionReader r(section("rangeArc"), std::string("rangeArc") + file);
        r("width", style.rangeArc.width);
        r("arrowSize", style.rangeArc.arrowSize);
    }
    {
        SectionReader r(section("hcoUI"), std::string("hcoUI") + file);
        r("canvasScale", style.hcoUI.canvasScale);
        r("offsetY", style.hcoUI.offsetY);
        r("barHeight", style.hcoUI.barHeight);
        r("tickCount", style.hcoUI.tickCount);
        r("iconSize", style.hcoUI.iconSize);
        r("pipSize", style.hcoUI.pipSize);
        r("abilitySize", style.hcoUI.abilitySize);
        r("cooldownHeight", style.hcoUI.cooldownHeight);
        r("rangeLabelSize", style.hcoUI.rangeLabelSize);
        r("captureSize", style.hcoUI.captureSize);
    }
    // The top-level names accepted without a warning. A section read above must also be listed
    // here, or it is reported as unknown although its values were used.
    static const char* const SECTIONS[] = {"hexCell",    "battleshipPart",  "unit",   "ships",
                                           "projectile", "shield",          "effect", "path",
                                           "rangeArc",   "shipTrailPoints", "hcoUI"};
    for (auto it = json->begin(); it != json->end(); ++it) {
        bool known = false;
        for (const char* name : SECTIONS) known = known || it.key() == name;
        if (!known) Warn("Unknown section \"" + it.key() + "\" in " + _fileName);
    }
    // This setting is a bare number at the top level, so it bypasses SectionReader. Only an
    // integer is taken: 12 replaces the default, while 8.5 leaves it at 8.
    if (json->contains("shipTrailPoints") && (*json)["shipTrailPoints"].is_number_integer())
        style.shipTrailPoints = (*json)["shipTrailPoints"].get<int>();
    return style;
}

// The unknown type leaves the switch and shares the final return with any value outside the
// enumerators, so every input yields a size.
float FightViewStyle::ShipSize(SquadronType _type) const {
    switch (_type) {
        case SquadronType::cruiser:
            return ships.cruiser;
        case SquadronType::fighter:
            return ships.fighter;
        case SquadronType::drone:
            return ships.drone;
        case SquadronType::frigate:
            return ships.frigate;
        case SquadronType::turret:
            return ships.turret;
        case SquadronType::unknown:
            break;
    }
    return ships.unknown;
}

}  // namespace Velmora::Fight
