#include "engine/present/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/TextMesh.h"

namespace eng {

namespace {

// Colliders without a mesh: the level's fixed ground and walls in one grey,
// moving bodies warmer, the player's vehicle plainly red so it stands out.
constexpr Color kStaticColour{0.62f, 0.63f, 0.60f, 1.0f};
constexpr Color kBodyColour{0.85f, 0.55f, 0.25f, 1.0f};
constexpr Color kPlayerColour{0.86f, 0.16f, 0.12f, 1.0f};
constexpr Color kTriggerColour{1.0f, 0.9f, 0.3f, 0.18f};
constexpr Color kWheelColour{0.12f, 0.12f, 0.13f, 1.0f};
constexpr float kWheelRadius = 0.4f;  // the packages' default suspension tuning
constexpr float kWheelWidth = 0.3f;
constexpr int kParticlesPerSystem = 12;
constexpr float kTextMeshHeight = 0.5f;

Mat4 placed(const Transform& t) {
    // Scale applies first, then rotation, then translation, all in world terms, so parents need no
    // further matrices.
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) * glm::scale(Mat4(1.0f), t.lossyScale());
}

Color times(Color a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color tintOf(const std::string& id) { return spriteStandInColour(id); }

// How far a unit shape reaches from its centre: 0.87 of its largest scale.
float reachOf(const DrawItem& d) {
    // Half the diagonal of a unit cube is about 0.866, rounded up here. Matrix column lengths are
    // the scales: (1, 4, 2) gives 0.87 * 4 = 3.48.
    return 0.87f * std::max({glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])), glm::length(Vec3(d.model[2]))});
}

// Decides between the blended and solid lists, and also what may cast a shadow. The limit sits
// just under 1 so that a tint product that rounds slightly low still counts as opaque.
bool seeThrough(const DrawItem& d) { return d.color.a < 0.999f || !d.text.empty() || d.shape == Shape::Quad; }

bool hasRendererOfItsOwn(const GameObject& g) {
    for (Renderer* r : g.getComponents<Renderer>())
        if (r->enabled() && !dynamic_cast<ParticleSystemRenderer*>(r)) return true;
    return false;
}

struct UiCollector;

struct Collector {
    World& world;
    std::vector<DrawItem> items;
    UiCollector* ui = nullptr;

