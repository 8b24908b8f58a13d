/*
 * Turns a rendered frame into a list of layout findings. Each command becomes an element with its
 * screen box, text ink and strongest alpha; the elements are then sorted into texts, controls,
 * panels, veils and the rest. That sorting must finish before the rules run, because they look up
 * panels by object and use draw order to tell what lies over what. Later passes check each element
 * alone, then pairs, then the current selection.
 */
#include "1_foundation/engine/LayoutReport.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace Velmora::Engine {

std::string LayoutReport::Describe() const {
    std::ostringstream out;
    for (const LayoutFinding& f : findings) {
        out << "  " << f.rule << ": " << f.element;
        if (!f.text.empty()) out << " \"" << f.text << "\"";
        out << " at (" << f.x << ", " << f.y << ") " << f.width << " x " << f.height;
        if (!f.other.empty()) out << ", with " << f.other;
        out << "\n";
    }
    return out.str();
}

Json LayoutReport::ToJson() const {
    return JsonRecord::ToJson(*this);
}

LayoutReport LayoutReport::FromJson(const Json& json) {
    LayoutReport report;
    JsonRecord::FromJson(json, report);
    return report;
}

namespace {

// Elements at or below this alpha are dropped entirely. It also sets the ink threshold: 0.1 * 255
// truncates to 25, so a texture pixel needs an alpha of at least 26.
constexpr float kVisibleAlpha = 0.1f;
// Least alpha at which an image can be a panel, or an element can hide what is under it.
constexpr float kPanelAlpha = 0.5f;
// Share of the screen's area from which an interface image is a veil.
constexpr float kBackgroundShare = 0.9f;
// Share of the screen's width or height, either one, from which an image is too long to be a
// panel.
constexpr float kBandShare = 0.98f;

// A screen box, rows from the top.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Boxes that do not meet give reversed edges, so callers test Empty() or the sizes before trusting
// the result.
Box Intersection(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// How far `inner` reaches past `outer` on its farthest side.
float Reach(const Box& inner, const Box& outer) {
    // An inner right edge at 105 against an outer one at 100 gives 5; the result is negative when
    // every side has room to spare.
    return std::max({outer.x0 - inner.x0, outer.y0 - inner.y0, inner.x1 - outer.x1, inner.y1 - outer.y1});
}

bool Contains(const Box& outer, const Box& inner) {
    // One pixel of overhang is tolerated, so rounding at the edges does not break containment.
    return Reach(inner, outer) <= 1.0f;
}

// Images start as Veil or Other, and some Others are later raised to Control or Panel. What stays
// Other is not checked itself but can still cover what is drawn before it.
enum class Kind { Text, Panel, Control, Veil, Other };

// One drawn command, as the rules see it.
struct Element {
    // Index into the frame's commands, which also serves as the draw order.
    std::size_t command = 0;
    GameObject* object = nullptr;
    Kind kind = Kind::Other;
    // Kept apart from `kind`, because a control that becomes a panel must still be held to the
    // panel around it.
    bool control = false;  // on an object with a selectable
    std::string text;
    TextSettings settings;
    bool truncated = false;
    Box drawn;         // what the command's triangles cover
    Box ink;           // a text: its inked pixels as they would lie unclipped; else `drawn`
    bool cut = false;  // a text's ink reaches past what is drawn of it
    float alpha = 0;   // the strongest vertex alpha
};

// Names are gathered from the object up to its root and joined in reverse, as in
// "Root/Menu/Title". A null object gives an empty path.
std::string PathOf(const GameObject* object) {
    std::vector<const std::string*> names;
    for (const Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
         t = t->Parent())
        names.push_back(&t->gameObject().Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += **it;
    }
    return path;
}

// Strict: an object is not its own ancestor.
bool IsAncestor(const GameObject* ancestor, const GameObject* object) {
    if (ancestor == nullptr || object == nullptr) return false;
    for (const Transform* t = object->transform().Parent(); t != nullptr; t = t->Parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// The box of a texture's pixels above the visible alpha, in texture coordinates; empty when none.
Box InkOf(const Image& image) {
    // The bounds start reversed, so the first inked pixel sets all four, and an x1 still at -1
    // means there was none.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    const auto threshold = static_cast<std::uint8_t>(kVisibleAlpha * 255.0f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y)[3] <= threshold) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    const auto w = static_cast<float>(image.width);
    const auto h = static_cast<float>(image.height);
    // The + 1 takes in the far edge of the last pixel: ink in columns 2 to 5 of a texture 10 wide
    // spans 0.2 to 0.6.
    return {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1) / w,
            static_cast<float>(y1 + 1) / h};
}

LayoutFinding FindingOf(const char* rule, const Element& e, const Box& box, const Element* other = nullptr) {
    LayoutFinding f;
    f.rule = rule;
    f.element = PathOf(e.object);
    f.text = e.text;
    if (other != nullptr) f.other = PathOf(other->object);
    f.x = static_cast<int>(std::floor(box.x0));
    f.y = static_cast<int>(std::floor(box.y0));
    f.width = static_cast<int>(std::lround(box.Width()));
    f.height = static_cast<int>(std::lround(box.Height()));
    return f;
}

}  // namespace

// Follows the commands' graphics and renderers to their live objects, so it must run while the
// objects that drew the frame still exist.
LayoutReport CheckLayout(const RenderFrame& frame) {
    LayoutReport report;
    const auto screenW = static_cast<float>(frame.width);
    const auto screenH = static_cast<float>(frame.height);
    const Box screen{0, 0, screenW, screenH};
    std::unordered_map<const Image*, Box> inks;

    std::vector<Element> elements;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const RenderCommand& command = frame.commands[i];
        if (command.vertexCount < 3) continue;
        // Clamped to the vertices the frame holds, so a range running past the end is read only in
        // part.
        const std::uint32_t end = std::min<std::uint32_t>(command.firstVertex + command.vertexCount,
                                                          static_cast<std::uint32_t>(frame.vertices.size()));
        if (command.firstVertex >= end) continue;
        Element e;
        e.command = i;
        float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
        e.drawn = {1e9f, 1e9f, -1e9f, -1e9f};
        for (std::uint32_t v = command.firstVertex; v < end; ++v) {
            const RenderVertex& vertex = frame.vertices[v];
            e.drawn.x0 = std::min(e.drawn.x0, vertex.position.x);
            e.drawn.x1 = std::max(e.drawn.x1, vertex.position.x);
            // Vertex y grows upward while boxes count rows from the top: on a screen 720 high, y =
            // 700 becomes row 20.
            e.drawn.y0 = std::min(e.drawn.y0, screenH - vertex.position.y);
            e.drawn.y1 = std::max(e.drawn.y1, screenH - vertex.position.y);
            minU = std::min(minU, vertex.uv.x);
            maxU = std::max(maxU, vertex.uv.x);
            minV = std::min(minV, vertex.uv.y);
            maxV = std::max(maxV, vertex.uv.y);
            e.alpha = std::max(e.alpha, vertex.color.a);
        }
        // What is dropped here can neither cover another element nor make the selection count as
        // seen.
        if (e.alpha <= kVisibleAlpha || e.drawn.Empty()) continue;
        e.ink = e.drawn;
        const Graphic* graphic = command.kind == RenderKind::Interface ? command.graphic : nullptr;
        if (graphic != nullptr) {
            e.object = &graphic->gameObject();
            if (const auto* label = dynamic_cast<const UIText*>(graphic)) {
                e.kind = Kind::Text;
                e.text = label->Text();
                e.settings = label->Settings();
                if (const RectTransform* rect = graphic->GetRectTransform()) {
                    const Rect r = rect->GetRect();
                    // The text is measured against its rect's present size, with a negative size
                    // taken as zero.
                    e.settings.width = std::max(0.0f, r.width);
                    e.settings.height = std::max(0.0f, r.height);
                }
            } else if (dynamic_cast<const UIImage*>(graphic) != nullptr) {
                // On a 1280 x 720 screen, an image of 1280 x 650 has a share of about 0.903 and is
                // a veil. The lower bound of 1 avoids dividing by zero on an empty screen.
                const float share = e.drawn.Width() * e.drawn.Height() / std::max(1.0f, screenW * screenH);
                e.kind = share >= kBackgroundShare ? Kind::Veil : Kind::Other;
            }
        } else if (command.kind == RenderKind::Text && command.renderer != nullptr) {
            const auto* label = static_cast<const TextRenderer*>(command.renderer);
            e.object = &label->gameObject();
            e.kind = Kind::Text;
            e.text = label->Text();
            e.settings = label->Settings();
        }
        if (e.object != nullptr) e.control = e.object->GetComponent<Selectable>() != nullptr;
        if (e.kind == Kind::Text) {
            // A text of only blanks, tabs and line breaks has nothing to check.
            if (e.text.find_first_not_of(" \t\n") == std::string::npos) continue;
            TextSettings settings = e.settings;
            // Truncation is judged at a pixel scale of 1, on a copy that leaves the element's
            // settings as they were.
            settings.pixelScale = 1.0f;
            e.truncated = TextEngine::Layout(e.text, settings).truncated;
            // The inked pixels of the text's picture, placed as the picture's quad places it: a
            // mask's clip keeps the mapping and only narrows the coordinates drawn.
            if (command.texture != nullptr && maxU > minU && maxV > minV) {
                // Several commands may share a texture, so its pixels are scanned once per check.
                auto found = inks.find(command.texture.get());
                if (found == inks.end())
                    found = inks.emplace(command.texture.get(), InkOf(*command.texture)).first;
                const Box uv = found->second;
                if (uv.Empty()) continue;
                // Pixels per unit of texture coordinate. If a clip leaves u from 0 to 0.5 over 50
                // pixels, sx is 100; ink up to u = 0.8 then ends at 80, 30 pixels past the drawn
                // edge, and the text is cut.
                const float sx = e.drawn.Width() / (maxU - minU);
                const float sy = e.drawn.Height() / (maxV - minV);
                e.ink = {e.drawn.x0 + (uv.x0 - minU) * sx, e.drawn.y0 + (uv.y0 - minV) * sy,
                         e.drawn.x0 + (uv.x1 - minU) * sx, e.drawn.y0 + (uv.y1 - minV) * sy};
                e.cut = Reach(e.ink, e.drawn) > 1.0f;
                const Box seen = Intersection(e.ink, e.drawn);
                // A text whose ink is clipped away entirely is left out, not reported as cut.
                if (seen.Empty()) continue;
            }
        }
        elements.push_back(std::move(e));
    }

    // Controls first: a panel is an image that texts or controls are drawn on.
    for (Element& e : elements)
        if (e.kind == Kind::Other && e.control) e.kind = Kind::Control;
    // Objects with a text or control somewhere below them. The walk starts at the parent, so a
    // control does not become a panel on its own account. Controls must be marked before this, or
    // images holding only controls would be missed.
    std::unordered_set<const GameObject*> holders;
    for (const Element& e : elements) {
        if (e.kind != Kind::Text && e.kind != Kind::Control) continue;
        for (const Transform* t = e.object != nullptr ? e.object->transform().Parent() : nullptr;
             t != nullptr; t = t->Parent())
            holders.insert(&t->gameObject());
    }
    std::unordered_map<const GameObject*, std::size_t> panelOf;  // object -> its panel element
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element& e = elements[i];
        // Controls are candidates too: a button with a label below it becomes a panel, so the
        // label is checked against the button.
        if (e.kind != Kind::Other && e.kind != Kind::Control) continue;
        // A graphic across the whole width or height of the screen is a band or a backdrop.
        const bool band = e.drawn.Width() >= screenW * kBandShare || e.drawn.Height() >= screenH * kBandShare;
        if (e.alpha >= kPanelAlpha && e.object != nullptr && frame.commands[e.command].graphic != nullptr &&
            dynamic_cast<const UIImage*>(frame.commands[e.command].graphic) != nullptr && !band &&
            holders.contains(e.object)) {
            e.kind = Kind::Panel;
            // When an object draws several commands, the first that qualifies stays its panel, as
            // emplace does not replace an entry.
            panelOf.emplace(e.object, i);
        }
    }
    const auto panelUnder = [&](const Element& e) -> const Element* {
        if (e.object == nullptr) return nullptr;
        for (const Transform* t = e.object->transform().Parent(); t != nullptr; t = t->Parent()) {
            const auto found = panelOf.find(&t->gameObject());
            // Takes the nearest ancestor panel drawn before the element; one drawn later cannot be
            // its backing.
            if (found != panelOf.end() && elements[found->second].command < e.command)
                return &elements[found->second];
        }
        return nullptr;
    };

    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        if (e.kind == Kind::Veil || e.kind == Kind::Other) continue;
        ++report.elementsChecked;
        const Box& box = e.kind == Kind::Text ? e.ink : e.drawn;
        if (e.kind == Kind::Text && (e.truncated || e.cut))
            report.findings.push_back(FindingOf("cut-text", e, Intersection(e.ink, e.drawn)));
        if (Reach(box, screen) > 1.0f) report.findings.push_back(FindingOf("outside-screen", e, box));
        if (e.kind == Kind::Text || e.kind == Kind::Control || (e.kind == Kind::Panel && e.control)) {
            // Only the ink left by the clip is held against the panel, so text hidden by a mask
            // does not count as leaving it.
            const Box seen = e.kind == Kind::Text ? Intersection(e.ink, e.drawn) : e.drawn;
            // The slack is two pixels here, against one for the screen.
            if (const Element* panel = panelUnder(e); panel != nullptr && Reach(seen, panel->drawn) > 2.0f)
                report.findings.push_back(FindingOf("outside-panel", e, seen, panel));
        }
    }

    // Whether something opaque, or a veil, is drawn between two commands over all of `area`.
    const auto coveredBetween = [&](std::size_t first, std::size_t second, const Box& area, bool veilsOnly) {
        for (const Element& between : elements) {
            if (between.command <= first || between.command >= second) continue;
            // With `veilsOnly` a veil counts whatever `area` is; otherwise it must contain the
            // area, but may be fainter than kPanelAlpha.
            if (between.kind == Kind::Veil && (veilsOnly || Contains(between.drawn, area))) return true;
            if (!veilsOnly && between.kind != Kind::Text && between.alpha >= kPanelAlpha &&
                Contains(between.drawn, area))
                return true;
        }
        return false;
    };
    const auto shares = [](const Box& a, const Box& b) {
        const Box both = Intersection(a, b);
        // Boxes that merely touch, or overlap by less than two pixels on either axis, do not
        // count. Reversed edges give negative sizes and fail as well.
        return both.Width() >= 2.0f && both.Height() >= 2.0f;
    };
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& a = elements[i];
        if (a.kind != Kind::Text && a.kind != Kind::Panel) continue;
        // Elements keep their draw order, so `b` is always drawn after `a`: findings name `b` as
        // the element and `a` as the other.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const Element& b = elements[j];
            if (a.kind == Kind::Text && b.kind == Kind::Text) {
                const Box aSeen = Intersection(a.ink, a.drawn);
                const Box bSeen = Intersection(b.ink, b.drawn);
                // Two texts may share a place when something between them hides the lower one over
                // the whole shared area.
                if (shares(aSeen, bSeen) &&
                    !coveredBetween(a.command, b.command, Intersection(aSeen, bSeen), false))
                    report.findings.push_back(FindingOf("text-overlap", b, Intersection(aSeen, bSeen), &a));
            } else if (a.kind == Kind::Panel && b.kind == Kind::Panel) {
                // A panel inside another (a card on its list's backplate) lies on it, not over it.
                if (!shares(a.drawn, b.drawn) || IsAncestor(a.object, b.object) ||
                    IsAncestor(b.object, a.object) || Contains(a.drawn, b.drawn) ||
                    Contains(b.drawn, a.drawn))
                    continue;
                // The empty box is fine here, since the area is not looked at when only veils
                // count.
                if (!coveredBetween(a.command, b.command, {}, true))
                    report.findings.push_back(
                        FindingOf("panel-overlap", b, Intersection(a.drawn, b.drawn), &a));
            }
        }
    }

    // The selection a pad or keyboard moves must be seen where it is.
    if (EventSystem* system = EventSystem::Current(); system != nullptr) {
        GameObject* selected = system->CurrentSelectedGameObject();
        if (selected != nullptr && selected->ActiveInHierarchy()) {
            const bool seen = std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
                // Anything drawn below the selected object is enough, so a control with an
                // invisible image but a visible label counts as seen.
                return e.object == selected || IsAncestor(selected, e.object);
            });
            if (!seen) {
                LayoutFinding f;
                f.rule = "unseen-selection";
                // Nothing was drawn for it, so the finding carries the path but no box.
                f.element = PathOf(selected);
                report.findings.push_back(std::move(f));
            }
        }
    }
    return report;
}

}  // namespace Velmora::Engine
