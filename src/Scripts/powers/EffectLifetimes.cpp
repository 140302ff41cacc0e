/*
 * Repeats one pattern six times: start books a single timed call, and that call destroys the whole
 * object carrying the component. The classes differ in their delay, from 3 s for
 * DestroyingSkeleton to 8 s for Baloon_Destroy. Each spawned copy counts from its own start.
 */
#include "Scripts/powers/EffectLifetimes.h"

#include <chrono>

#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void Baloon_Destroy::start() { after(8s, &Baloon_Destroy::Dester); }
void Baloon_Destroy::Dester() { object().destroy(); }

void DestroyBubble::start() { after(7s, &DestroyBubble::LateDestroy); }
void DestroyBubble::LateDestroy() { object().destroy(); }

void DestroyCage::start() { after(6s, &DestroyCage::Destroy); }
void DestroyCage::Destroy() { object().destroy(); }

void Destroygyro::start() { after(4s, &Destroygyro::Dester); }
void Destroygyro::Dester() { object().destroy(); }

void DestroyingSkeleton::start() { after(3s, &DestroyingSkeleton::Skel); }
void DestroyingSkeleton::Skel() { object().destroy(); }

void DestroyLighting::start() { after(5s, &DestroyLighting::EndIt); }
void DestroyLighting::EndIt() { object().destroy(); }