    // Appends the items for one collider shape: none for an empty kind or a missing mesh, up to
    // three for a capsule, one otherwise. Callers that want to adjust them must note the list's
    // size first and walk from there.
    void shapeItem(const detail::ShapeParams& p, const Mat4& base, const Color& colour) {
        DrawItem d;
        d.color = colour;
        switch (p.kind) {
            case detail::ShapeParams::Kind::Box:
            case detail::ShapeParams::Kind::Box2D:
                d.shape = Shape::Cube;
                // The floor of 0.01 on each axis keeps a box with a zero dimension visible.
                d.model = base * glm::translate(Mat4(1.0f), p.center) * glm::scale(Mat4(1.0f), glm::max(p.dims, Vec3(0.01f)));
                break;
            case detail::ShapeParams::Kind::Sphere:
            case detail::ShapeParams::Kind::Circle2D:
                d.shape = Shape::Sphere;
                // The unit sphere has a diameter of 1, so it is scaled by twice the radius.
                d.model = base * glm::translate(Mat4(1.0f), p.center) * glm::scale(Mat4(1.0f), Vec3(2.0f * p.dims.x));
                break;
            case detail::ShapeParams::Kind::Capsule: {
                // A cylinder between two end spheres, along the capsule's axis.
                const float r = p.dims.x;
                // The height includes both caps: radius 0.5 and height 2 leave a body of 1, with
                // the end spheres centred at -0.5 and 0.5.
                const float body = std::max(p.dims.y - 2.0f * r, 0.0f);
                const int axis = std::clamp(static_cast<int>(p.dims.z), 0, 2);
                Mat4 turn(1.0f);
                // The unit cylinder stands along y. A quarter turn about z lays it along x and one
                // about x lays it along z; the direction of the turn is irrelevant, as both ends
                // look alike.
                if (axis == 0) turn = glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(0, 0, 1));
                if (axis == 2) turn = glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0));
                const Mat4 at = base * glm::translate(Mat4(1.0f), p.center) * turn;
                d.shape = Shape::Cylinder;
                d.model = at * glm::scale(Mat4(1.0f), Vec3(2.0f * r, body, 2.0f * r));
                if (body > 0.0f) items.push_back(d);
                d.shape = Shape::Sphere;
                for (float end : {-0.5f * body, 0.5f * body}) {
                    d.model = at * glm::translate(Mat4(1.0f), Vec3(0, end, 0)) * glm::scale(Mat4(1.0f), Vec3(2.0f * r));
                    items.push_back(d);
                }
                // Returning skips the shared push at the end, which would add the last sphere a
                // second time.
                return;
            }
            case detail::ShapeParams::Kind::Mesh:
                if (!p.mesh) return;
                // The pointer made here owns nothing and does not prolong the mesh's life, so the
                // item must not be used after the collider lets its mesh go.
                d.shape = Shape::Mesh;
                d.model = base;
                // The shape parameters only lend the mesh; the collider keeps it alive.
                d.mesh = std::shared_ptr<const Mesh>(std::shared_ptr<const Mesh>{}, p.mesh);
                break;
            case detail::ShapeParams::Kind::None: return;
        }
        items.push_back(std::move(d));
    }

    void renderers(const GameObject& g, const Mat4& base) {
        for (Renderer* r : g.getComponents<Renderer>()) {
            if (!r->enabled() || dynamic_cast<ParticleSystemRenderer*>(r)) continue;
            Color colour = Color::white();
            std::shared_ptr<const Texture> tex;
            Vec2 offset{0, 0};
            if (const auto& m = r->sharedMaterial(); m && !m->destroyed()) {
                if (m->hasProperty(Material::kColor)) colour = m->color();
                tex = m->mainTexture();
                offset = m->mainTextureOffset();
            }
            // The shape comes from the first source that has one: the filter's mesh, then the
            // object's collider, then a unit cube.
            const MeshFilter* mf = g.getComponent<MeshFilter>();
            if (mf && mf->mesh) {
                DrawItem d;
                d.shape = Shape::Mesh;
                d.mesh = mf->mesh;
                d.model = base;
                d.color = colour;
                d.texture = tex;
                d.textureOffset = offset;
                items.push_back(std::move(d));
            } else if (const Collider* c = g.getComponent<Collider>()) {
                // An index rather than a pointer marks the start, because pushing may move the
                // vector's storage.
                const std::size_t first = items.size();
                shapeItem(c->shapeParams(), base, colour);
                for (std::size_t i = first; i < items.size(); ++i) {
                    items[i].texture = tex;
                    items[i].textureOffset = offset;
                }
            } else {
                DrawItem d;  // a renderer whose mesh the repo lacks: a plain cube in its colour
                d.model = base;
                d.color = colour;
                d.texture = tex;
                items.push_back(std::move(d));
            }
            return;  // one renderer draws an object
        }
    }

    void colliders(const GameObject& g, const Mat4& base) {
        for (Collider* c : g.getComponents<Collider>()) {
            if (!c->enabled()) continue;
            // A trigger on a moving body is its sensor (a gun's range, a pickup's reach),
            // no place to drive to: only the level's fixed zones show.
            if (c->isTrigger && c->attachedRigidbody()) continue;
            // The first match wins: trigger, then player, then any body, and fixed scenery last.
            // The player test also looks at the tag of the body's object, so untagged colliders
            // below a tagged vehicle turn red too.
            Color colour = kStaticColour;
            if (c->isTrigger) colour = kTriggerColour;
            else if (g.compareTag("Player") || (c->attachedRigidbody() && c->attachedRigidbody()->gameObject()->compareTag("Player")))
                colour = kPlayerColour;
            else if (c->attachedRigidbody()) colour = kBodyColour;
            const std::size_t first = items.size();
            shapeItem(c->shapeParams(), base, colour);
            // The colour doubles as the mark of fixed scenery: only items in this exact grey get
            // the grid, so another kind given the same colour would get it as well.
            if (colour == kStaticColour)
                for (std::size_t i = first; i < items.size(); ++i) items[i].grid = true;
        }
    }

    // A sprite's picture size is not in the scene: a button's box gives it, and a
    // panel without one spans the things laid on it, with a margin.
    static Vec2 spriteSize(const GameObject& g) {
        if (const BoxCollider* b = g.getComponent<BoxCollider>()) return {b->size.x, b->size.y};
        // The bounds start as a unit square about the object and only grow. A 2 by 1 child at (3,
        // 0) moves hi to (4, 0.5); the farthest reach is then (4, 0.5), and doubling it plus the
        // margin of 1 gives (9, 2).
        Vec2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
        bool any = false;
        for (const GameObject* c : g.children()) {
            if (!c->getComponent<Sprite>() && !c->getComponent<TextMesh>()) continue;
            Vec2 half{0.5f, 0.5f};
            if (const BoxCollider* b = c->getComponent<BoxCollider>()) half = 0.5f * Vec2(b->size.x, b->size.y);
            const Vec3 p = c->transform().localPosition();
            lo = glm::min(lo, Vec2(p) - half);
            hi = glm::max(hi, Vec2(p) + half);
            any = true;
        }
        if (!any) return {1, 1};
        // Centred on the object, so as wide as its farthest child on either side.
        return 2.0f * glm::max(glm::abs(lo), glm::abs(hi)) + Vec2(1.0f);
    }

    void sprite(const GameObject& g, const Sprite& s, const Mat4& base) {
        const Vec2 size = spriteSize(g);
        Vec2 lo{0, 0}, extent{1, 1};
        if (const auto* clipped = dynamic_cast<const ClippedSprite*>(&s)) {
            const auto r = clipped->drawnRect();
            // Nothing of the sprite is left after clipping, so its label is dropped with it.
            if (!r) return;
            lo = {r->x, r->y};
            extent = {r->width, r->height};
        }
        DrawItem d;
        d.shape = Shape::Quad;
        d.lit = false;
        d.color = times(tintOf(s.spriteId), s.color);
        // Clipped to the part of the area drawn, the area's lower left corner fixed.
        const Vec2 c = (lo + 0.5f * extent - 0.5f) * size;
        // With size (2, 1) and only the left half drawn (extent 0.5 by 1), c.x is (0 + 0.25 - 0.5)
        // * 2 = -0.5 and the width is 1. The quad spans -1 to 0, so its left edge stays where the
        // full picture's was.
        d.model = base * glm::translate(Mat4(1.0f), Vec3(c, 0)) * glm::scale(Mat4(1.0f), Vec3(size * extent, 1));
        items.push_back(d);
        DrawItem label = d;  // the id on the stand-in, so a player can read what it stands for
        label.color = {0.05f, 0.05f, 0.05f, s.color.a};
        label.text = s.spriteId;
        // Small on a big panel, so it leaves the panel's own texts readable.
        const Vec2 box = size * extent * Vec2(0.9f, 0.5f);
        // The small step along -z brings the label nearer to a camera looking along +z, so the
        // far-to-near sort puts it after its picture.
        label.model = base * glm::translate(Mat4(1.0f), Vec3(c, -0.001f)) * glm::scale(Mat4(1.0f), Vec3(box.x, std::min(box.y, 0.4f), 1));
        if (!s.spriteId.empty()) items.push_back(std::move(label));
    }

    void particles(const ParticleSystem& ps, const GameObject& g) {
        if (!ps.isPlaying()) return;
        const Vec3 at = g.transform().position();
        const float t = ps.playbackTime();
        Color colour{0.92f, 0.9f, 0.86f, 0.7f};
        if (const auto* r = g.getComponent<ParticleSystemRenderer>())
            if (const auto& m = r->sharedMaterial(); m && !m->destroyed() && m->hasProperty(Material::kColor)) colour = m->color();
        // Puffs that rise and fade on a one-second cycle, each on its own phase and heading.
        for (int i = 0; i < kParticlesPerSystem; ++i) {
            // At time 2.5, puff 3 has phase 2.75 mod 1 = 0.75: it has risen 1.125, drifted 0.45
            // sideways, grown to 0.675 and kept a quarter of its alpha. Position depends on time
            // alone, so no puff needs stored state.
            const float phase = std::fmod(t + static_cast<float>(i) / kParticlesPerSystem, 1.0f);
            // Each puff's heading is about 137.5 degrees on from the one before, which spreads
            // them round the circle without lining up.
            const float heading = static_cast<float>(i) * 2.39996f;
            const Vec3 p = at + Vec3(std::cos(heading) * phase * 0.6f, phase * 1.5f, std::sin(heading) * phase * 0.6f);
            DrawItem d;
            d.shape = Shape::Quad;
            d.lit = false;
            d.color = colour;
            d.color.a *= 1.0f - phase;
            d.model = glm::translate(Mat4(1.0f), p) * glm::scale(Mat4(1.0f), Vec3(0.3f + 0.5f * phase));
            d.billboard = true;
            items.push_back(std::move(d));
        }
    }

    void wheels(const GameObject& g) {
        auto add = [&](const GameObject* w) {
            // Unset wheel slots arrive as null and are skipped, as are hidden wheels and those
            // that a renderer already draws.
            if (!w || !w->activeInHierarchy() || hasRendererOfItsOwn(*w)) return;
            DrawItem d;
            d.shape = Shape::Cylinder;
            d.color = kWheelColour;
            const Transform& t = w->transform();
            d.model = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) *
                      glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(0, 0, 1)) *
                      glm::scale(Mat4(1.0f), Vec3(2.0f * kWheelRadius, kWheelWidth, 2.0f * kWheelRadius));
            items.push_back(std::move(d));
        };
        for (const CarController* car : g.getComponents<CarController>()) {
            if (!car->enabled()) continue;
            for (const auto& w : car->frontWheels) add(w.get());
            for (const auto& w : car->rearWheels) add(w.get());
        }
        for (const BikeController* bike : g.getComponents<BikeController>()) {
            if (!bike->enabled()) continue;
            add(bike->frontWheel.get());
            add(bike->rearWheel.get());
        }
    }

    // What an object carries, found in one look at its components: most objects
    // carry only the game's own behaviours, and are passed over at that cost.
    struct Kinds {
        bool ui = false, sprite = false, textMesh = false, renderer = false, collider = false, particles = false,
             vehicle = false;
    };
    // The flags only say that at least one such component exists; object() fetches the components
    // themselves. A new kind needs a flag here and a place in the condition there, or objects
    // carrying nothing else are passed over.
    static Kinds kindsOf(const GameObject& g) {
        Kinds k;
        for (const auto& c : g.components()) {
            const Component* p = c.get();
            if (p == &g.transform()) continue;
            // Sprites, text meshes and rect transforms are looked for only among components that
            // are not behaviours; one that became a behaviour would go unnoticed here.
            if (dynamic_cast<const Behaviour*>(p)) {
                if (dynamic_cast<const UiBehaviour*>(p)) k.ui = true;
                else if (dynamic_cast<const Renderer*>(p)) k.renderer = true;
                else if (dynamic_cast<const Collider*>(p)) k.collider = true;
                else if (dynamic_cast<const ParticleSystem*>(p)) k.particles = true;
                else if (dynamic_cast<const CarController*>(p) || dynamic_cast<const BikeController*>(p)) k.vehicle = true;
            } else if (dynamic_cast<const RectTransform*>(p)) {
                k.ui = true;
            } else if (dynamic_cast<const Sprite*>(p)) {
                k.sprite = true;
            } else if (dynamic_cast<const TextMesh*>(p)) {
                k.textMesh = true;
            }
        }
        return k;
    }

    void object(const GameObject& g);
};

