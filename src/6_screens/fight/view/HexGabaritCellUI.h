#pragma once

#include "6_screens/fight/view/HexGabaritCellState.h"

#include "1_foundation/definitions/HexGabaritItem.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// One cell of an area template drawn over the battlefield: a big or a small hexagonal background,
// a logo telling what the order would do there, a damage-per-second label and a legend. Its look
// is set from a `HexGabaritCellState`; asked for the look it already shows, it does nothing.
class HexGabaritCellUI : public Engine::ComponentOf<HexGabaritCellUI> {
public:
    // The label of a template cell as placed on the grid (its column, row and distance from the
    // template's centre); empty for none.
    using TextGetter = std::function<std::string(const HexGabaritItem&)>;

    // The logos, by name. A forced icon may name any of them; another name draws a plain square.
    static constexpr std::string_view NO_ACTION_POSSIBLE_LOGO = "no-action-possible";
    static constexpr std::string_view STANDARD_BS_WEAPON_LOGO = "standard-bs-weapon";
    static constexpr std::string_view PERSISTANT_BS_WEAPON_LOGO = "persistant-bs-weapon";
    static constexpr std::string_view HEAL_LOGO = "heal";
    static constexpr std::string_view DAMAGES_PER_SECONDE_LOGO = "damages-per-seconde";
    static constexpr std::string_view DEPLOY_LOGO = "deploy";
    static constexpr std::string_view TELEPORT_LOGO = "teleport";

    static constexpr float BIG_BACKGROUND_RADIUS = 0.45f;
    static constexpr float SMALL_BACKGROUND_RADIUS = 0.3f;

    // A widget under `_parent`, built and active.
    static HexGabaritCellUI& Create(Engine::GameObject& _parent);

    HexGabaritCellUI() = default;
    HexGabaritCellUI(const HexGabaritCellUI& _other) : Engine::ComponentOf<HexGabaritCellUI>(_other) {}

    // Sets the look for `_newState`; `_hgi` is the template cell, when there is one.
    void ChangeState(HexGabaritCellState _newState, const HexGabaritItem* _hgi,
                     const TextGetter& _getCellTextFn, std::string_view _forcedIcon);
    // The legend; shown only when not empty.
    void SetLabel(std::string_view _text);
    const std::string& Label() const { return legend; }

    // What is shown, read by the overlay's owners and by tests.
    HexGabaritCellState State() const { return previousState; }
    bool IsBigBackground() const;
    Engine::Color BackgroundColor() const;
    // The logo's name, or empty while no logo is shown.
    std::string_view Logo() const;
    bool IsDpsLabelShown() const;
    const std::string& DpsText() const { return previousText; }
    bool IsLegendShown() const;
    // How many times a look was applied (a request for the look already shown does not count).
    int LookChanges() const { return lookChanges; }

protected:
    void Awake() override { Build(); }
    void OnDisable() override { SetLabel({}); }

private:
    void Build();
    void SetLogo(std::string_view _logo, bool _active);
    void UseBackground(bool _big, Engine::Color _color);

    Engine::VectorShapeRenderer* smallBackgroundImage = nullptr;
    Engine::VectorShapeRenderer* bigBackgroundImage = nullptr;
    Engine::VectorShapeRenderer* logoSlot = nullptr;
    Engine::TextRenderer* dpsText = nullptr;
    Engine::TextRenderer* legendText = nullptr;
    std::string legend;
    std::string logo;

    bool hasPreviousState = false;
    HexGabaritCellState previousState = HexGabaritCellState::None;
    bool hadPreviousHgi = false;
    HexGabaritItem previousHgi;
    std::string previousText;
    std::string previousforcedIcon;
    std::string scratchText;
    int lookChanges = 0;
};

}  // namespace Velmora::Fight
