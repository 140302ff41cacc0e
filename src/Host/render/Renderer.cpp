/*
 * Draws a whole frame: shadow map, opaque meshes, sky, blended lines, meshes and particles, then
 * the UI on top. Both public entry points choose a target framebuffer and run the same drawFrame,
 * which gathers lights and settings into one FrameLighting, culls the scene into a queue and hands
 * its lists to the mesh pass. The GL objects and caches live in Parts and last from frame to
 * frame. Depth, blend and culling state is handed on from step to step, so moving a step means
 * checking the state it starts with.
 */
#include "Host/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Transform.h"
#include "Host/render/Effects.h"
#include "Host/render/MeshPass.h"
#include "Host/render/Occlusion.h"
#include "Host/render/Shaders.h"
#include "Host/render/ShadowMap.h"
#include "Host/render/UiPass.h"

namespace eng {

namespace {

// One row of kQuality for each quality, 0 to 2. The row's detail rules are a starting point:
// drawFrame copies them and fills in what depends on the camera, the haze and the shadow map.
struct QualityLevel {
    int shadowSize;  // 0: no shadows
    float shadowDistance;
    int shadowTaps;
    int pointLights;
    DetailRules detail;  // pixels per metre filled in each frame
    // Share of the camera's far clip and of the haze's distances kept: a nearer haze hides a nearer edge.
    float reach;
};
constexpr QualityLevel kQuality[] = {
    {0, 0, 1, 2, {0, 1.5f, 0, 3, 0.8f}, 0.72f},
    {1024, 55, 1, 4, {0, 1.2f, 14, 2.5f, 0.7f}, 0.9f},
    {1536, 70, 4, 8, {0, 1, 12, 2, 0.7f}, 1},
};
// GL copies of meshes and textures that the world dropped are freed this often.
constexpr uint64_t kSweepFrames = 120;

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

struct Renderer::Parts {
    explicit Parts(const FontSet& f) : fonts(f), ui(f), sky(shaders::kSkyVertex, shaders::kSkyFragment) {
        glGenVertexArrays(1, &emptyVao);
    }
    // Needs the GL context still current. The off-screen names are 0 if no image was ever asked
    // for, and GL ignores deleting 0.
    ~Parts() {
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteFramebuffers(1, &offscreen);
        glDeleteRenderbuffers(2, offscreenBuffers);
    }

