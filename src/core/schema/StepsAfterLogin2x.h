/*
 * Declares the step bodies as static functions of one signature, so that the step list can store
 * them as plain function pointers. The class keeps no data, and UpgradeContext is only passed by
 * reference, which makes a forward declaration enough.
 */
#pragma once

struct UpgradeContext;

// The bodies of the steps 203 to 21118 (the runner gives each its shape,
// transaction and flag).
class StepsAfterLogin2x
{
public:
    static void Versao203(UpgradeContext &ctx);
    static void Versao220(UpgradeContext &ctx);
    static void Versao231(UpgradeContext &ctx);
    static void Versao240(UpgradeContext &ctx);
    static void Versao250(UpgradeContext &ctx);
    static void Versao270(UpgradeContext &ctx);
    static void Versao280(UpgradeContext &ctx);
    static void Versao290(UpgradeContext &ctx);
    static void Versao2100(UpgradeContext &ctx);
    static void Versao2110(UpgradeContext &ctx);
    static void Versao2116(UpgradeContext &ctx);
    static void Versao21110(UpgradeContext &ctx);
    static void Versao21115(UpgradeContext &ctx);
    static void Versao21118(UpgradeContext &ctx);
};
