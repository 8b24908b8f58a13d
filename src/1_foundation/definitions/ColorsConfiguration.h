/*
 * Holds the stored colours with a getter for each, plus a few colours computed from them on
 * request. Visit passes each stored field with its text key to a visitor by non-const reference,
 * so a visitor can fill the object as well as read it. The getters and lookups work from whatever
 * the fields hold at the time of the call. A new stored colour needs a field, a getter and a Visit
 * line here, and a row in the sorted table of the .cpp if it is to be found by name.
 */
#pragma once

#include "1_foundation/definitions/FactionColor.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/JsonColor.h"

#include "1_foundation/engine/Color.h"

#include <string_view>
#include <vector>

namespace Velmora {

// The shared palette of the interface and one colour per faction, with lookups by faction and by
// colour name (scene widgets name the colour they show).
class ColorsConfiguration {
public:
    // The colour getters share one shape, const, without arguments and returning an Engine::Color
    // by value, because the name table in the .cpp stores them as pointers of a single
    // member-function type. The result is a copy, so changing it does not touch the palette.
    Engine::Color DefaultNeutral() const { return defaultNeutral.value; }
    Engine::Color DefaultPositive() const { return defaultPositive.value; }
    Engine::Color DefaultBroken() const { return defaultBroken.value; }
    Engine::Color DefaultWarning() const { return defaultWarning.value; }
    // The same field feeds DefaultNegative and DefaultNegativeDark, so a change to it moves all
    // three.
    Engine::Color DefaultDanger() const { return defaultDanger.value; }
    Engine::Color DefaultDeactivated() const { return defaultDeactivated.value; }
    Engine::Color DefaultTransparent() const { return defaultTransparent.value; }
    Engine::Color DialogBoxOpaqueBackground() const { return dialogBoxOpaqueBackground.value; }
    // This is also what GetByName returns for an empty or unknown name or a faction name that does
    // not parse, so a wrong name in a scene shows up as this colour.
    Engine::Color PrimaryColor() const { return primaryColor.value; }
    Engine::Color TextBackgroundColor() const { return textBackgroundColor.value; }
    Engine::Color WarningColor() const { return warningColor.value; }
    Engine::Color WarningBackgroundColor() const { return warningBackgroundColor.value; }
    Engine::Color PlayerHullBarColor() const { return playerHullBarColor.value; }
    Engine::Color BrokenHullBarColor() const { return brokenHullBarColor.value; }
    Engine::Color OnFireHullBarColor() const { return onFireHullBarColor.value; }
    Engine::Color EnemyHullBarColor() const { return enemyHullBarColor.value; }
    Engine::Color EnemyColorDefault() const { return enemyColorDefault.value; }
    Engine::Color CriticalColorDefault() const { return criticalColorDefault.value; }
    Engine::Color CriticalDeactivatedColor() const { return criticalDeactivatedColor.value; }
    // A stored colour of its own, not computed from EnemyColorDefault; the same holds for
    // CriticalDarkColor and PlayerDarkDefault. Changing the base colour leaves these as they were.
    Engine::Color EnemyDarkColor() const { return enemyDarkColor.value; }
    Engine::Color CriticalDarkColor() const { return criticalDarkColor.value; }
    Engine::Color PlayerColorDefault() const { return playerColorDefault.value; }
    Engine::Color PlayerDarkDefault() const { return playerDarkDefault.value; }
    Engine::Color BackgroundDarkPlayer() const { return backgroundDarkPlayer.value; }
    Engine::Color BackgroundDarkEnemy() const { return backgroundDarkEnemy.value; }
    Engine::Color BackgroundCriticalDark() const { return backgroundCriticalDark.value; }
    Engine::Color EmptyDockBackground() const { return emptyDockBackground.value; }
    Engine::Color FullDockBackground() const { return fullDockBackground.value; }
    Engine::Color SelectedDockBackground() const { return selectedDockBackground.value; }
    Engine::Color SelectedUnitInDock() const { return selectedUnitInDock.value; }
    Engine::Color CriticalDockBackground() const { return criticalDockBackground.value; }
    Engine::Color HoveredDockBackground() const { return hoveredDockBackground.value; }
    Engine::Color InactiveDeployable() const { return inactiveDeployable.value; }
    Engine::Color DamagedDeployable() const { return damagedDeployable.value; }
    Engine::Color NavigationFuelCost() const { return navigationFuelCost.value; }
    Engine::Color NeutralAlert() const { return neutralAlert.value; }
    Engine::Color SuspiciousAlert() const { return suspiciousAlert.value; }
    Engine::Color HostileAlert() const { return hostileAlert.value; }
    // The three dark alert colours are stored fields, unlike DefaultWarningDark and the others
    // darkened by half in the .cpp, so a new bright alert colour does not carry over to its dark
    // partner.
    Engine::Color NeutralAlertDark() const { return neutralAlertDark.value; }
    Engine::Color SuspiciousAlertDark() const { return suspiciousAlertDark.value; }
    Engine::Color HostileAlertDark() const { return hostileAlertDark.value; }
    Engine::Color ForgeDefaultColor() const { return forgeDefaultColor.value; }
    Engine::Color ComputedSkillBackground() const { return computedSkillBackground.value; }
    Engine::Color PrecomputedSkillBackground() const { return precomputedSkillBackground.value; }
    Engine::Color ActiveSkill() const { return activeSkill.value; }
    Engine::Color UnactiveSkill() const { return unactiveSkill.value; }
    Engine::Color IntelBroker() const { return intelBroker.value; }
    Engine::Color PerfectMatching() const { return perfectMatching.value; }
    Engine::Color PartialMatching() const { return partialMatching.value; }
    Engine::Color NoneMatching() const { return noneMatching.value; }
    // Stored as well: it does not follow IntelBroker.
    Engine::Color IntelBrokerDark() const { return intelBrokerDark.value; }
    Engine::Color InjuredOfficer() const { return injuredOfficer.value; }
    Engine::Color HealthyOfficer() const { return healthyOfficer.value; }
    Engine::Color CommandCenterTintedGlass() const { return commandCenterTintedGlass.value; }
    Engine::Color CommandCenterDarkerGlass() const { return commandCenterDarkerGlass.value; }
    Engine::Color CommandCenterClearGlass() const { return commandCenterClearGlass.value; }
    Engine::Color AllyCruiserRangeBackground() const { return allyCruiserRangeBackground.value; }
    Engine::Color EnemyCruiserRangeBackground() const { return enemyCruiserRangeBackground.value; }
    Engine::Color StandardBSWeaponRangeBackground() const { return standardBSWeaponRangeBackground.value; }
    Engine::Color DeployRangeBackground() const { return deployRangeBackground.value; }
    Engine::Color NoEffectRangeBackground() const { return noEffectRangeBackground.value; }
    // The spelling is part of the lookup: GetByName matches "PersistantBSWeaponRangeBackground"
    // letter for letter, and the key in Visit is spelt the same way.
    Engine::Color PersistantBSWeaponRangeBackground() const {
        return persistantBSWeaponRangeBackground.value;
    }
    // Hands out the list itself by reference, so it is valid only while this object lives and
    // shows later changes. A faction may appear more than once; GetColorForFaction settles which
    // entry counts.
    const std::vector<FactionColor>& FactionColors() const { return factionsColor; }

