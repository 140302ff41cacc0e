// Day 5: the interview at the bar at night. The set, its people and zones, the screens of the interview and the
// opening cut scene, each in days/bar/, with the controller's fields of the day set from them.
#include "Content/gameplay/days/bar/BarDay.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/bar/BarLines.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

using namespace eng;

void buildBarDay(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    const bar::BarPlaces places = bar::barPlaces(*rig.city);
    const bar::BarSet set = bar::buildBarSet(rig, places);
    bar::buildBarScreens(rig, set);

    // The day's voices come from one source, heard alike wherever the camera is.
    Object& talk = w.create("Day5Talks", set.dayData.get());
    gm.Day5Talks = &talk.add<AudioSource>();
    const AudioLibrary& clips = w.system<AudioSystem>().library;
    gm.Day5Motive = clips.get(bar::kMotiveClip);
    gm.PlayerAsk = clips.get(bar::kQuestionClip);
    gm.S1reply = clips.get(bar::kAnswerClips[0]);
    gm.s2reply = clips.get(bar::kAnswerClips[1]);
    gm.s3reply = clips.get(bar::kAnswerClips[2]);
    gm.s4reply = clips.get(bar::kAnswerClips[3]);

    rig.dayData[4] = set.dayData;
    rig.dayCutScenes[4] = &bar::buildBarCut(rig, places, set);
}

}  // namespace game::gameplay
