/*
 * Finds the canvas and the renderer on demand, keeps handles to them, and at each Update copies
 * the canvas's sorting layer name to the renderer. A lookup is repeated only while its handle
 * gives null.
 */
#pragma once

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Renderer.h"

namespace Velmora::UI {

// Keeps a world renderer placed in a canvas on the canvas's sorting layer.
class RendererInCanvasAdapter : public Engine::ComponentOf<RendererInCanvasAdapter> {
protected:
    void Update() override {
        if (myCanvas.Get() == nullptr) {
            // The walk starts at the object itself and goes up through its parents, so the nearest
            // canvas wins. A canvas once found is kept even if the object moves under another one.
            for (Engine::GameObject* at = &gameObject(); at != nullptr && myCanvas.Get() == nullptr;
                 at = at->Parent())
                myCanvas = at->GetComponent<Engine::Canvas>();
        }
        if (myRenderer.Get() == nullptr) myRenderer = gameObject().GetComponent<Engine::Renderer>();
        Engine::Canvas* canvas = myCanvas.Get();
        Engine::Renderer* renderer = myRenderer.Get();
        if (canvas != nullptr && renderer != nullptr &&
            renderer->sortingLayerName != canvas->sortingLayerName)
            renderer->sortingLayerName = canvas->sortingLayerName;
    }

private:
    Engine::ObjectHandle<Engine::Canvas> myCanvas;
    Engine::ObjectHandle<Engine::Renderer> myRenderer;
};

}  // namespace Velmora::UI
