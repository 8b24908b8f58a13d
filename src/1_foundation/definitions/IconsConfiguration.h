/*
 * Holds the paths of shared icons as plain strings that are filled and read through one visitor.
 * Visit hands the private fields by reference, each with a name, to whatever visitor it gets, and
 * other code reads them through const getters. Nothing here checks a path, so a field that no
 * visitor writes stays an empty string.
 */
#pragma once

#include "1_foundation/definitions/FactionIcon.h"
#include "1_foundation/definitions/FactionName.h"

#include <string>
#include <vector>

namespace Velmora {

// Shared status and effect icons, and one vector icon per faction.
class IconsConfiguration {
public:
    // The getters return references into this object, not copies, so they are valid only while it
    // lives and show new values if it is visited again.
    const std::string& SaveErrorIconSprite() const { return saveErrorIconSprite; }
    const std::vector<FactionIcon>& FactionIcons() const { return factionIcons; }
    const std::string& DamageIcon() const { return damageIcon; }
    const std::string& StunIcon() const { return stunIcon; }
    const std::string& DamageOnDeathIcon() const { return damageOnDeathIcon; }
    const std::string& RegenIcon() const { return regenIcon; }
    const std::string& PoisonIcon() const { return poisonIcon; }
    const std::string& GenericSlowIcon() const { return genericSlowIcon; }
    const std::string& BuffIcon() const { return buffIcon; }
    const std::string& DebuffIcon() const { return debuffIcon; }
    const std::string& DockHealIcon() const { return dockHealIcon; }
    const std::string& KraftedIcon() const { return kraftedIcon; }
    const std::string& MutatorSystemIcon() const { return mutatorSystemIcon; }
    const std::string& AsteroidFieldStealthIcon() const { return asteroidFieldStealthIcon; }
    const std::string& InvincibleIcon() const { return invincibleIcon; }
    const std::string& AutomatedOfficerIcon() const { return automatedOfficerIcon; }

    // The icon of the last `factionIcons` entry for the faction; the empty path when none.
    const std::string& GetIconForFaction(FactionName _factionName) const;

    // The names given here are all that a visitor knows of the fields, so changing one also
    // changes what stored data must call it. A new icon needs a field, a getter and a line here;
    // without the line it stays empty.
    template <class V>
    void Visit(V& _v) {
        _v("saveErrorIconSprite", saveErrorIconSprite);
        _v("factionIcons", factionIcons);
        _v("damageIcon", damageIcon);
        _v("stunIcon", stunIcon);
        _v("damageOnDeathIcon", damageOnDeathIcon);
        _v("regenIcon", regenIcon);
        _v("poisonIcon", poisonIcon);
        _v("genericSlowIcon", genericSlowIcon);
        _v("buffIcon", buffIcon);
        _v("debuffIcon", debuffIcon);
        _v("dockHealIcon", dockHealIcon);
        _v("kraftedIcon", kraftedIcon);
        _v("mutatorSystemIcon", mutatorSystemIcon);
        _v("asteroidFieldStealthIcon", asteroidFieldStealthIcon);
        _v("invincibleIcon", invincibleIcon);
        _v("automatedOfficerIcon", automatedOfficerIcon);
    }

private:
    std::string saveErrorIconSprite;
    // Order counts: with two entries for one faction, the later one decides.
    std::vector<FactionIcon> factionIcons;
    std::string damageIcon;
    std::string stunIcon;
    std::string damageOnDeathIcon;
    std::string regenIcon;
    std::string poisonIcon;
    std::string genericSlowIcon;
    std::string buffIcon;
    std::string debuffIcon;
    std::string dockHealIcon;
    std::string kraftedIcon;
    std::string mutatorSystemIcon;
    std::string asteroidFieldStealthIcon;
    std::string invincibleIcon;
    std::string automatedOfficerIcon;
};

}  // namespace Velmora
