// Screenshots for the playtest: an off-screen GL ES context (SDL's offscreen driver needs no display) made on the
// first shot, and the game's own renderer drawing into an image of the script's size.
#include <SDL.h>

#include "Engine/graphics/DrawList.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/UISystem.h"
#include "Host/Window.h"
#include "Host/render/Renderer.h"
#include "Host/text/FontSet.h"
#include "Shooter.h"

namespace playtest {

namespace {

class GlShooter : public Shooter {
public:
    const eng::TextMetrics* metrics() const override { return &fonts_; }

    std::string shoot(const std::vector<eng::World*>& screens, const std::string& file, int width,
                      int height) override {
        try {
            if (!window_) {
                window_ = std::make_unique<eng::Window>("playtest", width, height);
                renderer_ = std::make_unique<eng::Renderer>(fonts_);
            }
        } catch (const std::exception& e) {
            return std::string("no screenshots: ") + e.what();
        }
        // The overlays have no 3D view of their own: their screens draw over the game's.
        eng::DrawList ui;
        for (eng::World* w : screens) w->system<eng::UISystem>().buildDrawList(ui);
        eng::World& world = *screens.front();
        auto rgba = renderer_->drawToImage(world, ui, width, height, world.app().qualityLevel());
        if (!eng::savePng(file, width, height, rgba)) return "cannot write " + file;
        return {};
    }

private:
    eng::FontSet fonts_;
    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Shooter> makeShooter() { return std::make_unique<GlShooter>(); }

}  // namespace playtest
