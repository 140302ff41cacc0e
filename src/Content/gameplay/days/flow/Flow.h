// The pieces of the days' shared flow and of the ways into a day, built by buildDayFlow and buildOffers.
#pragma once

#include <string>
#include <vector>

#include "Content/gameplay/Rig.h"
#include "Content/screens/Theme.h"
#include "Engine/scene/Component.h"

namespace game::gameplay::flow {

// The defeat cut scene at the station, about 11.5 s, switched off.
eng::Object& buildDefeatCut(Rig& rig);
// The failed screen's day restart and the success screen's way home and coin-collect panel, beside what free roam
// already put on them.
void extendEndScreens(Rig& rig);
// The phone's second page: the eleven missions.
void buildPhoneMissions(Rig& rig);
// The coin-collect panel, on `parent`.
eng::Object& buildCoinCollect(Rig& rig, eng::Object& parent);

// A centred card for an offer or a notice, hidden: a backdrop, a panel with a title, a message and up to three
// buttons; asked for, a small note line over the buttons, returned through `note`.
eng::Object& offerCard(eng::Object& parent, std::string name, std::string title, std::string body,
                       std::vector<screens::ButtonSpec> buttons, eng::Label** note = nullptr);
// A job panel: the day's title over a bar that fills while the day gets ready.
eng::Object& jobPanel(eng::Object& parent, std::string name, int day);

// Tells a decline's fee, or that it is free, by the balance each time its card shows.
struct DeclineNote : eng::Component {
    eng::Ref<eng::Label> label;
    void onEnable() override;
};

}  // namespace game::gameplay::flow
