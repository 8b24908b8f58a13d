/*
 * Times two pieces of per-frame player input, the picker's FrameStep and the controller's
 * SquadronPathRefresh, and counts their allocations. FightScreen builds a scene with cell and unit
 * images under one canvas, and small Bench classes answer the interfaces through which the input
 * code reaches its views. A pointer position goes through PointerTo into Engine::Input, FrameStep
 * picks from it, and in the second benchmark the controller then refreshes the path preview.
 * FightScreen takes over process-wide state and gives it back in its destructor, so only one may
 * exist at a time.
 */
#include "AllocationCounter.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHcoViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "4_game/gamestate/GameState.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// Ties the image on its object to a grid cell. The pointer does not own the cell, so the views
// must go before the grid does; ~FightScreen resets the scenes before it clears the battlefield.
class BenchCellView : public Engine::Component, public IHexCellUI {
public:
    explicit BenchCellView(HexCell* _cell) : cell(_cell) {}
    HexCell* Cell() const override { return cell; }
    HexCell* cell;
};

// A unit visual: an image over its unit's cell.
class BenchUnitViz : public Engine::Component, public IHcoViz {
public:
    explicit BenchUnitViz(std::shared_ptr<HexCellObject> _unit) : unit(std::move(_unit)) {}
    std::shared_ptr<HexCellObject> Hco() const override { return unit; }
    bool IsHovered() const override { return hovered; }
    void SetHovered(bool _hovered) override { hovered = _hovered; }
    std::shared_ptr<HexCellObject> unit;
    bool hovered = false;
};

// The preview overlay: the path through the waypoints, computed on the grid as the view does.
class BenchPathUI : public Engine::Component, public IHexPathUI {
public:
    // Room for 64 cells up front lets paths up to that length be stored without growing, which
    // would otherwise show up in the allocation counts.
    BenchPathUI() {
        cells.reserve(64);
        scratch.reserve(64);
    }
    std::vector<HexCell*>* ControlPoints() override { return nullptr; }
    void SetControlPoints(std::optional<std::vector<HexCell*>>) override {}
    Path& CellsPath() override { return cells; }
    bool IsControlledPath() const override { return controlled; }
    void SetIsControlledPath(bool _controlled) override { controlled = _controlled; }
    void UpdatePath(Engine::Vector3, const Path*, bool, const std::shared_ptr<HexCellObject>&,
                    Team) override {}
    // The overload that does the work; the one above is empty. The path runs straight from the
    // mover's main cell to the destination, and the cells passed as the last argument are not
    // read. The old path is cleared first, so without a mover, a cell under it or a destination
    // the preview is empty rather than stale.
    void UpdatePath(const IMovable& _movable, HexCell* _destination, bool,
                    const std::shared_ptr<HexCellObject>&, std::span<HexCell* const>) override {
        cells.clear();
        const std::shared_ptr<HexCellObject> mover = _movable.MovableUnit();
        if (mover == nullptr || mover->MainCell() == nullptr || _destination == nullptr) return;
        mover->MainCell()->Grid()->FillWithShortestPathBetween(mover->MainCell(), _destination, scratch,
                                                               mover.get());
        // Copying into the existing vector reuses its storage, where taking over a new one would
        // give it up.
        cells.assign(scratch.begin(), scratch.end());
    }
    void RefreshUnitIcon(const SquadronDefinition&) override {}
    void RefreshPathTime(const IMovable&) override {}
    void UpdateColor(Engine::Color) override {}
    void Hide() override {}
    Path cells;
    Path scratch;
    bool controlled = false;
};

// Answers the input code's questions about visuals. Units are found by address in a map that
// FightScreen fills; one that was never entered, such as the squadron made in
// BM_SquadronPathRefresh, gives null. Squadron visuals and unit interfaces are null for all units,
// so callers have to cope with that.
class BenchView : public IBattlefieldInputUI {
public:
    IHcoSquadronViz* GetSquadronVizFromSquadron(const HcoSquadron*) const override { return nullptr; }
    IHcoViz* GetHcoVizFromHco(const HexCellObject* _unit) const override {
        const auto found = visuals.find(_unit);
        return found != visuals.end() ? found->second : nullptr;
    }
    IHcoUI* GetHcoUIFromHco(const HexCellObject*) const override { return nullptr; }
    void RequestInfo(ISelectable*) override {}
    bool CanChangeSpeed() const override { return true; }
    Engine::Event<bool>& OnPauseStatusChanged() override { return pauseStatus; }
    // Neither the keys nor the values are owned: FightScreen's list keeps the units alive and the
    // scene holds the visuals.
    std::map<const HexCellObject*, IHcoViz*> visuals;
    Engine::Event<bool> pauseStatus;
};