struct UiCollector {
    World& world;
    std::vector<UiQuad>& out;

    // Sizes are made positive because a rectangle may come in mirrored.
    void quad(const ScreenRect& r, const Color& c) { out.push_back({r.center, glm::abs(r.size), c, {}, 0.0f, nullptr}); }
    void text(const ScreenRect& r, const std::string& s, const Color& c) {
        if (s.empty()) return;
        const Vec2 size = glm::abs(r.size);
        // The text size follows the box height within limits: a height of 40 gives 22, 200 gives
        // 110 cut to 64, and 10 gives 5.5 raised to 10.
        out.push_back({r.center, size, c, s, std::clamp(size.y * 0.55f, 10.0f, 64.0f), nullptr});
    }

    // One element, the walk being the world collector's.
    void element(const GameObject& g) {
        if (Canvas::shows(g)) {
            ScreenRect r = screenRectOf(world, g);
            // An image with no rectangle of its own covers the screen (the game's fades).
            if (!g.getComponent<RectTransform>() && g.getComponent<Image>()) {
                const Screen& sc = world.service<Screen>();
                r = {{sc.width() * 0.5f, sc.height() * 0.5f}, {static_cast<float>(sc.width()), static_cast<float>(sc.height())}};
            }
            const Image* img = g.getComponent<Image>();
            if (img && img->enabled()) {
                // Fill empties toward the left, as the game's bars and timers do.
                const float f = img->fillAmount;
                ScreenRect part = r;
                part.size.x = r.size.x * f;
                // Shifting the centre keeps the left edge in place. For a bar 100 wide centred at
                // 50 with a fill of 0.25, the part is 25 wide and centred at 12.5, so it covers 0
                // to 25.
                part.center.x = r.center.x - 0.5f * r.size.x * (1.0f - f);
                // A named picture no file backs shows its stand-in colour.
                const Color c = img->sprite.empty() ? img->color : times(tintOf(img->sprite), img->color);
                if (f > 0.0f) quad(part, c);
            }
            const Text* t = g.getComponent<Text>();
            // The quads pushed here carry no depth, so their order in the list is the only
            // stacking information: picture, then text, then control parts.
            if (t && t->enabled()) text(r, t->text, t->color);
            controls(g, r, img && img->enabled());
        }
    }

