/*
 * Checks how SDL events become named keys and numbered pointers. Each test feeds hand-made events
 * to the mapper, which reports to a recording sink, and compares the resulting log of short
 * strings in order. The mapper remembers which fingers, buttons and keys are down, so the result
 * of an event depends on those fed before it. The key name table is tested separately, without a
 * mapper.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Host/InputMapper.h"
#include "Host/KeyNames.h"

using eng::InputMapper;

namespace {

// Stores each call as one string, such as "down 1 320,360" for a pointer or "W+" and "W-" for a
// key, so a whole sequence, including its order, is compared at once.
struct Recorder : eng::InputSink {
    std::vector<std::string> log;
    void pointerDown(int id, eng::Vec2 p) override { add("down", id, p); }
    void pointerMove(int id, eng::Vec2 p) override { add("move", id, p); }
    void pointerUp(int id, eng::Vec2 p) override { add("up", id, p); }
    void key(std::string_view name, bool down) override { log.push_back(std::string(name) + (down ? "+" : "-")); }
    void add(const char* what, int id, eng::Vec2 p) {
        // Coordinates are cut to whole numbers to keep the log easy to read, so a difference of
        // less than a pixel may not show.
        log.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)));
    }
};

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `which` is the button, while `mouse` is the device id; SDL_TOUCH_MOUSEID there marks an event
// that SDL made from a touch.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

struct InputMapperTest : testing::Test {
    Recorder rec;
    // Must stay declared after `rec`: members are built in order, and the mapper is constructed
    // with the recorder.
    InputMapper in{rec};
    // A high-density window: 640x360 in window units, 1280x720 drawn pixels.
    void SetUp() override { in.setScreen({640, 360}, {1280, 720}); }
    // Expects each event to be accepted, even one that leaves no trace in the log, such as a key
    // repeat or an unmapped key. Being ignored as a press is not the same as being refused by
    // handle().
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) EXPECT_TRUE(in.handle(e));
    }
    using Log = std::vector<std::string>;
};

}  // namespace

TEST(KeyNames, TheGamesKeysHaveTheirNames) {
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_W, "W"},
        {SDL_SCANCODE_UP, "Up"},
        {SDL_SCANCODE_LSHIFT, "Shift"},
        {SDL_SCANCODE_RSHIFT, "Shift"},
        {SDL_SCANCODE_SPACE, "Space"},
        {SDL_SCANCODE_ESCAPE, "Escape"},
        {SDL_SCANCODE_AC_BACK, "Escape"},
        {SDL_SCANCODE_1, "1"},
        {SDL_SCANCODE_9, "9"},
        {SDL_SCANCODE_0, ""},
        {SDL_SCANCODE_F1, ""},
        {SDL_SCANCODE_Q, "Q"},
        {SDL_SCANCODE_TAB, "Tab"},
        {SDL_SCANCODE_RETURN, "Return"},
        {SDL_SCANCODE_KP_ENTER, "Return"},
        {SDL_SCANCODE_Z, ""},
    };
    // An empty name means the key is not mapped, as with 0, F1 and Z here.
    for (auto [code, name] : cases) EXPECT_EQ(eng::keyName(code), name) << SDL_GetScancodeName(code);
}

TEST(KeyNames, EveryNameTheUiListensForIsMapped) {
    std::set<std::string_view> mapped;
    for (const eng::KeyName& k : eng::kKeyNames) mapped.insert(k.name);
    for (const char* n :
         {"W", "A", "S", "D",      "Up",     "Down", "Left", "Right", "Shift", "Space", "E", "F", "Q", "H", "Tab",
          "M", "N", "P", "Return", "Escape", "1",    "2",    "3",     "4",     "5",     "6", "7", "8", "9"})
        EXPECT_TRUE(mapped.count(n)) << n;
    std::set<SDL_Scancode> codes;
    // Two keys may share a name, as both Shift keys do, but a key code may appear only once, or
    // its name would be ambiguous.
    for (const eng::KeyName& k : eng::kKeyNames) EXPECT_TRUE(codes.insert(k.code).second) << "twice: " << k.name;
}

TEST_F(InputMapperTest, EachFingerIsItsOwnPointerInDrawnPixels) {
    // Finger 700 becomes pointer 1 and finger 901 pointer 2. SDL's own ids do not reach the sink.
    // Positions scale to the drawn size, so 0.25 of 1280 is 320.
    feed({finger(SDL_FINGERDOWN, 700, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 901, 0.75f, 0.5f),
          finger(SDL_FINGERMOTION, 901, 1.0f, 1.0f), finger(SDL_FINGERUP, 700, 0.5f, 0.5f),
          finger(SDL_FINGERDOWN, 55, 0.0f, 0.0f), finger(SDL_FINGERUP, 901, 1.0f, 1.0f),
          finger(SDL_FINGERUP, 55, 0.0f, 0.0f)});
    // The third finger takes the lifted first finger's id.
    EXPECT_EQ(rec.log, (Log{"down 1 320,360", "down 2 960,360", "move 2 1280,720", "up 1 640,360", "down 1 0,0",
                            "up 2 1280,720", "up 1 0,0"}));
    EXPECT_EQ(in.fingersDown(), 0u);
}

TEST_F(InputMapperTest, FingersNeverSeenDownAreIgnored) {
    // Finger 3 moves and lifts without having gone down, so nothing is reported. The second down
    // of finger 4 is dropped too, leaving one entry at 0.1 of 1280x720.
    feed({finger(SDL_FINGERMOTION, 3, 0.1f, 0.1f), finger(SDL_FINGERUP, 3, 0.1f, 0.1f),
          finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 4, 0.2f, 0.2f)});
    EXPECT_EQ(rec.log, (Log{"down 1 128,72"}));
}

TEST_F(InputMapperTest, TheLeftMouseButtonIsFingerZero) {
    // Window units are doubled to drawn pixels, so 100,50 becomes 200,100. Motion before the press
    // and after the release is hovering and is not reported, and neither is the right button.
    feed({motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 100, 50), motion(110, 60), button(SDL_MOUSEBUTTONUP, 120, 70),
          motion(130, 80), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(rec.log, (Log{"down 0 200,100", "move 0 220,120", "up 0 240,140"}));
}

TEST_F(InputMapperTest, MouseCopiesOfTouchesAreIgnored) {
    // If the copies were let through, one touch would act as two pointers, finger 1 and the
    // mouse's pointer 0.
    feed({finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f),
          button(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          motion(330, 190, SDL_TOUCH_MOUSEID), button(SDL_MOUSEBUTTONUP, 330, 190, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 9, 0.5f, 0.5f)});
    EXPECT_EQ(rec.log, (Log{"down 1 640,360", "up 1 640,360"}));
}

TEST_F(InputMapperTest, KeysGoByNameOncePerPress) {
    // The repeat adds nothing, F5 has no name, and the second key up finds W already released.
    feed({key(SDL_KEYDOWN, SDL_SCANCODE_W), key(SDL_KEYDOWN, SDL_SCANCODE_W, true), key(SDL_KEYDOWN, SDL_SCANCODE_F5),
          key(SDL_KEYUP, SDL_SCANCODE_W), key(SDL_KEYUP, SDL_SCANCODE_W)});
    EXPECT_EQ(rec.log, (Log{"W+", "W-"}));
}

TEST_F(InputMapperTest, ShiftStaysDownWhileEitherShiftKeyIs) {
    feed({key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT),
          key(SDL_KEYUP, SDL_SCANCODE_LSHIFT)});
    // Both keys share one name, so the second press is silent and letting go of the left one must
    // not end the hold.
    EXPECT_EQ(rec.log, (Log{"Shift+"}));
    feed({key(SDL_KEYUP, SDL_SCANCODE_RSHIFT)});
    EXPECT_EQ(rec.log, (Log{"Shift+", "Shift-"}));
}

TEST_F(InputMapperTest, LosingFocusLiftsEverythingHeld) {
    feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 1, 0.25f, 0.25f),
          button(SDL_MOUSEBUTTONDOWN, 10, 10), key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT),
          key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_D)});
    // Drops the presses from the log so that only what the release reports is compared.
    rec.log.clear();
    in.releaseAll();
    // Pointers lift where they were last seen: the finger at 320,180 after its move, not at
    // 640,360 where it went down. Shift is released once although both of its keys were held.
    EXPECT_EQ(rec.log, (Log{"up 0 20,20", "up 1 320,180", "D-", "Shift-"}));
    rec.log.clear();
    // Nothing is left to lift, and a key let go after the release says nothing more.
    in.releaseAll();
    // The real releases can still arrive after everything was lifted; reporting them would end the
    // same press twice.
    feed({key(SDL_KEYUP, SDL_SCANCODE_D), button(SDL_MOUSEBUTTONUP, 10, 10), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(InputMapperTest, OtherEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // A false result tells the caller that the mapper did not take the event.
    EXPECT_FALSE(in.handle(e));
    EXPECT_TRUE(rec.log.empty());
}
