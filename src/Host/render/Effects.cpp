/*
 * Both draw calls follow one path: begin sets the program and the values shared by the pass, each
 * line or particle system appends its corners to the shared vertices_ and indices_, and flush
 * uploads and draws them and empties both again. A flush relies on the program and vertex array
 * that begin left bound. Each line or system gets a draw of its own because its texture and UV
 * transform are uniforms. No blend or depth state is set here, so the caller's applies.
 */
#include "Host/render/Effects.h"

#include <algorithm>
#include <cstddef>

#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/scene/Transform.h"
#include "Host/render/Shaders.h"

namespace eng {

namespace {

// The numbers go to the shader as uMode, so they must agree with the sprite fragment shader.
enum SpriteMode { kFlat = 0, kTextured = 1, kPuff = 2 };

// The four corners come as two pairs, one for each opposite edge. Base 4 gives the triangles 4 5 6
// and 6 5 7, which turn the same way.
void quadIndices(std::vector<uint32_t>& out, uint32_t base) {
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) out.push_back(base + i);
}

}  // namespace

Effects::Effects() : program_(shaders::kSpriteVertex, shaders::kSpriteFragment) {
    makeVertexArray(vao_, vbo_, ibo_, sizeof(SpriteVertex),
                    {{0, 3, offsetof(SpriteVertex, position)},
                     {1, 2, offsetof(SpriteVertex, uv)},
                     {2, 4, offsetof(SpriteVertex, color)}});
    // The index buffer binding belongs to the vertex array, so leaving it bound would let the next
    // index buffer bound elsewhere replace this one.
    glBindVertexArray(0);
}

// The GL context must still be current when this runs.
Effects::~Effects() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void Effects::begin(const EffectView& view) {
    program_.use();
    program_.set("uViewProj", view.viewProj);
    program_.set("uCamera", view.camera);
    program_.set("uFogColor", Vec3(view.fogColor.r, view.fogColor.g, view.fogColor.b));
    program_.set("uFogRange", Vec2(view.fogStart, view.fogEnd));
    program_.set("uTexture", 0);
    glBindVertexArray(vao_);
}

// Draws what has been gathered since the last flush; with nothing gathered it changes no state.
void Effects::flush(const Material* material, int mode, const EffectView&, TextureCache& textures,
                    GraphicsSystem& graphics) {
    if (indices_.empty()) return;
    bool textured = material && !material->texture.empty();
    GLuint tex = textured ? textures.get(graphics.texture(material->texture)) : textures.white();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    // A texture overrides the caller's mode: a particle system whose material names one is drawn
    // as kTextured, not kPuff.
    program_.set("uMode", textured ? int(kTextured) : mode);
    Vec2 offset = material ? material->textureOffset : Vec2(0), scale = material ? material->textureScale : Vec2(1);
    program_.set("uUvTransform", Vec4(offset, scale));
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // No index buffer is bound here: the one in use comes with the vertex array bound by begin.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    // Emptying both lists makes the next run count its indices from 0 again, while the vectors
    // keep their memory for reuse.
    vertices_.clear();
    indices_.clear();
}

