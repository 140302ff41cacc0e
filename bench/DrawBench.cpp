// The cost of a whole drawn frame of the game: the "GamePlay" scene with its traffic and walkers and its controls on
// screen, seen from the chase camera of the player's car driving down the main avenue, drawn at 1280x720 on whatever GL
// ES 3 the machine has (off screen, no window shown). The counters say what the frame drew, how long the GL calls took
// before the wait for the finished picture (submit_ms: the software rasteriser shades vertices and bins triangles
// there, on this thread) and how much memory the process has needed at most.
//
// BE_DRAW_SHOTS=<folder> also writes the last timed frame of each quality level there as q<level>.png.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"
#include "GameRig.h"
#include "Host/render/Gl.h"
#include "Host/render/Renderer.h"

using namespace eng;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// One hidden window's GL ES 3 context for the whole run; without a display SDL draws off screen.
struct GlContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    GlContext() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("DrawBench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    ~GlContext() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

GlContext& gl() {
    static GlContext context;
    return context;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

static void DrawFrame(benchmark::State& state) {
    if (!gl().context) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    const int quality = int(state.range(0));
    bench::GameRig rig;
    World& world = rig.world();
    FontSet fonts;
    Renderer renderer(fonts);
    auto& screen = world.system<UISystem>();
    screen.setScreen({kWidth, kHeight});
    screen.setMetrics(&fonts);
    DrawList ui;
    // The first frames build programs and upload every mesh; a running game has paid for those long before.
    for (int i = 0; i < 3; ++i) {
        ui.clear();
        screen.buildDrawList(ui);
        renderer.draw(world, ui, kWidth, kHeight, quality);
    }
    glFinish();

    double drawCalls = 0, triangles = 0, submit = 0, shadowTriangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.frame();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        ui.clear();
        screen.buildDrawList(ui);
        renderer.draw(world, ui, kWidth, kHeight, quality);
        auto t1 = std::chrono::steady_clock::now();
        glFinish();
        submit += std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawCalls += double(renderer.stats().drawCalls);
        triangles += double(renderer.stats().triangles);
        shadowTriangles += double(renderer.stats().shadowTriangles);
    }
    double frames = double(state.iterations());
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["shadow_draws"] = double(renderer.stats().shadowCasters);
    state.counters["shadow_triangles"] = shadowTriangles / frames;
    state.counters["submit_ms"] = submit / frames;
    state.counters["peak_rss_mb"] = peakRssMb();

    if (const char* folder = std::getenv("BE_DRAW_SHOTS")) {
        std::string path = std::string(folder) + "/q" + std::to_string(quality) + ".png";
        if (!savePng(path, kWidth, kHeight, renderer.readPixels(kWidth, kHeight)))
            std::fprintf(stderr, "DrawFrame: cannot write %s\n", path.c_str());
    }
}
// A fixed count of frames: two seconds of driving, the same stretch of street at every level.
BENCHMARK(DrawFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);
