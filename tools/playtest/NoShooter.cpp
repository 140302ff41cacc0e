// Without the renderer nothing is drawn: the UI still lays its text out with the game's own fonts, as the game would,
// and each `shot` says in a line that it saved no picture, so the play goes on.
#include "Engine/core/Log.h"
#include "Host/text/FontSet.h"
#include "Shooter.h"

namespace playtest {

namespace {

class NoShooter : public Shooter {
public:
    const eng::TextMetrics* metrics() const override { return &fonts_; }

    std::string shoot(const std::vector<eng::World*>&, const std::string& file, int, int) override {
        eng::log::warn("shot {}: this build has no renderer, so no picture is saved", file);
        return {};
    }

private:
    eng::FontSet fonts_;
};

}  // namespace

std::unique_ptr<Shooter> makeShooter() { return std::make_unique<NoShooter>(); }

}  // namespace playtest
