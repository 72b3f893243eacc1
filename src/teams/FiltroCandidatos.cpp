/*
 * Reads the candidates in one statement, either as person-and-function pairs or as persons alone,
 * and tests them one by one against the dialog's options. The name's beginning is applied by the
 * database; kind, person type, sex and age are tested in memory by PassaPar and PassaPessoa, so a
 * change of options needs no new query.
 */
#include "teams/FiltroCandidatos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"

namespace {

// Columns are read by position, so both SELECT lists must keep this order: five of the person,
// then three of the function. Without `comFuncao` the function's fields keep their defaults.
QVector<FiltroCandidatos::Candidato> le(const JetRecordset &rs, bool comFuncao)
{
    QVector<FiltroCandidatos::Candidato> lista;
    lista.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        FiltroCandidatos::Candidato c;
        c.codParticipante = rs.value(r, 0).toInt();
        c.nomeParticipante = rs.value(r, 1).toString();
        c.dataNasc = StoredDate::dateOf(rs.value(r, 2));
        c.sexo = rs.value(r, 3).toString();
        c.tipoPessoa = rs.value(r, 4).toString();
        if (comFuncao) {
            c.codFuncao = rs.value(r, 5).toInt();
            c.nomeFuncao = rs.value(r, 6).toString();
            c.tipoFuncao = rs.value(r, 7).toInt();
        }
        lista.append(c);
    }
    return lista;
}

// The condition on the person's name (P.Nome) that keeps the names beginning
// with the text, without regard to case: the database picks them, so a
// search in a church of 50,000 reads only the people it finds.
QString condicaoDoInicio(const QString &inicio, QVariantMap &params)
{
    // With no text there is neither a WHERE nor a bound value; the two must go together.
    if (inicio.isEmpty())
        return QString();
    params.insert(QStringLiteral("inicio"), JetFunctions::likeBeginning(inicio));
    // The C++ literal yields a single backslash, which LIKE then takes as the escape character in
    // the pattern.
    return QStringLiteral(" WHERE P.Nome LIKE :inicio ESCAPE '\\'");
}

} // namespace

QVector<FiltroCandidatos::Candidato> FiltroCandidatos::Pares(JetConnection &db, const QString &inicio)
{
    QVariantMap params;
    const QString onde = condicaoDoInicio(inicio, params);
    return le(db.Query(QStringLiteral(
                           "SELECT P.Codigo, P.Nome, P.DataNasc, P.Sexo, P.TipoPessoa, F.Codigo, F.Nome, F.TipoFuncao "
                           "FROM (ParticipanteXFuncoes X INNER JOIN Participantes P ON P.Codigo = X.CodParticipante) "
                           "INNER JOIN Funcoes F ON F.Codigo = X.CodFuncao")
                           + onde + QStringLiteral(" ORDER BY P.Nome, F.Nome"),
                       params),
              true);
}

QVector<FiltroCandidatos::Candidato> FiltroCandidatos::Pessoas(JetConnection &db, const QString &inicio)
{
    QVariantMap params;
    const QString onde = condicaoDoInicio(inicio, params);
    return le(db.Query(QStringLiteral("SELECT P.Codigo, P.Nome, P.DataNasc, P.Sexo, P.TipoPessoa FROM Participantes P")
                           + onde + QStringLiteral(" ORDER BY P.Nome"),
                       params),
              false);
}

bool FiltroCandidatos::TipoMarcado(int tipoFuncao, const Opcoes &o)
{
    // The position of the kind in the table is the position of its tick: kind 11 reads marcados[0]
    // and kind 15 marcados[1]. A kind outside the table counts as unticked.
    for (std::size_t i = 0; i < kTiposPorPosicao.size(); ++i)
        if (kTiposPorPosicao[i] == tipoFuncao)
            return o.marcados[i];
    return false;
}

bool FiltroCandidatos::PassaPessoa(const Candidato &c, const Opcoes &o, const QDate &hoje)
{
    // For organisations the sex and age options are ignored.
    if (!o.fisica)
        return c.tipoPessoa == QLatin1String("J");
    // The test for an empty sex can't be dropped, because QString::contains finds an empty string
    // in any text and would let the person through.
    if (c.tipoPessoa != QLatin1String("F") || c.sexo.trimmed().isEmpty() || !o.sexos.contains(c.sexo.trimmed()))
        return false;
    if (!o.filtraFaixa)
        return true;
    const int idade = U_OV_VarConversion::IdadeN(c.dataNasc, hoje);
    // Both ends are included: 18 to 25 accepts 18 and 25. The value -9999 is refused whatever the
    // limits are.
    return idade != -9999 && o.idadeInicial <= idade && idade <= o.idadeFinal;
}

bool FiltroCandidatos::PassaPar(const Candidato &c, const Opcoes &o, const QDate &hoje)
{
    // The kind matters only with `mostrarApenas`; otherwise a pair passes or fails on its person
    // alone.
    if (o.mostrarApenas && !TipoMarcado(c.tipoFuncao, o))
        return false;
    return PassaPessoa(c, o, hoje);
}
