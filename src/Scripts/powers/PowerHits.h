// What the player's powers need to know about whatever walks into their trigger volumes: which kind of target it
// is, by tag and layer, and the small acts every power repeats on a hit (swapping the target for an effect object,
// the victim's line). The throw powers and the burning powers sort their contacts the same way.
#pragma once

#include <functional>
#include <vector>

namespace eng {
class Collider;
class Object;
class World;
}  // namespace eng

class SoundManager;

namespace powers {

// Builds one copy of a template object; the copy is placed where it is spawned.
using Template = std::function<eng::Object&(eng::World&)>;

enum class Target {
    None,
    Villain,           // a roadside villain: tag "Enemy" on layer "Enemy"
    StartGangVillain,  // tag "Enemy" on layer "Xtreme"
    Boy,
    Girl,
};

// Read from the collider's own object, never its parents.
Target targetOf(const eng::Collider& other);

// Entry `oneBased` - 1 of a scene list, or nothing when the number falls outside it.
const Template* entry(const std::vector<Template>& list, int oneBased);

// Spawns `effect` where `victim` stands, facing its way, and destroys the victim at the end of the frame.
void replace(const Template& effect, eng::Object& victim);

// A line of the sound manager, skipped while there is none.
void say(void (SoundManager::*line)());

}  // namespace powers
