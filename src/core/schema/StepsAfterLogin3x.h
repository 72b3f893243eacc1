/*
 * Declares the upgrade step bodies as static functions without state of their own; what one step
 * leaves for the next lies in the database and settings reached through the context.
 */
#pragma once

// A forward declaration is enough, because the context is only passed by reference.
struct UpgradeContext;

// The bodies of the steps 303 to 3013 (step 30 has a class of its own).
class StepsAfterLogin3x
{
public:
    static void Versao303(UpgradeContext &ctx);
    static void Versao304(UpgradeContext &ctx);
    static void Versao305(UpgradeContext &ctx);
    static void Versao307(UpgradeContext &ctx);
    static void Versao3071(UpgradeContext &ctx);
    static void Versao3072(UpgradeContext &ctx);
    static void Versao308(UpgradeContext &ctx);
    static void Versao3081(UpgradeContext &ctx);
    static void Versao3085(UpgradeContext &ctx);
    static void Versao309(UpgradeContext &ctx);
    static void Versao3010(UpgradeContext &ctx);
    static void Versao3012(UpgradeContext &ctx);
    static void Versao3013(UpgradeContext &ctx);
};
