/*
 * Turns the choice of a meeting place into field values and pick lists. One table pairs each
 * person column with a cell field, and both the clearing and the copying walk it, so they fill the
 * same keys. The lists share a single reader of code and name rows. It only reads the database;
 * applying the returned maps to the record is left to the caller.
 */
#include "teams/LocalDaCelula.h"

#include "core/db/JetConnection.h"
#include "core/db/NomeDaPessoa.h"

namespace {

struct Campo
{
    const char *pessoa;
    const char *celula;
    int largura;
};

// The person's address field, the cell's, and the width of the cell's.
constexpr Campo kEndereco[] = {
    {"CEP", "CEPCelula", 9},
    {"EnderecoCompleto", "EnderecoCelula", 50},
    {"Numero", "NumeroCelula", 25},
    {"Complemento", "ComplementoCelula", 40},
    {"Bairro", "BairroCelula", 35},
    {"Cidade", "CidadeCelula", 35},
    {"UF", "UFCelula", 2},
    {"Pais", "PaisCelula", 40},
    {"ReferenciaEnd", "ReferenciaEnd", 100},
};

} // namespace

LocalDaCelula::Caixas LocalDaCelula::CaixasDoTipo(const QString &tipoLocal)
{
    return {tipoLocal == QLatin1String("I"), tipoLocal == QLatin1String("P")};
}

QVariantMap LocalDaCelula::EnderecoLimpo()
{
    QVariantMap campos;
    // Each field is present with a null value, so a caller that applies the map blanks the old
    // address instead of leaving it in place.
    for (const Campo &c : kEndereco)
        campos.insert(QLatin1String(c.celula), QVariant());
    return campos;
}

QVariantMap LocalDaCelula::EnderecoDaPessoa(int pessoa) const
{
    QStringList colunas;
    for (const Campo &c : kEndereco)
        colunas << QLatin1String(c.pessoa);
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT %1 FROM Participantes WHERE Codigo = :p").arg(colunas.join(u", ")),
                                       {{QStringLiteral("p"), pessoa}});
    QVariantMap campos;
    // An unknown person gives a map without keys, unlike EnderecoLimpo, so applying it changes no
    // field.
    if (rs.IsEmpty())
        return campos;
    // Column i of the result is entry i of the table because the SELECT list was built in the same
    // order.
    for (int i = 0; i < int(std::size(kEndereco)); ++i) {
        // A street of 60 characters keeps its first 50; an empty text becomes null.
        const QString valor = rs.text(0, i).left(kEndereco[i].largura);
        campos.insert(QLatin1String(kEndereco[i].celula), valor.isEmpty() ? QVariant() : QVariant(valor));
    }
    return campos;
}

QString LocalDaCelula::NomeDaPessoa(int codigo) const
{
    return ::NomeDaPessoa(m_db, codigo);
}

QVector<QPair<int, QString>> LocalDaCelula::lista(const QString &sql, const QVariantMap &params) const
{
    // The query must select the code first and the name second.
    const JetRecordset rs = m_db.Query(sql, params);
    QVector<QPair<int, QString>> itens;
    for (int i = 0; i < rs.RecordCount(); ++i)
        itens.append({rs.value(i, 0).toInt(), rs.text(i, 1)});
    return itens;
}

QVector<QPair<int, QString>> LocalDaCelula::LocaisDaIgreja() const
{
    return lista(QStringLiteral(
        "SELECT RecursosTecnicos.Codigo, RecursosTecnicos.Nome FROM RecursosTecnicos INNER JOIN TiposRecursoTecnico ON "
        "TiposRecursoTecnico.Codigo = RecursosTecnicos.CodTipo WHERE TiposRecursoTecnico.CodGrupoRecurso = 8 "
        "ORDER BY RecursosTecnicos.Nome"));
}

QVector<QPair<int, QString>> LocalDaCelula::OutrasCelulas(int celula) const
{
    return lista(QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE TipoEquipe = 'C' AND Codigo <> :c ORDER BY Nome"),
                 {{QStringLiteral("c"), celula}});
}

QVector<QPair<int, QString>> LocalDaCelula::Pessoas() const
{
    return lista(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
}
