// The intro's shots, in the order they play, each building its set, its camera flight, its captions and its lines
// onto the stage. The times are the cut scene's; together the shots fill kIntroSeconds without a gap.
#pragma once

#include "Content/gameplay/intro/IntroStage.h"

namespace game::gameplay::intro {

// The start and end of every shot, so that the cuts are in one place.
inline constexpr float kCuts[] = {0, 7, 14, 20, 28, 34, 42, 49, 56, 61, 67};

// Over the rooftops at night, then down on the avenue as a cruiser speeds by.
void skyline(Stage& s, float start, float end);
void avenue(Stage& s, float start, float end);
// The station, the sheriff's briefing in two shots, the garage and its nine vehicles.
void station(Stage& s, float start, float end);
void briefing(Stage& s, float start, float end);
void answer(Stage& s, float start, float end);
void garage(Stage& s, float start, float end);
// The checkpost with a car held for papers, a gangster robbing a walker, a monster and a magician.
void checkpost(Stage& s, float start, float end);
void robbery(Stage& s, float start, float end);
void villains(Stage& s, float start, float end);
// The officer by his cruiser, lights on, and the camera rising over the city.
void patrol(Stage& s, float start, float end);

}  // namespace game::gameplay::intro
