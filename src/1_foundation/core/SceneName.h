#pragma once

namespace Velmora {

// The screens and scenes of the game. The game state keeps the main screen shown now and the one
// before it as values of this. The member names are also text: cutscene events and transition
// keys are built from them.
enum class SceneName {
    none = 0,
    Menu = 1,
    Navigation = 2,
    Fight = 3,
    Exploration = 4,
    Defeat = 5,
    Victory = 6,
    UNUSED_command_center_transition = 7,
    CS001_Rurirav_TheAwakening = 8,
    CommandCenter = 9,
    Expedition = 10,
    StartDisclaimer = 11,
    EndDisclaimer = 12,
    RunCustomization = 13,
    any = 14,
    ReloadingScreen = 15,
    CS100_Vidiza = 16,
    Credits = 17,
    CS002_Jail = 18,
    CS004_Master_Node_Terminal = 19,
    CS004_Master_Node_Terminal_part_2 = 20,
    CS005_Dedirir_Cryoprison = 21,
    CS101_Vidiza_Ending = 22,
    CS000_Vadar_Cryopod_Awakening = 23,
    CS003_Awakening_Scene = 24,
    RuriravMenu = 25,
    CS101_Emperor_Ending = 26,
    CS006_Earth_Ending = 27,
};

}  // namespace Velmora
