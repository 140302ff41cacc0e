// The screens of the interview: the briefing that the door starts, the question button of the suspect the player
// walks up to, the board where one suspect is marked as the killer, and the report button on it. The answers are
// captioned on the cut scenes' caption line while they are spoken.
#include <array>
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/bar/BarDay.h"
#include "Content/gameplay/days/bar/BarLines.h"
#include "Content/screens/Helpers.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::bar {

using namespace eng;
using screens::Handler;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// Each suspect's card shows a figure in the colour of their clothes.
constexpr std::array<Color, 4> kTints{Color::hex(0xD08A55), Color::hex(0xFFFFFF), Color::hex(0xC77DFF),
                                      Color::hex(0x4FBF8A)};
constexpr std::array<Ref<Object> GameManager::*, 4> kMarks{&GameManager::inspected1, &GameManager::inspected2,
                                                           &GameManager::inspected3, &GameManager::inspected4};
constexpr std::array<void (GameManager::*)(), 4> kAsk{&GameManager::D5_Suspect1Mic, &GameManager::D5_Suspect2Mic,
                                                      &GameManager::D5_Suspect3Mic, &GameManager::D5_Suspect4Mic};
constexpr std::array<const char*, 4> kAskNames{"D5_Suspect1Mic", "D5_Suspect2Mic", "D5_Suspect3Mic", "D5_Suspect4Mic"};
constexpr std::array<void (GameManager::*)(), 4> kMark{&GameManager::Day5_SPlayer, &GameManager::Day5_SBartender,
                                                       &GameManager::Day5_SDancing, &GameManager::Day5_STalking};
constexpr std::array<const char*, 4> kMarkNames{"Day5_SPlayer", "Day5_SBartender", "Day5_SDancing", "Day5_STalking"};

Handler call(const char* name, GameManager& gm, void (GameManager::*op)()) {
    return {name, [r = Ref<GameManager>(&gm), op] { (r.get()->*op)(); }};
}

// Once the briefing is over the objective line says how the interview goes.
struct BriefingHeard : Component {
    Ref<GameManager> gm;
    void onEnable() override { gm->Objective_text[4] = std::string(kAfterBriefing); }
};

// The briefing: what happened, read out by the detective over the radio, for as long as the controller holds it.
Object& briefing(Object& ui) {
    Object& panel = screens::panel(ui, "MotivePanel_D5", pal::ink.withAlpha(0.94f));
    panel.get<Widget>()->place({0.5f, 0.5f}, {0, 20}, {1240, 600});
    screens::icon(panel, "Badge", "local_police", pal::gold)
        .object()
        .get<Widget>()
        ->place({0.5f, 0}, {0, 30}, {96, 96});
    Label& title = screens::text(panel, "Title", "The case", screens::kTitle);
    title.bold = true;
    title.object().get<Widget>()->band(0, 136, 80);
    screens::text(panel, "Motive", std::string(kMotive), screens::kBody)
        .object()
        .get<Widget>()
        ->stretch(80, 236, 80, 110);
    screens::text(panel, "Note", "Listen to the briefing...", screens::kSmall, pal::mist)
        .object()
        .get<Widget>()
        ->band(1, -86, 50);
    panel.setActive(false);
    return panel;
}

// A card on the board: the suspect's figure and name, and the mark when they are named.
Button& suspectCard(Object& board, GameManager& gm, int i) {
    const SuspectInfo& info = kSuspects[size_t(i)];
    Button& card =
        screens::button(board, std::string("Card") + std::to_string(i + 1),
                        {info.name, call(kMarkNames[size_t(i)], gm, kMark[size_t(i)]), Tone::Secondary, "person"});
    card.object().get<Widget>()->place({0.5f, 0}, {0, 156 + 122 * float(i)}, {580, 110});
    card.object().find("Icon")->get<Image>()->color = kTints[size_t(i)];
    card.object().find("Caption")->get<Widget>()->stretch(104, 12, 96, 12);
    Image& mark =
        screens::icon(card.object(), std::string("inspected") + std::to_string(i + 1), "check_circle", pal::gold);
    mark.object().get<Widget>()->place({1, 0.5f}, {24, 0}, {68, 68});
    mark.object().setActive(false);
    gm.*kMarks[size_t(i)] = &mark.object();
    return card;
}

