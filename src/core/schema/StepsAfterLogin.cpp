/*
 * Builds the fixed list of upgrade steps for the phase after login and returns it by value. Each
 * entry joins a version name, the shape in which it runs, the text for a failure and a pointer to
 * the body that does the work. Small helpers fill in the regular entries from the step's number,
 * and the entries that differ are written out by hand. No database work happens while the list is
 * built, since the bodies are only pointed at.
 */
#include "core/schema/StepsAfterLogin.h"

#include "core/schema/StepsAfterLogin2x.h"
#include "core/schema/StepsAfterLogin30.h"
#include "core/schema/StepsAfterLogin3x.h"

namespace {

using Shape = UpgradeStep::Shape;
using Body = void (*)(UpgradeContext &);

QString conversionMessage(const QString &id)
{
    return QStringLiteral("Erro na conversão do banco de dados(%1). As alterações não puderam ser realizadas: ").arg(id);
}

// The id feeds both name and message: "30" gives "Versao30" and "(30)" inside the error text.
UpgradeStep transactional(const QString &id, Body body)
{
    return {QStringLiteral("Versao") + id, Shape::Transactional, conversionMessage(id), false, body};
}

UpgradeStep withoutTransaction(const QString &id, Body body)
{
    return {QStringLiteral("Versao") + id, Shape::WithoutTransaction, QString(), false, body};
}

UpgradeStep silent(const QString &id, Body body)
{
    return {QStringLiteral("Versao") + id, Shape::Silent, QString(), false, body};
}

} // namespace

UpgradeSteps StepsAfterLogin()
{
    using A = StepsAfterLogin2x;
    using B = StepsAfterLogin3x;
    UpgradeStep step30 = transactional(QStringLiteral("30"), &StepsAfterLogin30::Versao30);
    // The hook must be set before step30 is copied into the list below. Deleted files do not come
    // back with a rollback, so their removal stays out of the transactional body.
    step30.afterCommit = &StepsAfterLogin30::ApagaModelosCarregados;
    // 203 and 231 are spelled out because their messages differ from the one conversionMessage
    // builds and their fourth field is true, where the helpers put false.
    return {
        {QStringLiteral("Versao203"), Shape::Transactional,
         QStringLiteral("Erro na conversão do banco de dados (203). As alterações não puderam ser realizadas: "), true,
         &A::Versao203},
        withoutTransaction(QStringLiteral("220"), &A::Versao220),
        {QStringLiteral("Versao231"), Shape::Transactional, QStringLiteral("Não foi possível realizar as alterações (231)!"),
         true, &A::Versao231, false},
        transactional(QStringLiteral("240"), &A::Versao240),
        transactional(QStringLiteral("250"), &A::Versao250),
        transactional(QStringLiteral("270"), &A::Versao270),
        withoutTransaction(QStringLiteral("280"), &A::Versao280),
        withoutTransaction(QStringLiteral("290"), &A::Versao290),
        withoutTransaction(QStringLiteral("2100"), &A::Versao2100),
        transactional(QStringLiteral("2110"), &A::Versao2110),
        silent(QStringLiteral("2116"), &A::Versao2116),
        silent(QStringLiteral("21110"), &A::Versao21110),
        silent(QStringLiteral("21115"), &A::Versao21115),
        silent(QStringLiteral("21118"), &A::Versao21118),
        step30,
        transactional(QStringLiteral("303"), &B::Versao303),
        transactional(QStringLiteral("304"), &B::Versao304),
        transactional(QStringLiteral("305"), &B::Versao305),
        transactional(QStringLiteral("307"), &B::Versao307),
        transactional(QStringLiteral("3071"), &B::Versao3071),
        transactional(QStringLiteral("3072"), &B::Versao3072),
        transactional(QStringLiteral("308"), &B::Versao308),
        transactional(QStringLiteral("3081"), &B::Versao3081),
        transactional(QStringLiteral("3085"), &B::Versao3085),
        transactional(QStringLiteral("309"), &B::Versao309),
        transactional(QStringLiteral("3010"), &B::Versao3010),
        transactional(QStringLiteral("3012"), &B::Versao3012),
        transactional(QStringLiteral("3013"), &B::Versao3013),
    };
}
