#pragma once

#include "core/schema/UpgradeStep.h"

// The six oldest steps, run before the login in this order: BD1 to BD5 and
// step 20. Each ends the program when it fails.
UpgradeSteps StepsBeforeLogin();

namespace BeforeLoginSteps {
void CorrigeBD1(UpgradeContext &context);
void CorrigeBD2(UpgradeContext &context);
void CorrigeBD3(UpgradeContext &context);
void CorrigeBD4(UpgradeContext &context);
void CorrigeBD5(UpgradeContext &context);
void CorrigeVersao20(UpgradeContext &context);
} // namespace BeforeLoginSteps
