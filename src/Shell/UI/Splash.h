// The menu scene's intro part, on the first visit of a launch: it grants the first-run coins, shows the balance and
// switches to the menu part at once.
// The scene sets `Cash` (the coin label), `Menu_Data` and `Privacy_Data` (the menu and intro parts of the scene), and
// may bind a button of the intro part to Policy().
#pragma once

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Label.h"

class Splash : public eng::Component {
public:
    eng::Ref<eng::Label> Cash;
    eng::Ref<eng::Object> Menu_Data;
    eng::Ref<eng::Object> Privacy_Data;
    // Set by the start hook; nothing reads it.
    static inline eng::PerRun<eng::Ref<Splash>> Instance;

    void start() override;
    void PostLoad();
    void Policy();
};