    // Held by reference: the font set must outlive the renderer.
    const FontSet& fonts;
    MeshCache meshes;
    TextureCache textures;
    StaticBatches statics;
    MeshLods lods;
    SceneQueue queue;
    MeshPass meshPass;
    ShadowMap shadow;
    Occlusion occlusion;
    Effects effects;
    UiPass ui;
    ShaderProgram sky;
    GLuint emptyVao = 0;
    GLuint offscreen = 0, offscreenBuffers[2] = {0, 0};
    int offscreenWidth = 0, offscreenHeight = 0;
    uint64_t frames = 0;
};

Renderer::Renderer(const FontSet& fonts) : parts_(std::make_unique<Parts>(fonts)) {}

// Defined here, where Parts is complete, because unique_ptr cannot delete an incomplete type.
Renderer::~Renderer() = default;

void Renderer::draw(World& world, const DrawList& ui, int widthPx, int heightPx, int quality) {
    target_ = 0;
    drawFrame(world, ui, widthPx, heightPx, quality);
}

std::vector<uint8_t> Renderer::drawToImage(World& world, const DrawList& ui, int w, int h, int quality) {
    Parts& p = *parts_;
    if (!p.offscreen) {
        glGenFramebuffers(1, &p.offscreen);
        glGenRenderbuffers(2, p.offscreenBuffers);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, p.offscreen);
    // Storage is made again only when the size changes, so repeated images of one size reuse it.
    // The remembered size starts at 0 by 0, which makes the first image allocate.
    if (p.offscreenWidth != w || p.offscreenHeight != h) {
        glBindRenderbuffer(GL_RENDERBUFFER, p.offscreenBuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, p.offscreenBuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.offscreenBuffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, p.offscreenBuffers[1]);
        p.offscreenWidth = w;
        p.offscreenHeight = h;
    }
    target_ = p.offscreen;
    drawFrame(world, ui, w, h, quality);
    // Has to come before framebuffer 0 is bound again, as the read takes whatever framebuffer is
    // bound.
    std::vector<uint8_t> pixels = readPixels(w, h);
    target_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

std::vector<uint8_t> Renderer::readPixels(int w, int h) const {
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL counts rows from the bottom.
    std::vector<uint8_t> out(rows.size());
    // For an image 2 wide and 3 high a row is 8 bytes, and output row 0 is copied from byte 16,
    // the last row GL returned.
    size_t pitch = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.begin() + std::ptrdiff_t(size_t(h - 1 - y) * pitch), pitch,
                    out.begin() + std::ptrdiff_t(size_t(y) * pitch));
    return out;
}

void Renderer::drawFrame(World& world, const DrawList& ui, int width, int height, int quality) {
    Parts& p = *parts_;
    stats_ = {};
    p.fonts.beginFrame();
    if (++p.frames % kSweepFrames == 0) {
        p.meshes.sweep();
        p.lods.sweep();
        p.textures.sweep();
    }
    auto& graphics = world.system<GraphicsSystem>();
    const RenderSettings& settings = graphics.renderSettings;
    const Material* sky = settings.skybox.get();
    Color clear = sky ? sky->horizon : settings.fogColor;

    // Pictures on the screen that changed (a map that turns with the player) go up before the world is drawn: an
    // upload once the world's draws are queued would make the software rasteriser finish those first, and wait.
    for (const DrawItem& item : ui.items)
        if (item.kind == DrawItem::Kind::Image && !item.texture.empty()) p.textures.get(graphics.texture(item.texture));

    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
    // glClear leaves depth alone while depth writes are masked off, so they are turned on first.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* camera = graphics.mainCamera();
    // Without a main camera or with an empty target, the world is skipped and the UI is still
    // drawn over the clear colour.
    if (camera && width > 0 && height > 0) {
        const QualityLevel& level = kQuality[std::clamp(quality, 0, 2)];
        float aspect = float(width) / float(height);
        // Keeps the far plane beyond the near one however short the reduced range gets. A near
        // clip of 0.3 and a far clip of 0.5 at quality 0 would give 0.36, so 0.6 is used.
        const float farClip = std::max(camera->farClip * level.reach, camera->nearClip * 2);
        Mat4 viewProj =
            glm::perspective(glm::radians(camera->fieldOfView), aspect, camera->nearClip, farClip) * camera->view();
        Vec3 eye = camera->transform().position();

        FrameLighting f;
        f.viewProj = viewProj;
        f.camera = eye;
        f.fogColor = settings.fogColor;
        f.fogStart = settings.fogStart * level.reach;
        f.fogEnd = settings.fogEnd * level.reach;
        if (sky) f.ambient = rgb(sky->ambient);
        Light* sun = graphics.sun();
        if (sun) {
            f.toSun = -glm::normalize(sun->transform().forward());
            f.sunColor = rgb(sun->color) * sun->intensity;
        }

        for (Light* l : graphics.lights())
            if (l->kind == LightKind::Point && l->intensity > 0 && l->range > 0)
                f.points.push_back({Vec4(l->transform().position(), l->range), rgb(l->color) * l->intensity});
        // The nearest first, reckoned from the edge of each light's reach.
        auto reach = [&](const PointLightData& d) {
            // Negative when the eye is inside the light's range. A light 30 m away with a range of
            // 25 scores 5 and goes before one 10 m away with a range of 2, which scores 8.
            return glm::distance(Vec3(d.positionRange), eye) - d.positionRange.w;
        };
        std::sort(f.points.begin(), f.points.end(), [&](auto& a, auto& b) { return reach(a) < reach(b); });
        if (f.points.size() > size_t(level.pointLights)) f.points.resize(size_t(level.pointLights));

        // Later steps rely on this flag: when it is set, the sun exists and the shadow map has a
        // size above zero.
        f.shadows = level.shadowSize > 0 && sun && sun->shadows && sun->intensity > 0;
        f.shadowTaps = level.shadowTaps;
        Frustum view(viewProj);
        std::unique_ptr<Frustum> shadowView;
        if (f.shadows) {
            p.shadow.resize(level.shadowSize);
            Mat4 cameraWorld = glm::translate(Mat4(1), eye) * glm::mat4_cast(camera->transform().rotation());
            p.shadow.fit(cameraWorld, camera->fieldOfView, aspect, camera->nearClip,
                         std::min(level.shadowDistance, farClip), f.toSun);
            shadowView = std::make_unique<Frustum>(p.shadow.viewProj());
        }

        p.statics.update(graphics);
        DetailRules rules = level.detail;
        // Pixels that one metre covers at a distance of one metre. A picture 1080 high with a 60
        // degree field of view gives about 935, so at 100 m a metre covers about 9 pixels.
        rules.pixelsPerMetre = float(height) / (2 * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
        if (f.shadows) rules.shadowTexel = p.shadow.texelWorld();
        rules.hazeStart = f.fogStart;
        rules.hazeEnd = f.fogEnd;
        // Built before the queue, which is given it to leave out what is hidden. It uses the same
        // matrix as the view frustum, so both judge the same picture.
        p.occlusion.build(viewProj, eye, graphics.occluders, farClip, camera->nearClip);
        p.queue.build(graphics, p.statics, p.meshes, p.lods, view, eye, shadowView.get(), rules, &p.occlusion);
        p.meshPass.resetCounters();
        p.meshPass.upload(p.queue);

        // The previous frame ended with the UI, which turns depth testing off, so the state for
        // solid meshes is set up afresh.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glFrontFace(GL_CW);  // a front face is clockwise on screen
        glCullFace(GL_BACK);
        if (f.shadows) {
            p.shadow.begin();
            // Both sides cast, and a slope-scaled offset keeps lit faces from shadowing themselves.
            glDisable(GL_CULL_FACE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(2.0f, 4.0f);
            p.meshPass.drawDepth(p.queue.casters, p.shadow.viewProj());
            glDisable(GL_POLYGON_OFFSET_FILL);
            p.shadow.end();
            glFlush();  // the shadow map fills while the world is queued
            // The world must land in the frame's own target at full size, whatever the shadow pass
            // had bound.
            glBindFramebuffer(GL_FRAMEBUFFER, target_);
            glViewport(0, 0, width, height);
            f.shadowTexture = p.shadow.texture();
            f.shadowMatrix = p.shadow.sampleMatrix();
            f.shadowParams = Vec3(1.0f / float(p.shadow.size()), p.shadow.texelWorld() * 1.5f, 0.85f);
        }

        glEnable(GL_CULL_FACE);
        p.meshPass.draw(p.queue.opaque, f, graphics, p.textures);

        // The depth buffer was cleared to 1, the depth of the far plane, so GL_LESS would reject
        // the sky even where nothing was drawn.
        if (sky) {
            // After the opaque world, at the far plane: only pixels nothing covered pay for the sky.
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);  // the triangle winds the other way from the world's front faces
            p.sky.use();
            p.sky.set("uInvViewProj", glm::inverse(viewProj));
            p.sky.set("uCamera", eye);
            p.sky.set("uTop", rgb(sky->color));
            p.sky.set("uHorizon", rgb(sky->horizon));
            p.sky.set("uGround", rgb(sky->ground));
            p.sky.set("uFogColor", rgb(settings.fogColor));
            p.sky.set("uSunDir", f.toSun);
            p.sky.set("uSunColor", sun ? rgb(sky->sunColor) * sky->sunIntensity : Vec3(0));
            p.sky.set("uStars", sky->stars ? 1.0f : 0.0f);
            // The draw reads no vertex buffers, but a vertex array is bound for it all the same,
            // an empty one, so no mesh's attributes come into play.
            glBindVertexArray(p.emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            ++stats_.drawCalls;
        }

        glDepthFunc(GL_LESS);
        // Blended things are still tested against the solid world but write no depth, so they
        // cannot cut holes in one another. Those drawn later blend over the earlier: lines, then
        // meshes, then particles.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that an opaque target stays opaque: 0.5 drawn over 1
        // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The last value is one flat light for all effects: ambient plus the sun scaled by its
        // height. A sun 30 degrees up adds half its colour, one below the horizon nothing.
        EffectView ev{viewProj,
                      eye,
                      camera->transform().right(),
                      camera->transform().up(),
                      settings.fogColor,
                      f.fogStart,
                      f.fogEnd,
                      f.ambient + f.sunColor * std::max(f.toSun.y, 0.0f)};
        glDisable(GL_CULL_FACE);
        p.effects.drawLines(graphics, ev, p.textures);
        glEnable(GL_CULL_FACE);
        p.meshPass.draw(p.queue.transparent, f, graphics, p.textures);
        // The mesh pass leaves culling on when it returns.
        glDisable(GL_CULL_FACE);
        p.effects.drawParticles(graphics, ev, p.textures);
        glDepthMask(GL_TRUE);

        // Added to the sky's call counted above. The mesh pass was reset before the shadow pass,
        // so its count covers casters, opaque and transparent draws.
        stats_.drawCalls += p.meshPass.drawCalls();
        stats_.triangles = p.queue.triangles;
        stats_.shadowCasters = p.queue.casters.size();
        stats_.shadowTriangles = p.queue.shadowTriangles;
        stats_.staticBatches = p.statics.batches().size();
    }

    // The world goes to the rasteriser's threads now, to be filled while this thread lays out the screen.
    glFlush();
    // The UI goes over everything in the order it is drawn, so depth plays no part.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    p.ui.draw(ui, &graphics, p.textures, width, height);
    stats_.drawCalls += p.ui.lastDrawCalls();
    glDisable(GL_BLEND);
    glCheck("frame");
}

}  // namespace eng
