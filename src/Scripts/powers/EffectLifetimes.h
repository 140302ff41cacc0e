// How long the powers' effect objects stay: each of these removes its own object a fixed time after it appears. The
// scene data puts one on each template that needs it (a caught balloon, bubble or cage, a swapped cyclist, burnt
// remains, a shocked body).
#pragma once

#include "Engine/scene/Component.h"

class Baloon_Destroy : public eng::Component {
public:
    void start() override;
    void Dester();
};

class DestroyBubble : public eng::Component {
public:
    void start() override;
    void LateDestroy();
};

class DestroyCage : public eng::Component {
public:
    void start() override;
    void Destroy();
};

class Destroygyro : public eng::Component {
public:
    void start() override;
    void Dester();
};

class DestroyingSkeleton : public eng::Component {
public:
    void start() override;
    void Skel();
};

class DestroyLighting : public eng::Component {
public:
    void start() override;
    void EndIt();
};
