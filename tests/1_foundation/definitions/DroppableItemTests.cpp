/*
 * Checks which icon and label a DroppableItem shows for the prop it is given. Squadrons show their
 * own icon, whereas officers show an ability icon taken from the officer configuration, so a
 * ConfiguredGame has to be alive while the items are built and read. A table of props runs through
 * the same checks, with BareProp covering the case of no icon at all.
 */
#include "1_foundation/definitions/DroppableItem.h"

#include "DefinitionsTestSupport.h"
#include "TuningTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::RecordFromJson;
using TestSupport::SharedRecordFromJson;

// A prop whose definition has no icon.
class BareProp final : public IBattleshipProp {
public:
    const std::string& Id() const override { return id; }
    // Returns a real object and not null, so the case covers a definition without an icon, not a
    // prop without a definition.
    const GenericDefinition* GetGenericDefinition() const override { return &definition; }

private:
    std::string id = "crate";
    GenericDefinition definition;
};

TEST(DroppableItem, ShowsItsDefinitionsIconAndNameAndAnOfficersAbilityIcon) {
    // Supplies the two ability icons that the officer cases expect; without it their paths would
    // have no source.
    ConfiguredGame game(SharedRecordFromJson<Configuration>(R"({"officerConfiguration": {
        "goldenBoyIcon": "sprites/officers/abilities/golden-boy",
        "noAbilityIcon": "sprites/officers/abilities/no-ability"}})"));
    const auto squadron = SharedRecordFromJson<Fight::SquadronDefinition>(
        R"({"id": "lancer", "icon": "sprites/squadrons/lancer"})");
    const auto officer = SharedRecordFromJson<Fight::OfficerDefinition>(
        R"({"id": "oren", "icon": "sprites/officers/oren", "officerAbillity": 8})");
    // Leaves the ability key out, so this officer must fall back to the icon for no ability and
    // not to its own "icon" value.
    const auto plain =
        SharedRecordFromJson<Fight::OfficerDefinition>(R"({"id": "lys", "icon": "sprites/officers/lys"})");

    struct Case {
        std::shared_ptr<const IBattleshipProp> prop;
        const char* icon;
        std::string label;
    };
    const Case cases[] = {
        {squadron, "sprites/squadrons/lancer", squadron->I18nName()},
        {officer, "sprites/officers/abilities/golden-boy", officer->I18nName()},  // the ability's icon
        {plain, "sprites/officers/abilities/no-ability", plain->I18nName()},
        {std::make_shared<BareProp>(), "", ""},  // no definition with an icon
    };
    for (const Case& c : cases) {
        const DroppableItem item(c.prop);
        EXPECT_EQ(item.IconPath(), c.icon) << c.prop->Id();
        EXPECT_EQ(item.Label(), c.label) << c.prop->Id();
        EXPECT_EQ(item.Info(), "");
        EXPECT_EQ(item.SubInfo(), "");
        // The item refers to the very prop it was given, not to a copy.
        EXPECT_EQ(item.Item(), c.prop.get());
        // Icon must be null exactly when the path is empty, so each of the three paths in the
        // table also has to yield an image.
        EXPECT_EQ(item.Icon() == nullptr, std::string(c.icon).empty()) << c.prop->Id();
    }
}

}  // namespace
}  // namespace Velmora
