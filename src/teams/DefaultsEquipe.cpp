/*
 * Builds column maps for a new team and writes nothing to the database itself. Novos first sets
 * what all teams share, then takes one of three ways: suppliers, a parent whose type is not A, or
 * a class group. The order matters, as the suppliers tree wins whatever the parent's type.
 */
#include "teams/DefaultsEquipe.h"

namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

} // namespace

DefaultsEquipe::Valores DefaultsEquipe::Novos(const Contexto &contexto, const QDate &hoje)
{
    Valores v;
    // A reference into v, so the early returns carry the values set so far.
    QVariantMap &c = v.campos;
    c.insert(QStringLiteral("Ativa"), S);
    c.insert(QStringLiteral("Virtual"), N);
    c.insert(QStringLiteral("CodEquipePai"), contexto.codPai);
    if (contexto.fornecedores) {
        c.insert(QStringLiteral("TipoEquipe"), QStringLiteral("F"));
        c.insert(QStringLiteral("Externa"), S);
        return v;
    }
    c.insert(QStringLiteral("Externa"), N);
    if (contexto.tipoPai != QLatin1String("A")) {
        c.insert(QStringLiteral("TipoEquipe"), QStringLiteral("M"));
        c.insert(QStringLiteral("EscolaBiblica"), N);
        return v;
    }
    v.turma = true;
    c.insert(QStringLiteral("TipoEquipe"), QStringLiteral("U"));
    c.insert(QStringLiteral("EscolaBiblica"), S);
    c.insert(QStringLiteral("Avaliacao"), N);
    c.insert(QStringLiteral("DataInic"), hoje);
    // Without a course the three texts are left out of the map, not set to empty.
    if (contexto.curso) {
        c.insert(QStringLiteral("Assunto"), contexto.curso->assunto);
        c.insert(QStringLiteral("Objetivo"), contexto.curso->objetivo);
        c.insert(QStringLiteral("Programa"), contexto.curso->programa);
    }
    return v;
}

QVariantMap DefaultsEquipe::PreRequisitos()
{
    QVariantMap c;
    // The number columns and PreRequisitosEquipe are not in this map; only the listed flags start
    // at N.
    for (const char *coluna : {"PreRequisitosBatizado", "PreRequisitosNumMax", "PreRequisitosEquipeFilha",
                               "PreRequisitosSerMembro", "PreRequisitosMembroHaMaisDe"})
        c.insert(QString::fromLatin1(coluna), N);
    c.insert(QStringLiteral("PreRequisitosSexo"), QStringLiteral("FM"));
    return c;
}
