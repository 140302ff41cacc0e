/*
 * Moves this component's own object to match a target, which is only read.
 */
#include "Scripts/missions/Player_Referencer.h"

#include "Engine/scene/Transform.h"

void Player_Referencer::Set_Position(eng::Object& Target) { transform().copyPose(Target.transform()); }

void Player_Referencer::Set_Rotation(eng::Object& Target) { transform().setRotation(Target.transform().rotation()); }
