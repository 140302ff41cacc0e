// What is said at the bar on day 5, as the captions and the briefing panel show it. The spoken clips are made from
// speech-bar.txt beside the other recipes; the two say the same words.
#pragma once

#include <array>
#include <string_view>

namespace game::gameplay::bar {

// The briefing on its panel: the spoken words and what to do.
inline constexpr std::string_view kMotive =
    "A man was stabbed in the alley behind this bar at ten tonight. The killer came back in by the back door. One "
    "of the four in there is lying.\nAsk each of them where they were at ten.";
// The objective line once the briefing is over.
inline constexpr std::string_view kAfterBriefing =
    "Walk up to each suspect and tap Ask. Then tap Name the killer and report the one who lied.";

inline constexpr std::string_view kQuestion = "Where were you at ten o'clock?";
// The controller waits this long after the question before the answer is spoken.
inline constexpr float kQuestionSeconds = 2.2f;
// The clips, by the controller's field names: the briefing, the question, the answers of suspects 1..4.
inline constexpr std::string_view kMotiveClip = "Day5Motive";
inline constexpr std::string_view kQuestionClip = "PlayerAsk";
inline constexpr std::array<std::string_view, 4> kAnswerClips{"S1reply", "s2reply", "s3reply", "s4reply"};

// Who answers, as the caption names them, and their words. With the briefing they point at the one whose answer
// the others' answers contradict.
inline constexpr std::array<std::string_view, 4> kSpeakers{"Man at the bar", "Bartender", "Dancer",
                                                           "Woman at the table"};
inline constexpr std::array<std::string_view, 4> kAnswers{
    "Right here on this stool, since eight. Ask the bartender, he filled my glass all night.",
    "Behind my counter, all night. Joe never left that stool. At ten I heard the back door bang, but I was pouring "
    "drinks.",
    "Dancing, since nine. The whole room was watching me. Only the table by the back door stood empty for a while.",
    "Me? I have not left this table all evening. Not once. Ask anyone.",
};

}  // namespace game::gameplay::bar
