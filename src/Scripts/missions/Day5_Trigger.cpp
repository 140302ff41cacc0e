/*
 * Three trigger components react to tags: two answer to the player alone, while the third looks up
 * the tag of whatever enters and shows the matching microphone.
 */
#include "Scripts/missions/Day5_Trigger.h"

#include <array>
#include <string_view>

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"

namespace {

// The suspects by the tag they carry, suspect number - 1.
constexpr std::array<std::string_view, 4> kSuspectTags{"BlackGuy", "Bartender", "DanceGirl", "GirlMurder"};

bool isPlayer(const eng::Collider& c) { return c.object().compareTag("Player"); }

}  // namespace

void Day5_Trigger::onTriggerEnter(eng::Collider& other) {
    if (!isPlayer(other)) return;
    Door->play("DoorOpen");
    GM->Day5_Music();
    object().setActive(false);
}

void Day5Trig_Area::onTriggerEnter(eng::Collider& other) {
    if (isPlayer(other)) Required->setEnabled(true);
}

void Day5Trig_Area::onTriggerExit(eng::Collider& other) {
    if (isPlayer(other)) Required->setEnabled(false);
}

void Day5_suspectScript::onTriggerEnter(eng::Collider& other) {
    // Index 2, "DanceGirl", becomes suspect 3, and StopAllmic turns that back into RequiredMic[2].
    // A collider with none of these tags leaves the microphones as they were.
    for (size_t i = 0; i < kSuspectTags.size(); ++i)
        if (other.object().compareTag(kSuspectTags[i])) return StopAllmic(int(i) + 1);
}

void Day5_suspectScript::StopAllmic(int suspect) {
    for (auto& mic : RequiredMic) mic->setActive(false);
    // `suspect` must be at least 1 and have an entry in the list: 0 would wrap to a huge index.
    RequiredMic[size_t(suspect - 1)]->setActive(true);
}