// Lines are drawn in list order, without sorting by distance, and take their colour without the
// scene's light.
void Effects::drawLines(GraphicsSystem& graphics, const EffectView& view, TextureCache& textures) {
    auto& lines = graphics.list<LineRenderer>();
    if (lines.empty()) return;
    begin(view);
    for (const LineRenderer* line : lines) {
        size_t n = line->positions.size();
        if (n < 2) continue;
        std::vector<Vec3> points(n);
        for (size_t i = 0; i < n; ++i) points[i] = line->worldPosition(i);
        // Repeating the first point adds the closing segment, and its length counts towards the
        // total.
        if (line->loop) points.push_back(points.front());
        // The whole length is needed first, because widthAt is asked by fraction of length, not by
        // point number: points at 0, 3 and 4 units ask for 0, 0.75 and 1.
        float total = 0;
        for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
        Color color = line->material ? line->color * line->material->color : line->color;
        float along = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (i > 0) along += glm::distance(points[i - 1], points[i]);
            // An inner point takes its direction from both neighbours, so the ribbon bends
            // smoothly; an end point uses itself in place of the missing one.
            Vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
            Vec3 tangent = next - prev;
            // Coinciding neighbours give no direction, and normalising a zero vector would give
            // NaN corners.
            if (glm::length(tangent) < 1e-5f) tangent = kForward;
            // The ribbon turns about its own line to face the camera.
            Vec3 side = glm::cross(glm::normalize(tangent), view.camera - points[i]);
            // Seen straight along its length, a line has no sideways direction of its own, so the
            // camera's right is used.
            side = glm::length(side) < 1e-5f ? view.right : glm::normalize(side);
            float half = line->widthAt(total > 0 ? along / total : 0) * 0.5f;
            uint32_t base = uint32_t(vertices_.size());
            // The first UV coordinate is distance in world units: a 5 unit line runs from 0 to 5,
            // so a texture is not stretched to the line's length.
            vertices_.push_back({points[i] - side * half, {along, 0}, color});
            vertices_.push_back({points[i] + side * half, {along, 1}, color});
            // Joins the previous point's pair of vertices to this one, so n points make n - 1
            // quads.
            if (i > 0) quadIndices(indices_, base - 2);
        }
        flush(line->material.get(), kFlat, view, textures, graphics);
    }
}

void Effects::drawParticles(GraphicsSystem& graphics, const EffectView& view, TextureCache& textures) {
    auto& systems = graphics.list<ParticleSystem>();
    if (systems.empty()) return;
    // Whole systems back to front, and the particles of each too.
    std::vector<std::pair<float, const ParticleSystem*>> order;
    // A system's place in the order comes from its transform, not from where its particles have
    // drifted.
    for (const ParticleSystem* s : systems)
        if (!s->particles().empty()) order.emplace_back(glm::distance(s->transform().position(), view.camera), s);
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    if (order.empty()) return;
    begin(view);
    // Despite its name this stays in particle order: entry i holds the distance and world position
    // of particle i. The drawing order is in idx.
    std::vector<std::pair<float, Vec3>> sorted;
    for (auto& [_, system] : order) {
        const auto& particles = system->particles();
        sorted.clear();
        for (size_t i = 0; i < particles.size(); ++i) {
            Vec3 p = system->worldPosition(particles[i]);
            sorted.emplace_back(glm::distance(p, view.camera), p);
        }
        std::vector<size_t> idx(particles.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return sorted[a].first > sorted[b].first; });
        // Smoke and dust take the light of the scene; a material's emission makes sparks glow at night.
        Color tint = system->material ? system->material->color : Color{};
        Vec3 glow = system->material
                        ? Vec3(system->material->emission.r, system->material->emission.g, system->material->emission.b)
                        : Vec3(0);
        // Light 0.5 with glow 0.7 is capped at 1, so lighting never raises a particle above its
        // own colour; alpha is left alone below.
        Vec3 lit = glm::min(view.light + glow, Vec3(1));
        tint = {tint.r * lit.x, tint.g * lit.y, tint.b * lit.z, tint.a};
        for (size_t i : idx) {
            const Particle& p = particles[i];
            Vec3 c = sorted[i].second;
            Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
            Color color = p.color * tint;
            uint32_t base = uint32_t(vertices_.size());
            // The second UV coordinate is 0 at the top, which puts the first row of the picture at
            // the top of the quad.
            vertices_.push_back({c - r - u, {0, 1}, color});
            vertices_.push_back({c + r - u, {1, 1}, color});
            vertices_.push_back({c - r + u, {0, 0}, color});
            vertices_.push_back({c + r + u, {1, 0}, color});
            quadIndices(indices_, base);
        }
        flush(system->material.get(), kPuff, view, textures, graphics);
    }
}

}  // namespace eng
