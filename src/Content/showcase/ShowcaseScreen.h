// The showcase's screen: the title and the way back to the menu, a bar of eight power cards (each with its lock),
// the play button, the video offer, the overlay shown while a video is fetched, and the loading screen into the game.
// The builder lays them out and binds the controller's operations; the lock icons and buttons go into its lists.
#pragma once

#include "Engine/scene/Object.h"

class DemoSkills_Controller;

namespace game::showcase {

// Builds the screen under a new canvas and fills the controller's screen fields.
void buildScreen(eng::World& w, DemoSkills_Controller& c);

}  // namespace game::showcase
