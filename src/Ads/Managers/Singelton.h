// The base of the persistent singletons. The first copy to wake in a run becomes the instance and, unless its scene
// says otherwise, outlives scene loads; any later copy removes its own object as it wakes. Instance always answers
// with a live copy, making one when there is none.
#pragma once

#include <cctype>
#include <string>
#include <typeinfo>

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"

template <class T>
class Singelton : public eng::Component {
public:
    // Whether the copy that becomes the instance is kept across scene loads.
    bool dontDestroyOnLoad = true;

    static inline eng::PerRun<eng::Ref<T>> instance{eng::Ref<T>{}};

    // The stored copy; else the first live one in the loaded scenes; else a new persistent object named after the type,
    // with default fields.
    static T& Instance(eng::World& world) {
        if (T* stored = instance->get()) return *stored;
        if (T* found = world.findFirst<T>()) {
            instance = eng::Ref<T>(found);
            return *found;
        }
        eng::Object& o = world.create(typeName());
        T& made = o.add<T>();
        instance = eng::Ref<T>(&made);
        world.makePersistent(o);
        return made;
    }

    void awake() override {
        T* self = static_cast<T*>(this);
        if (T* stored = instance->get(); stored && stored != self) {
            object().destroy();
            return;
        }
        instance = eng::Ref<T>(self);
        if (dontDestroyOnLoad) world().makePersistent(object());
    }

private:
    // The game's classes live in the global namespace, whose mangled names are the name's length and then the name.
    static std::string typeName() {
        std::string mangled = typeid(T).name();
        size_t i = 0;
        while (i < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[i]))) ++i;
        return i > 0 && i < mangled.size() ? mangled.substr(i) : mangled;
    }
};
