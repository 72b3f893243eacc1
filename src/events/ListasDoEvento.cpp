/*
 * Runs the queries that fill the choices of an event. The list methods pick a query and pass it to
 * le, which turns rows into items.
 */
#include "events/ListasDoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/NomeDaPessoa.h"

namespace {

// The resource group of rooms, halls and buildings.
constexpr int kGrupoEspacoFisico = 8;

} // namespace

// Relies on column order: the code must be the first column selected and the name the second. No
// rows give an empty list.
QVector<ListasDoEvento::Item> ListasDoEvento::le(const QString &sql, const QVariantMap &parametros) const
{
    const JetRecordset rs = m_db.Query(sql, parametros);
    QVector<Item> itens;
    for (int i = 0; i < rs.RecordCount(); ++i)
        itens.append({rs.value(i, 0), rs.text(i, 1)});
    return itens;
}

QVector<ListasDoEvento::Item> ListasDoEvento::Locais(bool externo) const
{
    // An external event chooses among participants of type 'J'; otherwise the resources whose type
    // belongs to the physical-space group are offered.
    if (externo)
        return le(QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'J' ORDER BY Nome"));
    return le(QStringLiteral("SELECT R.Codigo, R.Nome FROM RecursosTecnicos R INNER JOIN TiposRecursoTecnico T "
                             "ON T.Codigo = R.CodTipo WHERE T.CodGrupoRecurso = :grupo ORDER BY R.Nome"),
              {{QStringLiteral("grupo"), kGrupoEspacoFisico}});
}

QVector<ListasDoEvento::Item> ListasDoEvento::Responsaveis(const QString &tipo) const
{
    if (tipo == QLatin1String("E"))
        return le(QStringLiteral("SELECT Codigo, Nome FROM Equipes ORDER BY Nome"));
    return le(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
}

QString ListasDoEvento::NomeDoResponsavel(const QString &tipo, int codigo) const
{
    if (tipo != QLatin1String("E"))
        return NomeDaPessoa(m_db, codigo);
    // Codes of teams and people come from different tables, so tipo must be the one stored with
    // the code.
    return m_db.Scalar(QStringLiteral("SELECT Nome FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).toString();
}

QVector<ListasDoEvento::Item> ListasDoEvento::Projetos() const
{
    return le(QStringLiteral("SELECT Codigo, Nome FROM Projetos ORDER BY Nome"));
}
