// Saves what the player would see. Only a build with the renderer draws; elsewhere `shot` says in a line that it saved
// nothing, and the fonts still measure the text.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
class TextMetrics;
}  // namespace eng

namespace playtest {

class Shooter {
public:
    virtual ~Shooter() = default;
    // Draws one frame of the screens (the first with its 3D view, the rest as overlays) at that size and writes a
    // PNG. Returns an empty string or the fault.
    virtual std::string shoot(const std::vector<eng::World*>& screens, const std::string& file, int width,
                              int height) = 0;
    // The metrics of the fonts the renderer draws with, for the UI's layout.
    virtual const eng::TextMetrics* metrics() const = 0;
};

// The renderer's where the build has it, else one that measures text and draws nothing.
std::unique_ptr<Shooter> makeShooter();

}  // namespace playtest