// The captions of a question and its answer, timed as the controller speaks them.
Timeline& answerCaptions(Rig& rig, Object& parent, int i) {
    Object& o = rig.w.create("AnswerCaptions" + std::to_string(i + 1), &parent);
    o.setActive(false);
    auto& t = o.add<Timeline>();
    // The answer's caption stays as long as its clip speaks; a clip that was not made keeps it a few seconds.
    const AudioClipPtr answer = rig.w.system<AudioSystem>().library.get(kAnswerClips[size_t(i)]);
    t.duration = kQuestionSeconds + (answer ? float(answer->length()) + 0.4f : 5.0f);
    t.caption(std::string("You: ") + std::string(kQuestion), 0, kQuestionSeconds);
    t.caption(std::string(kSpeakers[size_t(i)]) + ": " + std::string(kAnswers[size_t(i)]), kQuestionSeconds,
              t.duration);
    showCaptions(rig, t);
    return t;
}

}  // namespace

void buildBarScreens(Rig& rig, const BarSet& set) {
    GameManager& gm = *rig.GM;
    Object& ui = *rig.GameUI;
    gm.MotivePanel_D5 = &briefing(ui);

    // The day's own controls, on from the end of the cut scene to the report.
    Object& group = screens::area(ui, "Day5_Buttons");
    group.setActive(false);
    gm.Day5_Buttons = &group;

    Object& board = screens::panel(group, "SuspectBoard", pal::ink.withAlpha(0.95f));
    board.get<Widget>()->place({1, 1}, {28, 20}, {640, 780});
    Label& heading = screens::text(board, "Title", "Who did it?", screens::kTitle);
    heading.bold = true;
    heading.object().get<Widget>()->band(0, 24, 76);
    screens::text(board, "Hint", "Tap the one you think did it, then report.", screens::kSmall, pal::mist)
        .object()
        .get<Widget>()
        ->band(0, 96, 48);
    board.setActive(false);

    Button& inspect =
        screens::button(group, "MInspectButton", {"Name the killer", std::vector<Handler>{}, Tone::Gold, "gavel"});
    inspect.object().get<Widget>()->place({1, 0.5f}, {28, 0}, {420, screens::kButtonHeight});
    inspect.onClick.add("ShowSuspectBoard", [b = Ref<Object>(&board), me = Ref<Object>(&inspect.object())] {
        b->setActive(true);
        me->setActive(false);
    });
    inspect.object().add<BriefingHeard>().gm = rig.GM;
    inspect.object().setActive(false);
    gm.MInspectButton = &inspect.object();

    Button& close = screens::iconButton(board, "CloseSuspectBoard", "close", {}, Tone::Secondary);
    close.object().get<Widget>()->place({1, 0}, {20, 20}, {96, 96});
    close.onClick.add("CloseSuspectBoard", [b = Ref<Object>(&board), i = Ref<Object>(&inspect.object())] {
        b->setActive(false);
        i->setActive(true);
    });

    for (int i = 0; i < 4; ++i) suspectCard(board, gm, i);
    // The report ends the day: the board goes with it, so the end screens and the defeat cut scene stand alone.
    Button& report = screens::button(board, "D5_Submitter",
                                     {"Report",
                                      {screens::showing("HideDay5Buttons", group, false),
                                       call("Submit_Day5_Report", gm, &GameManager::Submit_Day5_Report)},
                                      Tone::Good,
                                      "gavel"});
    report.object().get<Widget>()->place({0.5f, 1}, {0, 24}, {580, screens::kButtonHeight});
    report.object().setActive(false);
    gm.D5_Submitter = &report.object();

    // The question buttons, one at a time over the caption line: the one of the suspect walked up to. Entry 0 is
    // the row they sit in; the controller asks entries 1..4.
    Object& mics = screens::area(group, "Day5Mics");
    gm.D5Mic = {&mics};
    RefList<Object> reachMics;
    for (int i = 0; i < 4; ++i) {
        Timeline& captions = answerCaptions(rig, *set.dayData, i);
        Button& ask = screens::button(
            mics, "AskSuspect" + std::to_string(i + 1),
            {kSuspects[size_t(i)].asked, call(kAskNames[size_t(i)], gm, kAsk[size_t(i)]), Tone::Primary, "mic"});
        // Wide enough for the longest name on one line, and above the answer's caption.
        ask.object().get<Widget>()->place({0.5f, 1}, {0, 230}, {780, 124});
        Ref<Object> mark(set.init->find("AskMarks/AskMark" + std::to_string(i + 1)));
        ask.onClick.add("CaptionAnswer", [t = Ref<Object>(&captions.object()), mark] {
            t->setActive(false);
            t->setActive(true);
            mark->setActive(false);
        });
        ask.object().setActive(false);
        gm.D5Mic.push_back(&ask.object());
        reachMics.push_back(&ask.object());
    }
    rig.MainPlayer->get<Day5_suspectScript>()->RequiredMic = reachMics;
}

}  // namespace game::gameplay::bar
