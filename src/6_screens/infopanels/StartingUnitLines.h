#pragma once

#include "6_screens/infopanels/StartingUnitLine.h"

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::PlayerStatus {
class BattleshipWeaponState;
class OfficerState;
class SquadronState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::InfoPanels {

// A starting squadron: its name and icon, the broken colour while it is wrecked, and the prototype
// marker for a squadron generated for the run.
class StartingUnitLineSquadron
    : public Engine::ComponentOf<StartingUnitLineSquadron,
                                 StartingUnitLineWithCounter<PlayerStatus::SquadronState>> {
public:
    StartingUnitLineSquadron() = default;
    StartingUnitLineSquadron(const StartingUnitLineSquadron& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<Engine::GameObject> prototypeInfoIcon;

    void UpdateFromState(std::shared_ptr<PlayerStatus::SquadronState> _unitState) override;
    Engine::Color DefaultColor() const override;

protected:
    void ShowPopup(UnitInfoPopupUI& _popup) override;
};

// A starting battleship weapon: its name and icon.
class StartingUnitLineWeapon
    : public Engine::ComponentOf<StartingUnitLineWeapon,
                                 StartingUnitLineWithCounter<PlayerStatus::BattleshipWeaponState>> {
public:
    StartingUnitLineWeapon() = default;
    StartingUnitLineWeapon(const StartingUnitLineWeapon& _other) : ComponentOf(_other) {}

    void UpdateFromState(std::shared_ptr<PlayerStatus::BattleshipWeaponState> _unitState) override;

protected:
    void ShowPopup(UnitInfoPopupUI& _popup) override;
};

// A starting officer: the officer's name and the icon of its ability.
class StartingUnitLineOfficer
    : public Engine::ComponentOf<StartingUnitLineOfficer, StartingUnitLine<PlayerStatus::OfficerState>> {
public:
    StartingUnitLineOfficer() = default;
    StartingUnitLineOfficer(const StartingUnitLineOfficer& _other) : ComponentOf(_other) {}

    void UpdateFromState(std::shared_ptr<PlayerStatus::OfficerState> _unitState) override;

protected:
    void ShowPopup(UnitInfoPopupUI& _popup) override;
};

// The look every line is made of: a 24 px row with an icon, the name and, for the folding kinds, the
// counter. `T` is one of the three line kinds.
class StartingUnitLineLayout {
public:
    template <class T>
    static T& Create(Engine::GameObject& _parent, const std::string& _name, float _width);

private:
    static Engine::GameObject& Row(Engine::GameObject& _parent, const std::string& _name, float _width);
    static void Fill(Engine::GameObject& _row, StartingUnitLineBase& _line, float _width);
    static void AddCounter(Engine::GameObject& _row, Engine::ObjectHandle<Engine::GameObject>& _holder,
                           Engine::ObjectHandle<Engine::UIText>& _text, float _width);
    static Engine::GameObject& AddMarker(Engine::GameObject& _row, float _width);
};

template <class T>
T& StartingUnitLineLayout::Create(Engine::GameObject& _parent, const std::string& _name, float _width) {
    Engine::GameObject& row = Row(_parent, _name, _width);
    T& line = row.AddComponent<T>();
    Fill(row, line, _width);
    if constexpr (requires { line.countHolder; }) AddCounter(row, line.countHolder, line.countText, _width);
    if constexpr (requires { line.prototypeInfoIcon; }) line.prototypeInfoIcon = &AddMarker(row, _width);
    return line;
}

}  // namespace Velmora::InfoPanels