    // Derived colours.
    Engine::Color DefaultBlack() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The derived getters work out their result on each call and store nothing, so they follow a
    // change to the source field at once, and Visit has no key for them.
    Engine::Color DefaultNeutralBg() const;
    Engine::Color DefaultPositiveDark() const;
    // Negative and danger share one colour.
    Engine::Color DefaultNegative() const { return defaultDanger.value; }
    // The danger colour with red, green and blue halved: (1, 0.2, 0, 1) gives (0.5, 0.1, 0, 1).
    Engine::Color DefaultNegativeDark() const;
    // Halves red, green and blue of the warning colour and leaves alpha unchanged.
    Engine::Color DefaultWarningDark() const;
    // Keeps the red, green and blue of the primary colour and halves its alpha, so it becomes more
    // see-through instead of darker.
    Engine::Color PrimaryColorHalf() const;

    // The colour of the last `factionsColor` entry for the faction; opaque white when none.
    Engine::Color GetColorForFaction(FactionName _factionName) const;
    // The colour property of that exact name ("DefaultNegative"), or the faction colour for
    // "#FactionColor" followed by a faction name; the primary colour when nothing answers.
    Engine::Color GetByName(std::string_view _colorName) const;

    // Calls the visitor once per stored field with a key and the field. The visitor must accept
    // both a JsonColor and a vector of FactionColor, since the last call passes the faction list.
    // The method is not const, so even a visitor that only reads needs a non-const object.
    template <class V>
    void Visit(V& _v) {
        // The keys are the field names and start with a small letter, while GetByName expects the
        // getter names with a capital: "defaultNeutral" is a key here, but as a colour name it
        // finds no row and yields the primary colour.
        _v("defaultNeutral", defaultNeutral);
        _v("defaultPositive", defaultPositive);
        _v("defaultBroken", defaultBroken);
        _v("defaultWarning", defaultWarning);
        // There is no key for a negative colour; DefaultNegative reads what arrives under this
        // one.
        _v("defaultDanger", defaultDanger);
        _v("defaultDeactivated", defaultDeactivated);
        _v("defaultTransparent", defaultTransparent);
        _v("dialogBoxOpaqueBackground", dialogBoxOpaqueBackground);
        _v("primaryColor", primaryColor);
        _v("textBackgroundColor", textBackgroundColor);
        _v("warningColor", warningColor);
        _v("warningBackgroundColor", warningBackgroundColor);
        _v("playerHullBarColor", playerHullBarColor);
        _v("brokenHullBarColor", brokenHullBarColor);
        _v("onFireHullBarColor", onFireHullBarColor);
        _v("enemyHullBarColor", enemyHullBarColor);
        _v("enemyColorDefault", enemyColorDefault);
        _v("criticalColorDefault", criticalColorDefault);
        _v("criticalDeactivatedColor", criticalDeactivatedColor);
        _v("enemyDarkColor", enemyDarkColor);
        _v("criticalDarkColor", criticalDarkColor);
        _v("playerColorDefault", playerColorDefault);
        _v("playerDarkDefault", playerDarkDefault);
        _v("backgroundDarkPlayer", backgroundDarkPlayer);
        _v("backgroundDarkEnemy", backgroundDarkEnemy);
        _v("backgroundCriticalDark", backgroundCriticalDark);
        _v("emptyDockBackground", emptyDockBackground);
        _v("fullDockBackground", fullDockBackground);
        _v("selectedDockBackground", selectedDockBackground);
        _v("selectedUnitInDock", selectedUnitInDock);
        _v("criticalDockBackground", criticalDockBackground);
        _v("hoveredDockBackground", hoveredDockBackground);
        _v("inactiveDeployable", inactiveDeployable);
        _v("damagedDeployable", damagedDeployable);
        _v("navigationFuelCost", navigationFuelCost);
        _v("neutralAlert", neutralAlert);
        _v("suspiciousAlert", suspiciousAlert);
        _v("hostileAlert", hostileAlert);
        _v("neutralAlertDark", neutralAlertDark);
        _v("suspiciousAlertDark", suspiciousAlertDark);
        _v("hostileAlertDark", hostileAlertDark);
        _v("forgeDefaultColor", forgeDefaultColor);
        _v("computedSkillBackground", computedSkillBackground);
        _v("precomputedSkillBackground", precomputedSkillBackground);
        _v("activeSkill", activeSkill);
        _v("unactiveSkill", unactiveSkill);
        _v("intelBroker", intelBroker);
        _v("perfectMatching", perfectMatching);
        _v("partialMatching", partialMatching);
        _v("noneMatching", noneMatching);
        _v("intelBrokerDark", intelBrokerDark);
        _v("injuredOfficer", injuredOfficer);
        _v("healthyOfficer", healthyOfficer);
        _v("commandCenterTintedGlass", commandCenterTintedGlass);
        _v("commandCenterDarkerGlass", commandCenterDarkerGlass);
        _v("commandCenterClearGlass", commandCenterClearGlass);
        _v("allyCruiserRangeBackground", allyCruiserRangeBackground);
        _v("enemyCruiserRangeBackground", enemyCruiserRangeBackground);
        _v("standardBSWeaponRangeBackground", standardBSWeaponRangeBackground);
        _v("deployRangeBackground", deployRangeBackground);
        _v("noEffectRangeBackground", noEffectRangeBackground);
        _v("persistantBSWeaponRangeBackground", persistantBSWeaponRangeBackground);
        // The one entry that is not a single colour: the whole list goes to the visitor in one
        // call, and its order matters because the last entry for a faction wins.
        _v("factionsColor", factionsColor);
    }

private:
    // The fields are private, so other code reads them through the getters and changes single ones
    // only through Visit. Key, field and getter are tied by hand: a field without a Visit line
    // would keep its initial value whatever the visitor does.
    JsonColor defaultNeutral;
    JsonColor defaultPositive;
    JsonColor defaultBroken;
    JsonColor defaultWarning;
    JsonColor defaultDanger;
    JsonColor defaultDeactivated;
    JsonColor defaultTransparent;
    // The only colour given a value here, opaque black, which stays if no visitor writes to it;
    // the others start as JsonColor's own default makes them.
    JsonColor dialogBoxOpaqueBackground{Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}};
    // Read by PrimaryColor, PrimaryColorHalf and every fallback of GetByName.
    JsonColor primaryColor;
    JsonColor textBackgroundColor;
    JsonColor warningColor;
    JsonColor warningBackgroundColor;
    JsonColor playerHullBarColor;
    JsonColor brokenHullBarColor;
    JsonColor onFireHullBarColor;
    JsonColor enemyHullBarColor;
    JsonColor enemyColorDefault;
    JsonColor criticalColorDefault;
    JsonColor criticalDeactivatedColor;
    JsonColor enemyDarkColor;
    JsonColor criticalDarkColor;
    JsonColor playerColorDefault;
    JsonColor playerDarkDefault;
    JsonColor backgroundDarkPlayer;
    JsonColor backgroundDarkEnemy;
    JsonColor backgroundCriticalDark;
    JsonColor emptyDockBackground;
    JsonColor fullDockBackground;
    JsonColor selectedDockBackground;
    JsonColor selectedUnitInDock;
    JsonColor criticalDockBackground;
    JsonColor hoveredDockBackground;
    JsonColor inactiveDeployable;
    JsonColor damagedDeployable;
    JsonColor navigationFuelCost;
    JsonColor neutralAlert;
    JsonColor suspiciousAlert;
    JsonColor hostileAlert;
    JsonColor neutralAlertDark;
    JsonColor suspiciousAlertDark;
    JsonColor hostileAlertDark;
    JsonColor forgeDefaultColor;
    JsonColor computedSkillBackground;
    JsonColor precomputedSkillBackground;
    JsonColor activeSkill;
    JsonColor unactiveSkill;
    JsonColor intelBroker;
    JsonColor perfectMatching;
    JsonColor partialMatching;
    JsonColor noneMatching;
    JsonColor intelBrokerDark;
    JsonColor injuredOfficer;
    JsonColor healthyOfficer;
    JsonColor commandCenterTintedGlass;
    JsonColor commandCenterDarkerGlass;
    JsonColor commandCenterClearGlass;
    JsonColor allyCruiserRangeBackground;
    JsonColor enemyCruiserRangeBackground;
    JsonColor standardBSWeaponRangeBackground;
    JsonColor deployRangeBackground;
    JsonColor noEffectRangeBackground;
    JsonColor persistantBSWeaponRangeBackground;
    // Searched from front to back in list order. An empty list is allowed: GetColorForFaction then
    // answers opaque white for each faction.
    std::vector<FactionColor> factionsColor;
};

}  // namespace Velmora
