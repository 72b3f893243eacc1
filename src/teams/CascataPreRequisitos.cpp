/*
 * Derives the prerequisite rules from one table of pairs, a box and what it opens. Ao walks it
 * downwards to collect the fields that change with a box, Habilitado upwards to see whether the
 * boxes above are open. Both recurse, so the table must stay free of cycles.
 */
#include "teams/CascataPreRequisitos.h"

namespace CascataPreRequisitos {

namespace {

struct Dependencia
{
    const char *caixa;    // the S/N box (or the team box)
    const char *depende;  // what it opens
    const char *valorFechado;  // what that takes when closed (null: cleared)
};

constexpr Dependencia kDependencias[] = {
    {"PreRequisitosBatizado", "PreRequisitosBatizadoTempo", nullptr},
    {"PreRequisitosSerMembro", "PreRequisitosMembroHaMaisDe", "N"},
    {"PreRequisitosMembroHaMaisDe", "PreRequisitosMembroTempo", nullptr},
    {"PreRequisitosNumMax", "PreRequisitosNumMaxNum", nullptr},
    {"PreRequisitosEquipe", "PreRequisitosEquipeFilha", "N"},
};

bool aberta(const char *caixa, const QVariant &valor)
{
    // The team box holds a team's code rather than S or N: 12 is open, 0 or null is closed.
    if (QLatin1String(caixa) == QLatin1String("PreRequisitosEquipe"))
        return !valor.isNull() && valor.toInt() > 0;
    return valor.toString() == QLatin1String("S");
}

QVariant fechado(const Dependencia &d)
{
    return d.valorFechado ? QVariant(QString::fromLatin1(d.valorFechado)) : QVariant();
}

} // namespace

QVariantMap Ao(const QString &campo, const QVariant &valor)
{
    QVariantMap campos{{campo, valor}};
    for (const Dependencia &d : kDependencias) {
        // An opened box changes only itself. Closing PreRequisitosSerMembro yields N for it, N for
        // PreRequisitosMembroHaMaisDe and null for PreRequisitosMembroTempo.
        if (campo != QLatin1String(d.caixa) || aberta(d.caixa, valor))
            continue;
        // A box closed closes what it opened, down the chain.
        for (const auto &[k, v] : Ao(QLatin1String(d.depende), fechado(d)).toStdMap())
            campos.insert(k, v);
    }
    return campos;
}

bool Habilitado(const QString &campo, const std::function<QString(const QString &)> &texto)
{
    for (const Dependencia &d : kDependencias)
        if (campo == QLatin1String(d.depende))
            return Habilitado(QLatin1String(d.caixa), texto) && aberta(d.caixa, texto(QLatin1String(d.caixa)));
    // A field that no box opens is always enabled.
    return true;
}

} // namespace CascataPreRequisitos
