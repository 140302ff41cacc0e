/*
 * Plays one of two named states on the driver's animator per call.
 */
#include "Scripts/missions/Day1Controller.h"

#include "Engine/animation/Animator.h"

void Day1Controller::Drive_Mode() { Driver->play("DrivingX"); }

void Day1Controller::Sitting_Mode() { Driver->play("Sitting"); }
