// The controller's cut-down game scene with the fine task's objects on it: the three report forms and their marks,
// the result panels, the questioning cut scenes and parked models, the guide arrows, the warning call's screens and
// the end cut scenes that the task's end shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Engine/physics/Collider.h"
#include "GameManagerFixture.h"
#include "Scripts/missions/Task4_Trigger.h"

struct FineScene : ::testing::Test, GameScene {
    GameManager* gm = nullptr;

    void SetUp() override {
        gm = &laterVisit();
        GameManager& g = *gm;
        g.EtronInteractor = &obj("EtronInteractor");
        g.RangeInteractor = &obj("RangeInteractor");
        g.TurismoInteractor = &obj("TurismoInteractor");
        for (auto* marks : {&g.ChallanReport1, &g.ChallanReport2, &g.ChallanReport3}) {
            *marks = list("Mark", 3, false);
            marks->push_back(&obj("NothingTicked"));
        }
        g.Successful_Fine = &obj("Successful_Fine", false);
        g.Wrong_Fine = &obj("Wrong_Fine", false);
        g.Complains = &obj("Complains").add<eng::Label>("0");
        g.ComplainAudio = &obj("ComplainAudio").add<eng::AudioSource>();
        g.EtronComplain = clip("EtronComplain");
        g.RangeComplain = clip("RangeComplain");
        g.TurismoComplain = clip("TurismoComplain");
        g.Task4Cuts = list("Task4Cut", 3, false);
        g.Designated_ChallanModels = list("ParkedCar", 3, true);
        g.T4_Arrows = list("T4_Arrow", 2, true);
        g.IG_Calling = &obj("IG_Calling", false);
        g.IGABCut_BT = &obj("IGABCut_BT", false);
        g.TCChallan = &obj("TCChallan", false);
        for (auto& cut : g.TaskCut_End) cut = &obj("TaskCut_End", false);
        g.SkipEndT_BT = &obj("SkipEndT_BT", false);
        g.Task4_Data = list("Task4_Data", 1, true);
        g.TaskEndCut_Delay[3] = 10;
        g.CurrentTask = 4;
        g.MainPlayer->add<Task4_Trigger>();
    }

    eng::Object& obj(const std::string& name, bool active = true) {
        eng::Object& o = world.create(name);
        o.setActive(active);
        return o;
    }
    eng::RefList<eng::Object> list(const std::string& name, int n, bool active) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(&obj(name + std::to_string(i), active));
        return l;
    }
    static eng::AudioClipPtr clip(const char* name) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = name;
        c->sampleRate = 100;
        c->samples.assign(100, 0);
        return c;
    }
    // A collider carrying `tag`, as a parked car's zone does.
    eng::Collider& visitor(const std::string& tag) {
        eng::Object& o = obj(tag + " zone");
        o.tag = tag;
        return o.add<eng::BoxCollider>();
    }

    // The report's controls of car 1..3 by what they do: the three tickers, the clear-tick, the send.
    struct Form {
        std::array<void (GameManager::*)(), 3> tickers;
        void (GameManager::*clear)();
        void (GameManager::*send)();
        eng::RefList<eng::Object> GameManager::*marks;
    };
    static const Form& form(int car) {
        static const std::array<Form, 3> forms{{
            {{&GameManager::ETron_Ticker1, &GameManager::ETron_Ticker2, &GameManager::ETron_Ticker3},
             &GameManager::ETron_ClearTick,
             &GameManager::EtronFine_Report,
             &GameManager::ChallanReport1},
            {{&GameManager::Range_Ticker1, &GameManager::Range_Ticker2, &GameManager::Range_Ticker3},
             &GameManager::Range_ClearTick,
             &GameManager::RangeFine_Report,
             &GameManager::ChallanReport2},
            {{&GameManager::Turismo_Ticker1, &GameManager::Turismo_Ticker2, &GameManager::Turismo_Ticker3},
             &GameManager::Turismo_ClearTick,
             &GameManager::TurismoFine_Report,
             &GameManager::ChallanReport3},
        }};
        return forms[size_t(car - 1)];
    }
    void tick(int car, int violation) { (gm->*form(car).tickers[size_t(violation - 1)])(); }
    void clearTicks(int car) { (gm->*form(car).clear)(); }
    const eng::RefList<eng::Object>& marks(int car) { return gm->*form(car).marks; }
    // Ticks violations 1..3 as the bits of `ticks` say, then sends the report.
    void report(int car, unsigned ticks) {
        for (int v = 1; v <= 3; ++v)
            if (ticks & (1u << (v - 1))) tick(car, v);
        (gm->*form(car).send)();
    }
};

// Violations as bits, in the form's order.
inline constexpr unsigned kNoParking = 1, kNoPassport = 2, kNoPlate = 4;
// What each car's right report ticks, car - 1.
inline constexpr unsigned kRightReport[3] = {kNoParking, 0, kNoPassport};