// A fight screen of 16 x 15 cells (240 cell views, 50 px squares 60 px apart) and 30 units with
// their visuals over the battlefield canvas "SpaceCamera", and the picker's surface above them.
struct FightScreen {
    FightScreen() {
        Engine::PlatformLog::SetEcho(false);
        Engine::Device::SetScreenSize(1920, 1080);
        // The returned subscriptions are kept as a member because the systems stay attached to the
        // loop only as long as these live.
        systems = Engine::EngineSystems::Install(loop);
        Battlefield::ResetSpeed();
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(16, 15, 0.5f);
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        // The registered view is a member of this object, so a FightScreen must stay where it was
        // built until the destructor withdraws the pointer.
        IBattlefieldInputUI::SetInstance(&view);

        scene = &Engine::SceneManager::CreateScene("Fight");
        Engine::GameObject& canvas = scene->CreateGameObject("SpaceCamera");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        for (int y = 0; y < grid->NbCellY(); ++y) {
            for (int x = 0; x < grid->NbCellX(); ++x) {
                HexCell* cell = grid->GetCellAt(x, y);
                Engine::GameObject& object = canvas.CreateChild("Cell");
                Place(object, {x, y}, 50.0f);
                object.AddComponent<Engine::UIImage>();
                object.AddComponent<BenchCellView>(cell);
            }
        }
        for (int i = 0; i < 30; ++i) {
            // The steps 5 and 7 share no factor with 16 and 15, so coordinates repeat only after
            // 240 units and these 30 stand on different cells: (0, 0), (5, 7), (10, 14), (15, 6)
            // and so on.
            const Coords at{(i * 5) % 16, (i * 7) % 15};
            auto unit = std::make_shared<HexCellObject>(i % 2 == 0 ? Team::player : Team::enemy, "bench");
            unit->SetPosition(*grid->GetCellAt(at));
            battlefield->HcoCreated(unit);
            units.push_back(unit);
            Engine::GameObject& object = canvas.CreateChild("Unit");
            Place(object, at, 30.0f);
            object.AddComponent<Engine::UIImage>();
            view.visuals[unit.get()] = &object.AddComponent<BenchUnitViz>(unit);
        }
        // Created after the cells and units so that it comes last among the canvas's children.
        // Anchors in opposite corners with no extra size stretch it over the whole canvas, and its
        // image is fully transparent.
        Engine::GameObject& surface = canvas.CreateChild("Surface");
        auto& rect = surface.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        surface.AddComponent<Engine::UIImage>().color = {1.0f, 1.0f, 1.0f, 0.0f};
        raycaster = &surface.AddComponent<Raycaster>();
        // One frame runs here, so the new objects have been through the loop before a benchmark
        // starts to measure.
        loop.Step();
    }
    ~FightScreen() {
        // The systems are detached first, so the loop no longer calls into what is taken down
        // next. The scenes follow, with the views that point at cells and the picker; after that
        // the view's map holds dead visuals, so the instance is withdrawn before the battlefield
        // is cleared.
        systems.clear();
        Engine::SceneManager::Reset();
        IBattlefieldInputUI::SetInstance(nullptr);
        Raycaster::ResetStatics();
        PlayerController::ResetStatics();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Input::Reset();
    }

    // Used both to place objects and to aim the pointer, so the two agree. Cell (0, 0) is at (100,
    // 100) and the last one, (15, 14), at (1000, 940), well inside the 1920 x 1080 screen.
    static Engine::Vector2 ScreenOf(Coords _coords) {
        return {100.0f + 60.0f * static_cast<float>(_coords.x),
                100.0f + 60.0f * static_cast<float>(_coords.y)};
    }
    static void Place(Engine::GameObject& _object, Coords _coords, float _size) {
        auto& rect = _object.UseTransform<Engine::RectTransform>();
        // With both anchors in the same corner the size delta is the plain size and the position
        // is measured from that corner.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetSizeDelta({_size, _size});
        rect.SetAnchoredPosition(ScreenOf(_coords));
    }
    static void PointerTo(Engine::Vector2 _at) {
        Engine::InputEvent move;
        move.kind = Engine::InputEvent::Kind::MouseMove;
        move.position = _at;
        // The event is only queued by Push; Tick takes it into the input state, so it has to run
        // before the next FrameStep for the new position to count.
        Engine::Input::Push(move);
        Engine::Input::Tick();
    }