    // Draws the parts a control needs beyond its picture. `pictured` suppresses the plain face of
    // buttons and the white ground of input fields; toggles and value controls draw their parts
    // either way.
    void controls(const GameObject& g, const ScreenRect& r, bool pictured) {
        const auto* sel = g.getComponent<Selectable>();
        if (!sel || !sel->enabled()) return;
        const float dim = sel->interactable ? 1.0f : 0.55f;
        const Color face{0.82f * dim, 0.84f * dim, 0.88f * dim, 1.0f};
        const Color dark{0.15f, 0.17f, 0.2f, 1.0f};
        if (const auto* tog = dynamic_cast<const Toggle*>(sel)) {
            // In a rectangle of 200 by 40 the box is 24 on a side, and its centre lies 14.4 in
            // from the left edge, which leaves a gap of 2.4.
            const float s = std::min(std::abs(r.size.x), std::abs(r.size.y)) * 0.6f;
            const Vec2 box{r.center.x - 0.5f * std::abs(r.size.x) + 0.6f * s, r.center.y};
            out.push_back({box, {s, s}, face, {}, 0.0f, nullptr});
            if (tog->isOn) out.push_back({box, {s * 0.6f, s * 0.6f}, {0.2f, 0.65f, 0.3f, 1.0f}, {}, 0.0f, nullptr});
        } else if (const auto* vc = dynamic_cast<const ValueControl*>(sel)) {
            float frac = vc->value();
            // A slider's value is mapped from its own range: 15 between 10 and 30 gives 0.25.
            // Equal limits give 0 instead of a division by zero. Other value controls are taken to
            // run from 0 to 1 already.
            if (const auto* sl = dynamic_cast<const Slider*>(sel))
                frac = sl->maxValue != sl->minValue ? (vc->value() - sl->minValue) / (sl->maxValue - sl->minValue) : 0.0f;
            frac = std::clamp(frac, 0.0f, 1.0f);
            const Vec2 size = glm::abs(r.size);
            out.push_back({r.center, {size.x, size.y * 0.35f}, dark, {}, 0.0f, nullptr});
            const float x0 = r.center.x - 0.5f * size.x;
            // The filled part grows from the track's left end and the knob sits at its tip: on a
            // track 200 wide at 0.25, the fill is 50 wide, centred 25 in, with the knob 50 in.
            out.push_back({{x0 + 0.5f * size.x * frac, r.center.y}, {size.x * frac, size.y * 0.35f}, face, {}, 0.0f, nullptr});
            out.push_back({{x0 + size.x * frac, r.center.y}, {size.y * 0.8f, size.y * 0.8f}, {1, 1, 1, 1}, {}, 0.0f, nullptr});
        } else if (const auto* in = dynamic_cast<const InputField*>(sel)) {
            if (!pictured) quad(r, {1, 1, 1, 1});
            ScreenRect inner = r;
            inner.size *= 0.9f;
            // The caret makes the string non-empty, so an empty field still shows something while
            // focused; unfocused, text() skips it.
            text(inner, in->text + (in->isFocused() ? "|" : ""), dark);
        } else if (!pictured) {
            quad(r, face);  // a button with no picture of its own
        }
    }
};

