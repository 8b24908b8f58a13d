#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/ui/IIdentifiableElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Camera;
class RectMask2D;
class RenderTexture;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class BattleshipCosmeticsDefinition;
}

namespace Velmora::Dialogs {
class UIShape;
}

namespace Velmora::Customization {

// One button of the run set-up's battleship list (or, in preview mode, the large copy of the
// chosen one): the class name, the battleship's top view rendered into an image by a camera of its
// own (layer 28), a badge per chapter with the difficulties that battleship has won it at, the hull
// bars once selected, a lock and an unlock hint when not unlocked. Five
// looks: normal, hovered, selected, locked, locked and hovered. A model that fails to load counts
// as loaded, with a report, so that the screen does not wait for it.
class BattleshipButtonUI : public Engine::ComponentOf<BattleshipButtonUI, Engine::Button>,
                           public UI::IIdentifiableElement {
public:
    static constexpr int MODEL_LAYER = 28;

    BattleshipButtonUI() = default;
    BattleshipButtonUI(const BattleshipButtonUI& _other);
    ~BattleshipButtonUI() override;

    Engine::Event<const std::string&> OnBattleshipButtonClicked;
    Engine::Event<const std::string&> OnBattleshipButtonSelected;

    std::string startingBattleshipId;
    bool playSound = true;
    // Where the keys and the pad go down from the last button of the list (the screen's buttons);
    // nothing keeps the last button the end of the way down.
    Engine::ObjectHandle<Engine::Selectable> selectOnDownAfterList;
    Engine::ObjectHandle<Engine::GameObject> battleshipModelAnchor;
    // The ship's likeness on the model's stage, once shown.
    Engine::ObjectHandle<Dialogs::UIShape> likeness;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::RawImage> battleshipModelImage;
    Engine::ObjectHandle<Engine::UIImage> battleshipModelImageContour;
    Engine::ObjectHandle<Engine::UIText> infoToUnlock;
    Engine::ObjectHandle<Engine::UIText> battleshipNameText;
    Engine::ObjectHandle<Engine::CanvasGroup> hullBarsContainer;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> hullBars;
    std::vector<Engine::ObjectHandle<Engine::UIText>> hullBarTexts;
    Engine::ObjectHandle<Engine::GameObject> shieldBar;
    Engine::ObjectHandle<Engine::UIText> shieldBarText;
    Engine::ObjectHandle<Engine::UIImage> triangle;
    Engine::ObjectHandle<Engine::UIImage> rightLine;
    Engine::ObjectHandle<Engine::UIImage> bottomLine;
    Engine::ObjectHandle<Engine::UIImage> leftLine;
    Engine::ObjectHandle<Engine::UIImage> topLine;
    Engine::ObjectHandle<Engine::UIImage> lockImage;
    Engine::ObjectHandle<Engine::UIImage> logo;
    Engine::ObjectHandle<Engine::GameObject> newLabel;
    Engine::ObjectHandle<Engine::CanvasGroup> fadeGroup;
    // The chapter badges' row under the card; only the list's buttons have one.
    Engine::ObjectHandle<Engine::CanvasGroup> badgesContainer;
    Tools::OverridableBoolProperty showBattleshipBadges{true};

    const std::string& StartingBattleshipId() const { return startingBattleshipId; }
    bool BattleshipModelLoaded() const { return modelLoaded; }
    bool IsClicked() const { return isClicked; }
    bool IsUnlocked() const { return isUnlocked; }
    int ActiveHullBarCount() const;
    bool ShieldBarShown() const;

    void Init(bool _select, bool _isPreview, bool _isNew, bool _isUnlocked);
    void Select();
    void Deselect();
    // Unless forced, only an unlocked battleship that is not the selected one.
    bool SelectBattleship(bool _force);
    void RefreshHullBars();
    // One badge per chapter, built again.
    void RefreshChapterBadges();
    int ChapterBadgeCount() const;
    // Clears the clicked flag and takes the look of a button the pointer left.
    void SetNotClicked();
    static void UpdateNav(Engine::Selectable& _selectable, bool _updateDirectSiblings);

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSubmit(Engine::BaseEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    // Beta play mode: the testers' marker frames the buttons of the newest faction's battleships.
    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override { return const_cast<BattleshipButtonUI*>(this); }
    const Engine::Camera* ProjectionCamera() const override { return nullptr; }

    // A preview shows the picture of that list button's model.
    void ShowModelOf(const BattleshipButtonUI& _source);
    // The stage of the live model (its world canvas and camera), once loaded.
    Engine::GameObject* ModelStage() const { return battleshipModel.Get(); }
    const std::shared_ptr<Engine::RenderTexture>& ModelTexture() const { return modelTexture; }

    // A button of the list, 248 x 188 (the 248 x 140 card above the chapter badges' row), or
    // without that row the 248 x 140 card alone (the preview), at `_position` from the parent's
    // top-left corner; `_modelSlot` places its model camera apart from the others'.
    static constexpr float WIDTH = 248.0f;
    static constexpr float CARD_HEIGHT = 140.0f;
    static constexpr float HEIGHT_WITH_BADGES = 188.0f;
    static BattleshipButtonUI& Create(Engine::GameObject& _parent, const std::string& _battleshipId,
                                      Engine::Vector2 _position, int _modelSlot, bool _withBadges = true);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Look { Normal, Hover, Selected, Locked, LockedHover };
    void LoadModel();
    void ShowModel(const Engine::GameObject& _template);
    void TurnModelTo(float _angle);
    void ApplyModelRotation();
    // Whether the button's left edge lies inside the scrolling viewport (always, without one).
    bool ModelInsideViewport() const;
    // A card focused by the keys or the pad outside its list's viewport scrolls the list to it.
    void ScrollIntoViewport();
    void FindViewportMask();
    void EnterState(Look _look, bool _hovered = false);
    void PointerEnterLook();
    void PointerExitLook();

    bool isClicked = false;
    bool isUnlocked = false;
    bool isPreview = false;
    bool loadingModel = false;
    bool modelLoaded = false;
    // Whether the likeness shows as the ship's silhouette (the ship is locked).
    bool silhouetted = false;
    int modelSlot = 0;
    Engine::ObjectHandle<Engine::GameObject> battleshipModel;
    Engine::ObjectHandle<Engine::Camera> modelCamera;
    std::shared_ptr<Engine::RenderTexture> modelTexture;
    const Fight::BattleshipCosmeticsDefinition* appliedCosmectics = nullptr;
    Engine::SequenceHandle stateSequence;
    Engine::TweenHandle modelTurn;
    float modelAngle = 0.0f;
    Engine::ObjectHandle<Engine::RectMask2D> viewportMask;
    Engine::ObjectHandle<BattleshipButtonUI> previewSource;
    std::shared_ptr<int> loadToken;
};

}  // namespace Velmora::Customization
