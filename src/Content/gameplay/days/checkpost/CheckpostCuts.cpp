// The checkpost's cut scenes: car 1 pulling up and being led away, the talk with each passenger, and the dog's round
// of the stopped car. Each is a cut object that the game switches on and that plays from its start.
#include <string>
#include <vector>

#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
using intro::aim;
using intro::cutCamera;
using intro::Stage;
using intro::yawTowards;

namespace {

// A cut object with its own camera and the stage to build it on.
struct Cut {
    // Root, timeline and camera are references to things the world owns, so a Cut can be returned
    // by value and is just a handle used while building. Whatever must last until playback takes a
    // Ref of its own.
    Object& root;
    Timeline& timeline;
    Camera& camera;
    Stage stage;
};

// Makes the shared frame of a cut: an object under `parent` with a timeline of `length` seconds, a
// camera and captions. The caller fills in shots, moves and lines afterwards, and their times have
// to fit inside `length`.
Cut cutObject(Rig& rig, Object& parent, const std::string& name, float length) {
    World& w = rig.w;
    Object& root = w.create(name, &parent);
    auto& timeline = root.add<Timeline>();
    timeline.duration = length;
    Camera& camera = cutCamera(w, root);
    showCaptions(rig, timeline);
    // Switched off before anything is staged on it, so the cut waits for the game to turn it on
    // instead of starting with the world.
    root.setActive(false);
    return {root, timeline, camera, Stage{w, *rig.city, root, timeline, camera}};
}

// A walk through `points` at an even pace, facing the way it goes, from `start` to `end`.
std::vector<TransformKey> walk(const std::vector<Vec3>& points, float start, float end) {
    // The whole route's length, which the loop below divides by. The points must therefore not all
    // coincide; fewer than two points give no keys.
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    std::vector<TransformKey> keys;
    float t = start;
    for (size_t i = 1; i < points.size(); ++i) {
        // Time is shared out by distance, which keeps the pace even: a 10 m leg of a 40 m route
        // walked from 0.5 to 31 takes 30.5 * 10 / 40 = 7.625 s.
        const float leg = (end - start) * glm::distance(points[i - 1], points[i]) / total;
        auto part = Stage::straight(points[i - 1], points[i], yawTowards(points[i - 1], points[i]), t, t + leg);
        // A leg ends at the point and moment where the next one starts, so the first key is kept
        // for the first leg and skipped for later ones. Otherwise two keys would share one time at
        // each corner.
        keys.insert(keys.end(), part.begin() + (keys.empty() ? 0 : 1), part.end());
        t += leg;
    }
    return keys;
}

// What each passenger answers, and the voice of each line.
struct Talk {
    // Together these pick the row: `car` chooses the holder the talk hangs under and `day` the
    // slot within it. They also look up the speaker's name through traveller().
    int day, car;
    const char* clips[3];  // answers to where, to what, and a last word
    const char* words[3];
};
// Cars 1 to 3 have a row for day 1 and one for day 4, while car 4 has a row for day 4 alone. The
// builder files any day other than 1 under day 4, so a further day needs a change there too.
constexpr Talk kTalks[] = {
    {1,
     1,
     {"Talk11a", "Talk11b", "Talk11c"},
     {"To my sister's, up north.", "Just my suitcase, officer.", "Is there a problem?"}},
    {1,
     2,
     {"Talk12a", "Talk12b", "Talk12c"},
     {"Home. I have been shopping in the city.", "Groceries, mostly. Fruit and bread.", "Have a nice day!"}},
    {1,
     3,
     {"Talk13a", "Talk13b", "Talk13c"},
     {"Hunting, up in the hills.", "Nothing much. Some old tools.", "Can we hurry this up?"}},
    {4,
     1,
     {"Talk41a", "Talk41b", "Talk41c"},
     {"A friend's party.", "Nothing! Just a bag.", "Come on, I am late already."}},
    {4,
     2,
     {"Talk42a", "Talk42b", "Talk42c"},
     {"A business trip.", "Tools for work. Do not touch them.", "How long will this take?"}},
    {4,
     3,
     {"Talk43a", "Talk43b", "Talk43c"},
     {"To see my mother.", "A suitcase and some shopping.", "Take your time, officer."}},
    {4,
     4,
     {"Talk44a", "Talk44b", "Talk44c"},
     {"Back home after a holiday.", "Just tools and a suitcase.", "That is my passport, yes."}},
};
// The officer's side, the same for each passenger. Entry i is answered by entry i of a Talk's
// words, and its voice is entry i of kAskClips.
constexpr const char* kAsk[3] = {"Good day. Where are you heading?", "What are you carrying in the car?",
                                 "Thank you. Wait here, please."};
constexpr const char* kAskClips[3] = {"CheckpostAsk1", "CheckpostAsk2", "CheckpostAsk3"};

// The talk at the window: the player's shoulder, the passenger's face, the car, and the face again.
void talk(Cut& c, const Talk& t, const Spots& at) {
    // Shots take their start and end in the cut's time, but the camera keys inside count from the
    // start of the shot: the one from 12 to 17 has keys at 0 and 5. The four shots join without a
    // gap and fill the 22 seconds the caller sets.
    Stage& s = c.stage;
    const Vec3 face = at.stop + Vec3(0.4f, 1.32f, 0.3f);
    s.shot(0, 6, {{0, at.officer + Vec3(1.3f, 1.9f, -1.5f), face}, {6, at.officer + Vec3(0.9f, 1.8f, -1.0f), face}});
    s.shot(6, 12, {{0, face + Vec3(1.5f, 0.1f, 0.5f), face}, {6, face + Vec3(1.2f, 0.05f, 0.2f), face}});
    s.shot(12, 17,
           {{0, at.stop + Vec3(4.5f, 2.4f, 4.5f), at.stop + Vec3(0, 0.8f, 0)},
            {5, at.stop + Vec3(4.8f, 2.0f, 2.5f), at.stop + Vec3(0, 0.8f, -0.5f)}});
    s.shot(17, 22, {{0, face + Vec3(1.6f, 0.2f, -0.6f), face}, {5, face + Vec3(1.1f, 0.1f, -0.3f), face}});
    // Questions stay up 3 s, the first two answers 3.2 s and the last 4.2 s, so no captions
    // overlap: 0.4 to 3.4, 3.6 to 6.8, 7 to 10, 10 to 13.2, 14.5 to 17.5, 17.6 to 21.8. Moving one
    // time means checking its neighbours and the 22 s end.
    const float asks[3] = {0.4f, 7.0f, 14.5f}, answers[3] = {3.6f, 10.0f, 17.6f};
    for (int i = 0; i < 3; ++i) {
        s.say(kAskClips[i], asks[i]);
        c.timeline.caption(std::string("You: ") + kAsk[i], asks[i], asks[i] + 3.0f);
        s.say(t.clips[i], answers[i]);
        c.timeline.caption(std::string(traveller(t.day, t.car).who) + ": " + t.words[i], answers[i],
                           answers[i] + (i == 2 ? 4.2f : 3.2f));
    }
}

}  // namespace