// Defined after UiCollector because it calls into it. An inactive object ends the walk for its
// whole subtree, and parents are handled before their children, so child elements land after their
// parents in the interface list.
void Collector::object(const GameObject& g) {
    if (!g.activeInHierarchy()) return;
    const Kinds k = kindsOf(g);
    // An object with any interface component is never drawn in the world, even if it also has a
    // renderer or collider. Its children are still visited.
    if (k.ui) {
        if (ui) ui->element(g);
    } else if (k.sprite || k.textMesh || k.renderer || k.collider || k.particles || k.vehicle) {
        const Mat4 base = placed(g.transform());
        const Sprite* s = k.sprite ? g.getComponent<Sprite>() : nullptr;
        const TextMesh* tm = k.textMesh ? g.getComponent<TextMesh>() : nullptr;
        if (s) sprite(g, *s, base);
        if (tm && !tm->text.empty()) {
            DrawItem d;
            d.shape = Shape::Quad;
            d.lit = false;
            d.text = tm->text;
            d.color = tm->color;
            d.model = base * glm::scale(Mat4(1.0f), Vec3(kTextMeshHeight, kTextMeshHeight, 1));
            d.fitText = true;
            items.push_back(std::move(d));
        }
        // A renderer beside a sprite or a text mesh is the one that draws it, no model of its own.
        if (k.renderer && !s && !tm && hasRendererOfItsOwn(g)) renderers(g, base);
        else if (k.collider && !s && !tm) colliders(g, base);
        if (k.particles)
            for (const ParticleSystem* ps : g.getComponents<ParticleSystem>())
                if (ps->enabled()) particles(*ps, g);
        if (k.vehicle) wheels(g);
    }
    // The recursion goes as deep as the hierarchy and runs whatever the object itself carried, so
    // empty grouping objects do not hide what lies below them.
    for (const GameObject* c : g.children()) object(*c);
}

}  // namespace

