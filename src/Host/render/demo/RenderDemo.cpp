// Renders the demo scene off screen and writes a PNG; with --frames it also times the frame.
//   render_demo [--out file.png] [--width W] [--height H] [--quality 0..2] [--night] [--sky] [--triangles N] [--frames
//   N]
// Runs without a display: SDL_VIDEODRIVER=offscreen, or under Xvfb.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/Gl.h"
#include "Host/render/Renderer.h"

namespace {

// The defaults give a 1280x720 image. With frames at 0 the timing loop in main() is skipped.
struct Args {
    std::string out = "render_demo.png";
    int width = 1280, height = 720, quality = 2, frames = 0;
    demo::DemoOptions scene;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        // Moves i on to the value, so the loop does not read that value as an option of its own.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--out")
            a.out = next();
        else if (k == "--width")
            a.width = std::atoi(next());
        else if (k == "--height")
            a.height = std::atoi(next());
        else if (k == "--quality")
            a.quality = std::atoi(next());
        else if (k == "--frames")
            a.frames = std::atoi(next());
        else if (k == "--triangles")
            a.scene.extraTriangles = std::atoi(next());
        else if (k == "--night")
            a.scene.night = true;
        else if (k == "--sky")
            a.scene.lookAtSun = true;
        else
            std::fprintf(stderr, "render_demo: unknown option %s\n", k.c_str());
    }
    // An unknown option is reported but does not stop the run; the rest still apply.
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_demo: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The window stays hidden and exists to carry the context. Its 64x64 size does not limit the
    // image, whose size goes to drawToImage().
    SDL_Window* window = SDL_CreateWindow("render_demo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "render_demo: no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("GL: %s / %s\n", glGetString(GL_VERSION), glGetString(GL_RENDERER));

    int rc = 0;
    {
        // The inner block destroys the renderer while the GL context still exists; the context is
        // deleted after it ends.
        eng::Settings settings;
        eng::ScriptedApp app;
        eng::World world(settings, app);
        demo::buildScene(world, args.scene);
        // 90 steps of 1/60 s are 1.5 s of world time.
        for (int i = 0; i < 90; ++i) world.step(1.0f / 60);  // let the smoke rise

        // The renderer and buildUi() share this font set, so the panel is measured with the glyphs
        // that get drawn. Declared before the renderer, it is destroyed after it.
        eng::FontSet fonts;
        eng::Renderer renderer(fonts);
        eng::DrawList ui;
        demo::buildUi(ui, fonts, args.width, args.height);

        auto pixels = renderer.drawToImage(world, ui, args.width, args.height, args.quality);
        const eng::RenderStats& s = renderer.stats();
        std::printf("drew %zu triangles in %zu draw calls (%zu static batches, %zu shadow draws)\n", s.triangles,
                    s.drawCalls, s.staticBatches, s.shadowCasters);
        if (!eng::savePng(args.out, args.width, args.height, pixels)) {
            std::fprintf(stderr, "render_demo: cannot write %s\n", args.out.c_str());
            // A failed write sets the exit code but still lets the timing run.
            rc = 1;
        }
        if (args.frames > 0) {
            using Clock = std::chrono::steady_clock;
            double total = 0, worst = 0;
            for (int f = 0; f < args.frames; ++f) {
                // The world moves on before the clock starts, so the figures cover drawing and
                // read-back but not simulation. The image drawn above keeps first-use work, such
                // as placing the panel's glyphs, out of them.
                world.step(1.0f / 60);
                auto t0 = Clock::now();
                renderer.drawToImage(world, ui, args.width, args.height, args.quality);
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                total += ms;
                worst = std::max(worst, ms);
            }
            std::printf(
                "%dx%d quality %d: %.1f ms a frame on average, %.1f ms at worst (%d frames, read-back "
                "included)\n",
                args.width, args.height, args.quality, total / args.frames, worst, args.frames);
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return rc;
}