// Builds the cuts under `root`, switched off, and stores them in the GameManager fields through
// which the game reaches them. Positions are offsets from the stopping spot, with +z the way the
// cars drive, so the scenes follow the post if it moves.
void buildCheckpostCuts(Rig& rig, Object& root, const CarLooks& looks) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    const Spots at = spotsOf(*rig.city);

    // Car 1 pulls up: down the avenue from ahead of the barrier, then beside it as it halts.
    {
        Cut c = cutObject(rig, root, "Car1Cut", 8);
        // This car belongs to the cut's own root, so it shows and hides with the cut and moving it
        // leaves the cars of the real line alone.
        Object& car = lineCar(w, c.root, 1, looks.cars[0], rig.city->materials, nullptr);
        dressedPassenger(w, car, 1, looks);
        const Vec3 from = at.stop + Vec3(0, 0, -52);
        car.transform().setPosition(from);
        std::vector<TransformKey> keys;
        for (int k = 0; k <= 28; ++k) {
            // Braking curve: 1 - (1 - u)² covers most of the way early and reaches the stop with
            // no speed left. Halfway, at 3.6 s, the car has done 0.75 * 52 = 39 m and has 13 m to
            // go.
            const float u = float(k) / 28;
            keys.push_back({u * 7.2f, from + Vec3(0, 0, 52 * (1 - (1 - u) * (1 - u))), Quat(1, 0, 0, 0)});
        }
        c.timeline.move(car, std::move(keys));
        // Same time span and distance as the keys above; change them together or the rolling no
        // longer fits the car's movement.
        c.stage.roll(car, 0, 7.2f, 52);
        c.stage.shot(0, 4,
                     {{0, at.stop + Vec3(-3, 2.4f, 14), at.stop + Vec3(0, 1, -40)},
                      {4, at.stop + Vec3(-2.2f, 2.0f, 12), at.stop + Vec3(0, 1, -18)}});
        c.stage.shot(4, 8,
                     {{0, at.stop + Vec3(-4.5f, 1.9f, 6.5f), at.stop + Vec3(0, 0.9f, -9)},
                      {4, at.stop + Vec3(-4.0f, 1.7f, 5.0f), at.stop + Vec3(0, 0.9f, -1)}});
        c.timeline.caption("Here comes the first car. Stop it and check it.", 0.5f, 7.5f);
        gm.Car1Cut = &c.root;
    }

    // Car 1 is led away by a cruiser, through the raised barrier and out of the city; a last look down the empty
    // lane while the next car is waved on.
    {
        Cut c = cutObject(rig, root, "Car1CutGo", 11);
        Object& car = lineCar(w, c.root, 1, looks.cars[0], rig.city->materials, nullptr);
        dressedPassenger(w, car, 1, looks);
        Object* cruiser = vehicles::policeModel(w, 1, at.stop + Vec3(0, 0, 9), 0, &c.root);
        // Drives one vehicle off from 0.8 s to 7.8 s with u², the reverse of the braking curve:
        // slow at first, 20 m of the 80 at half time. It captures the cut by reference, which is
        // fine because it is used only while building.
        auto away = [&](Object& o, Vec3 from, float metres) {
            std::vector<TransformKey> keys;
            for (int k = 0; k <= 32; ++k) {
                const float u = float(k) / 32;
                keys.push_back({0.8f + u * 7, from + Vec3(0, 0, metres * u * u), Quat(1, 0, 0, 0)});
            }
            // Within 0.2 s of the last driving key the vehicle drops 30 m below the road. The cut
            // runs on to 11 s with the camera still on the lane, and this takes the vehicle out of
            // the picture.
            keys.push_back({8.0f, from + Vec3(0, -30, metres), Quat(1, 0, 0, 0)});
            c.timeline.move(o, std::move(keys));
            c.stage.roll(o, 0.8f, 7.8f, metres);
        };
        away(car, at.stop, 80);
        // The cruiser is optional: without a model the car leaves alone. With one, both get the
        // same times and distance, so the 9 m between them holds all the way.
        if (cruiser) {
            away(*cruiser, at.stop + Vec3(0, 0, 9), 80);
            c.stage.blink(*cruiser, 0, 8);
        }
        c.stage.shot(0, 4.5f,
                     {{0, at.stop + Vec3(-5.5f, 2.2f, -4), at.stop + Vec3(0, 1, 3)},
                      {4.5f, at.stop + Vec3(-6, 2.6f, 0), at.stop + Vec3(0, 1, 16)}});
        // Starts by looking ahead, after the vehicles, and swings round to face back down the
        // lane, where the next car would come from.
        c.stage.shot(4.5f, 11,
                     {{0, at.stop + Vec3(-6, 9, -12), at.stop + Vec3(0, 0, 30)},
                      {6.5f, at.stop + Vec3(-4, 6, -16), at.stop + Vec3(0, 0, -25)}});
        c.timeline.caption("An escort takes the car away.", 0.6f, 5.5f);
        c.timeline.caption("The next car is waved on.", 6.0f, 10.6f);
        gm.Car1CutGo = &c.root;
    }

    // The talks, dressed for the day where the car comes on both days.
    Ref<Object> GameManager::*talks[] = {&GameManager::CivilCut1, &GameManager::CivilCut2, &GameManager::CivilCut3,
                                         &GameManager::CivilCut4};
    // One holder per car is what the game switches on; the talk for each day is a child cut
    // beneath it. byDay[0] is day 1 and byDay[1] day 4.
    for (int car = 1; car <= 4; ++car) {
        Object& holder = w.create(car == 2 ? "CivilCut2" : "CivilCut" + std::to_string(car), &root);
        Ref<Object> byDay[2];
        for (const Talk& t : kTalks) {
            if (t.car != car) continue;
            Cut c = cutObject(rig, holder, "Talk" + std::to_string(t.day) + std::to_string(t.car), 22);
            talk(c, t, at);
            byDay[t.day == 1 ? 0 : 1] = &c.root;
        }
        // Cars 1 to 3 have both talks, so LookSwitch gets the two cuts along with the passenger's
        // material and its day 4 counterpart. Car 4 has no day 1 talk and byDay[0] stays empty.
        if (car <= 3) {
            auto& dress = holder.add<LookSwitch>();
            dress.material = looks.people[size_t(car - 1)];
            dress.second = looks.peopleDay4[size_t(car - 1)];
            dress.day1 = byDay[0];
            dress.day4 = byDay[1];
        } else {
            // With a single talk there is nothing to choose, so it is left on and plays as soon as
            // its holder is switched on.
            byDay[1]->setActive(true);
        }
        holder.setActive(false);
        gm.*talks[car - 1] = &holder;
    }

    // The dog's round: along the doors, round the trunk, and what it does there depends on the car.
    {
        // The walks end at 31 and 31.5 s; the remaining seconds are for watching what the dog does
        // at the trunk.
        Cut c = cutObject(rig, root, "DogCut", 37);
        Object& handler = c.stage.place(people::officer(w), c.root, at.booth, -120);
        Object& dog = c.stage.place(people::policeDog(w), c.root, at.booth + Vec3(0.9f, 0, -0.9f), -100);
        const Vec3 s = at.stop;
        // From the booth past the front, down the -x side, behind the trunk and up the +x side,
        // then back to the trunk. The first point equals the spot where the dog was placed, so it
        // does not jump when the walk begins.
        const std::vector<Vec3> round = {at.booth + Vec3(0.9f, 0, -0.9f), s + Vec3(1.7f, 0, 3.2f),
                                         s + Vec3(-1.6f, 0, 3.0f),        s + Vec3(-1.6f, 0, -1.0f),
                                         s + Vec3(-1.4f, 0, -2.9f),       s + Vec3(0, 0, -3.0f),
                                         s + Vec3(1.6f, 0, -2.6f),        s + Vec3(1.5f, 0, 0.6f),
                                         s + Vec3(1.3f, 0, -1.8f),        s + Vec3(0.3f, 0, -3.0f)};
        c.timeline.move(dog, walk(round, 0.5f, 31));
        std::vector<Vec3> follow;
        // The handler takes the dog's route pushed 1.1 m outwards from the car's centre, so he
        // walks outside the dog: (0, 0, -3) from the stop becomes (0, 0, -4.1). No route point may
        // lie on the stop itself, as a zero vector has no direction.
        for (const Vec3& p : round) follow.push_back(p + glm::normalize(Vec3(p.x - s.x, 0, p.z - s.z)) * 1.1f);
        // The handler starts from where he stands, not from a shifted copy of the dog's first
        // point.
        follow.front() = at.booth;
        c.timeline.move(handler, walk(follow, 0.8f, 31.5f));
        // These change the animation alone. The path has no pauses, so the dog keeps moving while
        // it sniffs, and the last Walk lasts until the signal at 31.
        for (auto [time, state] : {std::pair{0.5f, "Walk"},
                                   {8.0f, "Sniff"},
                                   {9.5f, "Walk"},
                                   {14.5f, "Sniff"},
                                   {16.0f, "Walk"},
                                   {19.0f, "Sniff"},
                                   {21.0f, "Walk"},
                                   {26.5f, "Sniff"},
                                   {28.0f, "Walk"}})
            c.stage.act(dog, state, time);
        c.stage.act(handler, "Walk", 0.8f);
        c.stage.act(handler, "Idle", 31.5f);
        // At the trunk the dog tells what it smells: a bark for drugs, sitting still for explosives.
        Ref<Animator> nose = dog.getInChildren<Animator>(true);
        Object& barkAt = w.create("DogBark", &c.root);
        auto& bark = barkAt.add<AudioSource>();
        bark.clip = w.system<AudioSystem>().library.get("CheckpostBark");
        // Runs during playback, long after this function has returned, so it holds Refs by value
        // and no reference to the locals. Day and car are read at that moment, which lets one cut
        // serve each car.
        c.timeline.signal(31, "dog tells", [nose, gmRef = rig.GM, voice = Ref<AudioSource>(&bark)] {
            const bool day4 = gmRef->CurrentDay == 4;
            const int car = gmRef->CurrentCar;
            // On day 4 car 1 gets the bark and car 2 the sit. Any other car, and all of day 1,
            // ends in Idle, so the dog stops walking in each case.
            if (day4 && car == 1) {
                nose->crossFade("Bark", 0.2f);
                voice->play();
            } else if (day4 && car == 2) {
                nose->crossFade("Sit", 0.3f);
            } else {
                nose->crossFade("Idle", 0.3f);
            }
        });
        c.stage.shot(0, 8,
                     {{0, s + Vec3(5.5f, 2.6f, 7.5f), s + Vec3(0.5f, 0.5f, 2)},
                      {8, s + Vec3(3.5f, 2.2f, 7.0f), s + Vec3(-1, 0.5f, 2)}});
        c.stage.shot(8, 16,
                     {{0, s + Vec3(-4.5f, 1.6f, 4.5f), s + Vec3(-1.6f, 0.4f, 1)},
                      {8, s + Vec3(-4.8f, 1.5f, -2.5f), s + Vec3(-1.5f, 0.4f, -2.5f)}});
        c.stage.shot(16, 24,
                     {{0, s + Vec3(-2.5f, 2.4f, -7.5f), s + Vec3(0, 0.5f, -3)},
                      {8, s + Vec3(2.5f, 2.2f, -7.5f), s + Vec3(0.8f, 0.5f, -2.6f)}});
        c.stage.shot(24, 30,
                     {{0, s + Vec3(5.0f, 1.8f, -3.0f), s + Vec3(1.5f, 0.4f, -0.5f)},
                      {6, s + Vec3(5.2f, 1.9f, 1.5f), s + Vec3(1.4f, 0.4f, -1.0f)}});
        // Begins a second before the signal at 31, so the camera is already on the trunk when the
        // dog reacts.
        c.stage.shot(30, 37,
                     {{0, s + Vec3(2.2f, 1.3f, -5.5f), s + Vec3(0.3f, 0.4f, -3.0f)},
                      {7, s + Vec3(1.6f, 1.0f, -4.6f), s + Vec3(0.3f, 0.4f, -3.0f)}});
        c.timeline.caption("The dog works its way round the car.", 1, 7.5f);
        c.timeline.caption("Nose down along every door.", 9, 15.5f);
        c.timeline.caption("Round the back, past the trunk.", 17, 23.5f);
        c.timeline.caption("Back up the other side.", 25, 29.5f);
        c.timeline.caption("Watch what the dog does at the trunk.", 30.5f, 36.5f);
        gm.DogCut = &c.root;
    }
    (void)aim;
}

}  // namespace game::gameplay::checkpost