Color spriteStandInColour(const std::string& id) {
    // FNV-1a, so the colour is the same on every machine.
    std::uint32_t h = 2166136261u;
    // The product wraps at 32 bits, which is well defined for unsigned values and part of the
    // hash.
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    auto channel = [&](int shift) { return 0.45f + 0.5f * static_cast<float>((h >> shift) & 0xffu) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

std::size_t DrawList::itemCount() const {
    std::size_t n = ui.size();
    // An item seen by two cameras counts twice, once for each pass; shadow casters are not
    // counted.
    for (const CameraPass& p : passes) n += p.solid.size() + p.blended.size();
    return n;
}

Mat4 projectionOf(const Camera& c, float aspect) {
    // Both planes are forced into a valid order, because a zero near plane or equal planes would
    // break the projection's division. Near 0 and far 0 become 0.001 and 0.002.
    const float nearPlane = std::max(c.nearClipPlane, 0.001f);
    const float farPlane = std::max(c.farClipPlane, nearPlane + 0.001f);
    if (c.orthographic) {
        const float h = c.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(std::clamp(c.fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

namespace {

// The light's view of a box of kShadowReach around the point the camera looks at,
// and the solid, lit things in it (or near enough to throw a shadow into it).
void shadowBox(const Camera& eye, const std::vector<DrawItem>& items, DirectionalLight& light) {
    const Transform& t = *eye.transform();
    // The box is centred one reach ahead of the eye, so along the view it runs from the eye to two
    // reaches out.
    const Vec3 centre = t.position() + t.forward() * kShadowReach;
    // A direction of zero length cannot be normalised, so the light then shines straight down.
    const Vec3 dir = glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : Vec3(0, -1, 0);
    // The up vector must not be parallel to the view direction, or lookAt has no sideways axis to
    // build; a nearly vertical light uses z instead.
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Looking down the light from far enough back that tall things before the box still cast.
    const float back = 3.0f * kShadowReach;
    const Mat4 view = glm::lookAt(centre - dir * back, centre, up);
    const Mat4 proj = glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.0f, back + kShadowReach);
    light.shadowViewProjection = proj * view;
    for (const DrawItem& d : items) {
        if (!d.lit || seeThrough(d)) continue;
        // Only the sideways position in the light's view is tested, widened by the item's reach.
        // Meshes are always kept, since their extent is not known from the matrix.
        if (d.shape != Shape::Mesh) {
            const Vec3 at = Vec3(view * Vec4(Vec3(d.model[3]), 1.0f));
            const float r = reachOf(d);
            if (std::abs(at.x) - r > kShadowReach || std::abs(at.y) - r > kShadowReach) continue;
        }
        light.casters.push_back(d);
    }
}

// The icons of each map camera, as small marks over its picture.
void minimapIcons(World& world, DrawList& out) {
    const Screen& screen = world.service<Screen>();
    for (const CameraPass& p : out.passes) {
        const Minimap* map = p.camera->getComponent<Minimap>();
        if (!map || !map->isActiveAndEnabled()) continue;
        // The viewport is a fraction of the screen, turned into pixels here.
        const Vec2 size{p.viewport.z * static_cast<float>(screen.width()), p.viewport.w * static_cast<float>(screen.height())};
        const Vec2 centre = Vec2(p.viewport.x * static_cast<float>(screen.width()), p.viewport.y * static_cast<float>(screen.height())) + 0.5f * size;
        // The map shows `range` from its centre to its top and bottom edges.
        const float scale = 0.5f * size.y;
        // On a map 200 pixels high, a blip at (0.5, 0) lands 50 pixels right of the centre with a
        // mark of 10; the lower limit of 6 keeps marks visible on small maps.
        const float mark = std::max(6.0f, 0.05f * size.y);
        for (const Minimap::Blip& b : map->blips()) {
            const Vec2 at = centre + b.at * scale;
            // A map narrower than it is high cuts off sooner at the sides: at 100 wide and 200
            // high, a blip at x 0.7 lies 70 from the centre, past the edge at 50, and is dropped.
            if (std::abs(at.x - centre.x) > 0.5f * size.x) continue;
            const Color c = b.icon->sprite.empty() ? b.icon->color : times(tintOf(b.icon->sprite), b.icon->color);
            out.ui.push_back({at, {mark, mark}, c, {}, 0.0f, nullptr});
        }
    }
}

}  // namespace

void buildDrawList(World& world, DrawList& out) {
    out.passes.clear();
    out.ui.clear();
    // Resetting the light also empties its caster list, which shadowBox only ever appends to.
    out.light = {};
    for (const Light* l : world.findObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Directional) {
            out.light.direction = l->transform()->forward();
            out.light.colour = Vec3(l->color.r, l->color.g, l->color.b) * std::max(l->intensity, 0.0f);
            out.light.shadows = l->shadows;
            // Only the first enabled directional light found is used.
            break;
        }

    UiCollector ui{world, out.ui};
    Collector col{world, {}, &ui};
    for (GameObject* r : world.roots()) col.object(*r);

    const Graphics* gfx = world.findService<Graphics>();
    // Without graphics there are no cameras to ask for; the interface quads and the light are
    // filled in by now, and the passes stay empty.
    if (!gfx) return;
    std::vector<Camera*> cams = gfx->camerasFrontFirst();
    // Back-most first, so that later passes draw over earlier ones and the last match for `eye` is
    // the front-most.
    std::reverse(cams.begin(), cams.end());
    Color sky{0.47f, 0.66f, 0.88f, 1.0f};
    if (const auto& m = gfx->skyMaterial(); m && !m->destroyed() && m->hasProperty(Material::kColor)) sky = m->color();

    const Camera* eye = nullptr;  // the player's view: the last full-screen perspective camera
    for (const Camera* cam : cams) {
        CameraPass& pass = out.passes.emplace_back();
        pass.camera = cam;
        switch (cam->clearFlags) {
            case CameraClear::Colour: pass.sky = cam->backgroundColor; break;
            case CameraClear::Depth: pass.clearColor = false; break;
            case CameraClear::Nothing: pass.clearColor = pass.clearDepth = false; break;
            default: pass.sky = sky; break;
        }
        pass.overlay = !pass.clearColor;
        const Vec4& r = cam->rect;
        const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
        // The size is the clamped far edge minus the clamped near one, so a rectangle hanging off
        // the screen loses its outer part: x -0.25 with width 0.5 becomes 0 with width 0.25.
        pass.viewport = {x0, y0, std::clamp(r.x + r.z, 0.0f, 1.0f) - x0, std::clamp(r.y + r.w, 0.0f, 1.0f) - y0};
        if (pass.viewport.z <= 0.0f || pass.viewport.w <= 0.0f) {
            out.passes.pop_back();  // a viewport of no size draws nothing
            continue;
        }
        if (!cam->orthographic && pass.viewport == Vec4(0, 0, 1, 1)) eye = cam;
        if (const auto& fx = cam->image().drawnThrough(); !fx.empty()) pass.effects = fx;
        const Transform& t = *cam->transform();
        const Mat4 at = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
        // The engine looks along +z; the device's view space looks along -z.
        pass.view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(at);
        pass.projection = projectionOf(*cam, cam->aspect());
        const Vec3 ahead = t.forward(), from = t.position();
        const float reach = cam->farClipPlane;
        for (const DrawItem& d : col.items) {
            // Distance along the view direction, not straight-line distance, so it compares
            // directly with the far plane.
            const float depth = glm::dot(Vec3(d.model[3]) - from, ahead);
            // Whatever lies wholly behind the camera or beyond its far plane is left out
            // early (a mesh's reach is not known, so it always goes to the device).
            if (d.shape != Shape::Mesh) {
                const float rad = reachOf(d);
                // A unit cube centred 0.5 behind the camera stays, as -0.5 + 0.87 is above 0; one
                // centred 2 behind is dropped.
                if (depth - rad > reach || depth + rad < 0.0f) continue;
            }
            auto& list = seeThrough(d) ? pass.blended : pass.solid;
            list.push_back(d);
            // The depth goes on this pass's own copy, because each camera sees the same item at
            // another distance.
            list.back().viewDepth = depth;
        }
        // Blending needs the farthest things drawn first. The stable sort keeps items of equal
        // depth in scene order, so they do not swap places between frames.
        std::stable_sort(pass.blended.begin(), pass.blended.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
    }
    // Without a full-screen perspective camera there is no view to centre the box on, and no
    // casters are gathered.
    if (out.light.shadows != LightShadows::None && eye) shadowBox(*eye, col.items, out.light);
    minimapIcons(world, out);
}

}  // namespace eng
