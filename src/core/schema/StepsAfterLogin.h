#pragma once

#include "core/schema/UpgradeStep.h"

// The 28 steps run after the login, in their fixed order (2116 before 21110),
// each with its flag, shape, message and whether a failure ends the program.
UpgradeSteps StepsAfterLogin();