    // Declared before the loop that refers to it, as the loop is before the subscriptions, so each
    // is destroyed after what depends on it.
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    BenchView view;
    Engine::Scene* scene = nullptr;
    Raycaster* raycaster = nullptr;
    std::vector<std::shared_ptr<HexCellObject>> units;
};

// One picking step per frame while the pointer sweeps over cells and units. Reports the
// allocations made per frame after a warm-up sweep.
void BM_PickingStep240CellsThirtyVisuals(benchmark::State& _state) {
    FightScreen screen;
    std::vector<Engine::Vector2> sweep;
    // Columns repeat after 16 points and rows after 3 (0, 5, 10), so the first 48 points cover
    // these three rows completely and the other 16 start over. Six of the 30 units stand there, so
    // most points hit a bare cell and some a unit. Neighbouring points are never in the same cell.
    for (int i = 0; i < 64; ++i) sweep.push_back(FightScreen::ScreenOf({(i * 3) % 16, (i * 5) % 15}));
    sweep.push_back({1900.0f, 1050.0f});  // off the grid
    for (const Engine::Vector2& at : sweep) {
        FightScreen::PointerTo(at);
        screen.raycaster->FrameStep();
    }
    long long frames = 0;
    std::size_t next = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        // Moving the pointer is timed and counted together with the picking step, unlike in
        // BM_SquadronPathRefresh.
        FightScreen::PointerTo(sweep[next]);
        next = (next + 1) % sweep.size();
        screen.raycaster->FrameStep();
        ++frames;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    _state.SetItemsProcessed(frames);
}
BENCHMARK(BM_PickingStep240CellsThirtyVisuals);

// The path preview of a selected squadron, once per frame, while the pointer moves over cells.
void BM_SquadronPathRefresh(benchmark::State& _state) {
    FightScreen screen;
    auto definition = std::make_shared<SquadronDefinition>();
    std::string error;
    std::vector<std::string> errors;
    const auto json =
        Engine::ParseJson(R"({"id": "bench-fighter", "life": 50, "speed": 1})", "bench", &error);
    if (!json || !Engine::JsonRecord::FromJson(*json, *definition, &errors)) {
        _state.SkipWithError("the squadron definition does not read");
        return;
    }
    // Cell (2, 7) is free: the units of row 7 stand in columns 5 and 0.
    auto squadron =
        HcoSquadronFactory::CreateFromDefinition(Team::player, *screen.grid->GetCellAt(2, 7), definition);
    Engine::GameObject& holder = screen.scene->CreateGameObject("PlayerController");
    auto& controller = holder.AddComponent<PlayerController>();
    auto& path = holder.AddComponent<BenchPathUI>();
    // Only the path overlay is supplied; the other collaborators are null. The squadron is
    // selected afterwards, so that each refresh has a unit to draw a path for.
    controller.InitPlayerControllerForFight(nullptr, nullptr, &path, nullptr);
    controller.SelectSelectable(squadron.get(), true);
    std::vector<Engine::Vector2> sweep;
    for (int i = 0; i < 32; ++i) sweep.push_back(FightScreen::ScreenOf({(i * 3) % 16, (i * 5) % 15}));
    // A full untimed round lets buffers grow for the same 32 destinations that the loop visits.
    for (const Engine::Vector2& at : sweep) {
        FightScreen::PointerTo(at);
        screen.raycaster->FrameStep();
        controller.SquadronPathRefresh(nullptr);
    }
    long long frames = 0;
    std::size_t next = 0;
    long long made = 0;
    for (auto _ : _state) {
        _state.PauseTiming();
        FightScreen::PointerTo(sweep[next]);
        next = (next + 1) % sweep.size();
        screen.raycaster->FrameStep();
        // Read after the pointer move and the picking, so their allocations are left out. The
        // differences are summed frame by frame, because one reading around the whole loop would
        // include them.
        const long long before = Bench::AllocationCount();
        _state.ResumeTiming();
        controller.SquadronPathRefresh(nullptr);
        made += Bench::AllocationCount() - before;
        ++frames;
    }
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    // The length of the last path only, not an average over the sweep, so it depends on where the
    // run stopped.
    _state.counters["path cells"] = static_cast<double>(path.cells.size());
    _state.SetItemsProcessed(frames);
}
BENCHMARK(BM_SquadronPathRefresh);

}  // namespace
}  // namespace Velmora::Fight
