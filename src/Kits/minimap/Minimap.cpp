/*
 * Draws both maps from one painted street picture, which streetMapOf keeps per world. The round
 * map samples that picture into a texture of its own, turned and centred on the player, and
 * remakes it only when enough time and movement have passed. Its markers are then placed with the
 * view that texture was made from, not the current one. The big map fits the whole picture into
 * its rect and places markers and locator through the same fit.
 */
#include "Kits/minimap/Minimap.h"

#include "Engine/graphics/GraphicsSystem.h"
#include "Kits/minimap/MinimapMarker.h"

namespace eng {

namespace {

// Has room for one graph's picture per world, so asking for another graph replaces the one before.
struct StreetMapStore : System {
    explicit StreetMapStore(World&) {}
    const StreetGraph* source = nullptr;
    int edges = -1;
    StreetMap map;
};

void drawIcon(const Paint& p, Vec2 centre, float side, const std::string& icon, Color c) {
    DrawItem& d = p.list.icon({centre.x - side / 2, centre.y - side / 2, side, side}, icon, c);
    d.clip = p.clip;
}

}  // namespace

const StreetMap& streetMapOf(World& w, const StreetGraph& g) {
    auto& store = w.system<StreetMapStore>();
    // A graph is recognised by its address and edge count, so adding a street repaints the picture
    // on the next call.
    if (store.source != &g || store.edges != g.edgeCount()) {
        store.source = &g;
        store.edges = g.edgeCount();
        store.map = paintStreets(g, "StreetMap");
        w.system<GraphicsSystem>().addTexture(store.map.texture);
    }
    return store.map;
}

// Without a player the view stays on the world origin with north up. At 220 metres across 192
// pixels, one pixel covers about 1.15 m.
MapView Minimap::view(float pixels) const {
    MapView v;
    if (Object* p = player.get()) {
        v.centre = p->transform().position();
        v.headingDegrees = yawOf(p->transform().forward());
    }
    v.metresPerPixel = metresAcross / std::max(pixels, 1.0f);
    return v;
}

// Turns the street picture into the round view; only when the player has moved or turned enough to show.
void Minimap::render(const StreetMap& map, const MapView& v) {
    const int n = std::max(16, resolution);
    if (!picture_) {
        picture_ = std::make_shared<Texture>();
        picture_->name = "Minimap.view";
        picture_->repeat = false;
        picture_->mipmaps = false;  // drawn at about its own size
        world().system<GraphicsSystem>().addTexture(picture_);
    }
    const double now = world().time().real;
    // An existing picture of the right size is kept while the interval has not run out, or while
    // the player has moved less than half a pixel and turned less than 0.4 degrees. At 1.15 m per
    // pixel that is about 0.57 m.
    if (fresh_ && picture_->width == n &&
        (now - shownAt_ < refreshSeconds || (distance(v.centre, shown_.centre) < v.metresPerPixel * 0.5f &&
                                             std::abs(deltaAngle(v.headingDegrees, shown_.headingDegrees)) < 0.4f)))
        return;
    picture_->width = picture_->height = n;
    picture_->rgba.resize(size_t(n) * size_t(n) * 4);
    const float r = float(n) * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from the middle of each pixel, which keeps the circle symmetric about the
            // centre.
            Vec2 off(float(x) + 0.5f - r, float(y) + 0.5f - r);
            float d = glm::length(off);
            // Transparent outside the circle, then a rim 2.5 pixels wide, then the streets under
            // this pixel.
            Color c = d > r ? Color(0, 0, 0, 0) : d > r - 2.5f ? rim : map.sample(v.toWorld(off));
            uint8_t* p = &picture_->rgba[(size_t(y) * size_t(n) + size_t(x)) * 4];
            p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255), p[3] = uint8_t(c.a * 255);
        }
    ++picture_->version;
    // Must change together with the pixels, since draw places the markers by this view.
    shown_ = v;
    shownAt_ = now;
    fresh_ = true;
}

