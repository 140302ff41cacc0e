// The five day offer zones, one for each day at its place on the map. Walking or driving in while no mission and no
// offer is under way shows the day's offer and closes every other zone; accepting fades into the day's job screen and
// starts the day 5.5 s after the press; declining costs 20 coins, or nothing with fewer, and re-arms the offers.
//
// Scene data: each zone's eight references, under the names that zone gives them; the offer panel's accept button
// calls the zone's accept operation and its decline button `RejectionOK`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Canvas;
}  // namespace eng

class GameManager;
class VehiclePicker;

// What the behaviour the zones share needs of one, whatever that zone calls its fields.
struct DayOfferParts {
    eng::Ref<eng::Object>& rcc;
    eng::Ref<eng::Object>& fader;
    eng::Ref<eng::Object>& jobPanel;
    eng::Ref<eng::Object>& offerPanel;
    eng::RefList<eng::Object>& vehicles;
    eng::Ref<GameManager>& gm;
    eng::Ref<VehiclePicker>& vp;
    eng::Ref<eng::Canvas>& playerCanvas;
};

// `Zone` gives its day (`kDay`), the operation that ends its job screen (`opener()`) and its parts (`parts()`).
template <class Zone>
class DayOfferZone : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void TakeMission();
    void RejectionOK();

protected:
    void accept();
    void openDay();

private:
    DayOfferParts parts() { return static_cast<Zone&>(*this).parts(); }
};

class Day1_Opener : public DayOfferZone<Day1_Opener> {
public:
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> JobPanel;
    eng::Ref<eng::Object> Mission1Panel;
    eng::RefList<eng::Object> Vehicles;
    eng::Ref<GameManager> GM;
    eng::Ref<VehiclePicker> Vp;
    eng::Ref<eng::Canvas> PlayerCanvas;

    void AcceptMission1() { accept(); }
    void DayOpener() { openDay(); }

private:
    friend DayOfferZone;
    static constexpr int kDay = 1;
    static constexpr auto opener() { return &Day1_Opener::DayOpener; }
    DayOfferParts parts() { return {RCC, Fader, JobPanel, Mission1Panel, Vehicles, GM, Vp, PlayerCanvas}; }
};

class Day2_Opener : public DayOfferZone<Day2_Opener> {
public:
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> jobPAnel;
    eng::Ref<eng::Object> Day2MPanel;
    eng::RefList<eng::Object> Vehicles;
    eng::Ref<VehiclePicker> Vp;
    eng::Ref<eng::Canvas> PlayerCanvas;
    eng::Ref<GameManager> GM;

    void Day2AcceptMission() { accept(); }
    void DayOpener() { openDay(); }

private:
    friend DayOfferZone;
    static constexpr int kDay = 2;
    static constexpr auto opener() { return &Day2_Opener::DayOpener; }
    DayOfferParts parts() { return {RCC, Fader, jobPAnel, Day2MPanel, Vehicles, GM, Vp, PlayerCanvas}; }
};

class Day3_Opener : public DayOfferZone<Day3_Opener> {
public:
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> JobPanel;
    eng::Ref<eng::Object> Day3MPanel;
    eng::RefList<eng::Object> Vehicles;
    eng::Ref<GameManager> GM;
    eng::Ref<VehiclePicker> Vp;
    eng::Ref<eng::Canvas> PlayerCanvas;

    void Day3AcceptMission() { accept(); }
    void DayOpener() { openDay(); }

private:
    friend DayOfferZone;
    static constexpr int kDay = 3;
    static constexpr auto opener() { return &Day3_Opener::DayOpener; }
    DayOfferParts parts() { return {RCC, Fader, JobPanel, Day3MPanel, Vehicles, GM, Vp, PlayerCanvas}; }
};

class Day4_Opener : public DayOfferZone<Day4_Opener> {
public:
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> JobPanel;
    eng::Ref<eng::Object> Day4MPanel;
    eng::RefList<eng::Object> Vehicles;
    eng::Ref<GameManager> GM;
    eng::Ref<VehiclePicker> Vp;
    eng::Ref<eng::Canvas> PlayerCanvas;

    void Day4AcceptMission() { accept(); }
    void JobOpenR() { openDay(); }

private:
    friend DayOfferZone;
    static constexpr int kDay = 4;
    static constexpr auto opener() { return &Day4_Opener::JobOpenR; }
    DayOfferParts parts() { return {RCC, Fader, JobPanel, Day4MPanel, Vehicles, GM, Vp, PlayerCanvas}; }
};

class Day5_Opener : public DayOfferZone<Day5_Opener> {
public:
    eng::Ref<eng::Object> Fader;
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> JobPanel;
    eng::Ref<eng::Object> Day5MPanel;
    eng::RefList<eng::Object> Vehicles;
    eng::Ref<GameManager> GM;
    eng::Ref<VehiclePicker> Vp;
    eng::Ref<eng::Canvas> PlayerCanvas;

    void Day5AcceptMission() { accept(); }
    void DayOpener() { openDay(); }

private:
    friend DayOfferZone;
    static constexpr int kDay = 5;
    static constexpr auto opener() { return &Day5_Opener::DayOpener; }
    DayOfferParts parts() { return {RCC, Fader, JobPanel, Day5MPanel, Vehicles, GM, Vp, PlayerCanvas}; }
};

extern template class DayOfferZone<Day1_Opener>;
extern template class DayOfferZone<Day2_Opener>;
extern template class DayOfferZone<Day3_Opener>;
extern template class DayOfferZone<Day4_Opener>;
extern template class DayOfferZone<Day5_Opener>;
