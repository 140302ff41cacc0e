// The UI's engine service: the screen's size and density, the font metrics, touches and keys from the host, hit
// testing, and the draw list of all live canvases. Input is queued and dispatched at the start of the next frame,
// so every handler runs inside a frame and a failing one fails alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/graphics/DrawList.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/System.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/Listeners.h"

namespace eng {

class Object;
class Button;

// A touch that hit no widget, for the 3D world: drag-to-look, a press on a collider.
struct WorldPointer {
    enum class Phase { Down, Move, Up } phase = Phase::Down;
    PointerEvent event;
};

class UISystem : public System {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    void setScreen(Vec2 pixels, float dpi = 160);
    Vec2 screenSize() const { return screen_; }
    float dpi() const { return dpi_; }
    // For immediate-mode sizes: 1 on a screen of the reference density.
    float dpiScale() const;
    const TextMetrics& metrics() const { return *metrics_; }
    // The caller keeps `m` alive; null goes back to the built-in approximation.
    void setMetrics(const TextMetrics* m);

    // From the host, in screen pixels with y down. Each finger keeps its own id until it lifts.
    void pointerDown(int id, Vec2 px);
    void pointerMove(int id, Vec2 px);
    void pointerUp(int id, Vec2 px);
    // A key by name ("Space", "E", "Escape", "1"): presses the topmost control in reach that carries it as a hotkey.
    void key(std::string_view name, bool down);
    void earlyFrame() override;

    // Touches that hit no widget. Add with an owner so a handler dies with it.
    Listeners<const WorldPointer&> worldPointer;

    // The topmost raycast target under a point, or null.
    Object* hitTest(Vec2 px) const;
    // The object whose controls a touch at this point would reach; null when it hits nothing or a bare panel.
    Object* controlAt(Vec2 px) const;
    bool overUI(Vec2 px) const { return hitTest(px) != nullptr; }

    // For tools and playtests. In reach: shown, live, its centre on screen, and not covered there.
    bool inReach(const Control& c) const;
    std::vector<Button*> buttonsInReach() const;
    // Presses and releases at the centre through the real hit test; the click runs in the next frame. False, and
    // nothing sent, when the button is out of reach.
    bool tap(Button& b);
    // By object name or handler name, preferring one in reach.
    Button* findButton(std::string_view name) const;
    // Fingers now down (tool taps included).
    size_t fingersDown() const { return fingers_.size(); }

    // Every live canvas in sort order, then the immediate-mode hooks.
    void buildDrawList(DrawList& out);

    // Root canvases that draw, lowest sortOrder first; ties in tree order.
    std::vector<Canvas*> liveCanvases() const;
    // Canvases announce themselves as they switch on and off.
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);

private:
    struct Event {
        enum class Kind { Down, Move, Up, Key } kind;
        int id = 0;
        Vec2 position{0, 0};
        std::string key;
        bool down = false;
    };
    struct Finger {
        int id = 0;
        Ref<Object> target;  // the controls' object; null when swallowed by a panel
        bool world = false;
        PointerEvent last;
    };
    struct HeldKey {
        std::string name;
        Ref<Control> control;
    };

    void down(int id, Vec2 p);
    void move(int id, Vec2 p);
    void up(int id, Vec2 p);
    void keyEvent(const std::string& name, bool down);
    void steerJoysticks();
    Control* hotkeyTarget(std::string_view name) const;
    template <class F>
    void toControls(Object& o, const char* hook, F&& f);

    World& world_;
    Vec2 screen_{1920, 1080};
    float dpi_ = 160;
    std::unique_ptr<TextMetrics> approximate_;
    const TextMetrics* metrics_;
    std::vector<Ref<Canvas>> canvases_;  // switched on, on active objects
    std::vector<Event> queue_;
    std::vector<Finger> fingers_;
    std::vector<HeldKey> keys_;
    std::vector<std::string> steering_;  // direction keys held for the joysticks
    int nextToolFinger_ = -1000;
};

}  // namespace eng