void Minimap::draw(const Paint& paint, Rect rect) {
    if (!streets || rect.w <= 0) return;
    float side = std::min(rect.w, rect.h);
    Rect square{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    // Scaled to the picture's own pixels, not the screen's; the image is stretched onto the square
    // afterwards.
    MapView onPicture = view(float(std::max(16, resolution)));
    render(streetMapOf(world(), *streets), onPicture);
    paint.list.image(square, picture_->name, color * paint.tint).clip = paint.clip;

    // The markers stand where the picture shows the streets, not where the player is since it was made.
    MapView onScreen = shown_;
    // Same centre and heading as the picture, but in screen pixels: 220 metres on a side of 440
    // gives 0.5 metres per pixel.
    onScreen.metresPerPixel = metresAcross / std::max(side, 1.0f);
    Vec2 centre = square.center();
    for (const Ref<MinimapMarker>& ref : world().system<MinimapMarkers>().list) {
        MinimapMarker* m = ref.get();
        if (!m || !m->isActiveAndEnabled()) continue;
        float size = m->size * paint.scale;
        if (m->isPlayer) {
            drawIcon(paint, centre, size, "navigation", m->color);
            continue;
        }
        bool far = false;
        // The radius is cut by half the icon so that a held marker stays whole inside the rim: a
        // side of 200 and a size of 44 leave 78.
        Vec2 at = clampToCircle(onScreen.toScreen(m->transform().position()), side * 0.5f - size * 0.5f, far);
        if (far && !m->showOnEdge) continue;
        drawIcon(paint, centre + at, far ? size * 0.8f : size, m->icon, m->color);
    }
}

Vec2 BigMap::toScreen(Vec3 point, Rect rect) const {
    if (!streets) return rect.center();
    const StreetMap& map = streetMapOf(world(), *streets);
    float w = float(map.texture->width), h = float(map.texture->height);
    // The smaller ratio fits the whole picture without distorting it, and the spare room is split
    // evenly. A 400 by 200 picture in a 200 by 200 rect gets 0.5 and starts 50 down.
    float k = std::min(rect.w / w, rect.h / h);
    Vec2 corner(rect.x + (rect.w - w * k) / 2, rect.y + (rect.h - h * k) / 2);
    return corner + map.pixelOf(point) * k;
}

void BigMap::draw(const Paint& paint, Rect rect) {
    if (!streets || rect.w <= 0) return;
    const StreetMap& map = streetMapOf(world(), *streets);
    paint.list.rect(rect, StreetMap::kGround.withAlpha(1)).clip = paint.clip;
    // The map's origin is pixel (0, 0), so this is the picture's top-left corner on screen.
    Vec2 a = toScreen(map.origin, rect);
    float k = std::min(rect.w / float(map.texture->width), rect.h / float(map.texture->height));
    paint.list
        .image({a.x, a.y, float(map.texture->width) * k, float(map.texture->height) * k}, map.texture->name,
               color * paint.tint)
        .clip = paint.clip;
    for (const Ref<MinimapMarker>& ref : world().system<MinimapMarkers>().list) {
        MinimapMarker* m = ref.get();
        // The player's own marker is skipped because the locator below stands for him, drawn after
        // the others.
        if (!m || !m->isActiveAndEnabled() || m->isPlayer) continue;
        drawIcon(paint, toScreen(m->transform().position(), rect), m->size * paint.scale, m->icon, m->color);
    }
    if (Object* p = player.get()) {
        Vec2 at = toScreen(p->transform().position(), rect);
        float size = 56 * paint.scale;
        DrawItem& ring =
            paint.list.rect({at.x - size / 2, at.y - size / 2, size, size}, locator.withAlpha(0.3f), size / 2);
        ring.clip = paint.clip;
        drawIcon(paint, at, size * 0.8f, arrowIcon(yawOf(p->transform().forward())), locator);
    }
}

}  // namespace eng
