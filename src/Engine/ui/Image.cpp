/*
 * Adds at most one draw item per image, tinted and clipped by the paint: the icon if one is named,
 * else the texture, else a plain panel.
 */
#include "Engine/ui/Image.h"

namespace eng {

void Image::draw(const Paint& p, Rect r) {
    Color c = color * p.tint;
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    if (!icon.empty()) {
        float side = std::min(r.w, r.h);
        DrawItem& d = p.list.icon({r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side}, icon, c);
        d.clip = p.clip;
        return;
    }
    DrawItem& d = texture.empty() ? p.list.rect(r, c, radius * p.scale) : p.list.image(r, texture, c);
    d.radius = radius * p.scale;
    d.outline = outline * p.scale;
    d.uv = uv;
    // Clamped, so a fill amount of 1.5 draws as full.
    d.fill = clamp01(fillAmount);
    d.fillMethod = fillMethod;
    d.clip = p.clip;
}

}  // namespace eng
