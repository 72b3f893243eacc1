/*
 * Writes catalogue rows for the upgrade steps through the StepSql it is given. The insert methods
 * ask with a Count whether a row is there and insert only when it is not, so the same list can be
 * run again. MapHistoricoDosTiposEquipe looks history types up by name, so the rows of
 * InsertTiposHistorico have to be in place before it runs. Whether a failed statement stops the
 * step or lets it go on depends on the mode of that StepSql.
 */
#include "core/schema/StepCatalogs.h"

#include "core/schema/StepSql.h"

#include <QVariantMap>

namespace {

// An empty text is bound as Null, so the optional columns hold Null and not a zero-length string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool found(StepSql &sql, const QString &statement, const QVariantMap &params)
{
    return sql.Count(statement, params) > 0;
}

// The order is tied to the cells list in MapHistoricoDosTiposEquipe, which uses the same index for
// both: index 2 pairs CodTipoHistFimSemFuncao with fimSemFuncao.
const QStringList kHistoryColumns{QStringLiteral("CodTipoHistInicioSemFuncao"),
                                  QStringLiteral("CodTipoHistInicioComFuncao"),
                                  QStringLiteral("CodTipoHistFimSemFuncao"),
                                  QStringLiteral("CodTipoHistFimComFuncao")};

} // namespace

void StepCatalogs::InsertTiposHistorico(StepSql &sql, const QVector<Seeds::TipoHistorico> &rows)
{
    for (const Seeds::TipoHistorico &t : rows) {
        // One map serves both the lookup and the INSERT; only the name decides whether the row is
        // there, so differing component columns in an existing row are left alone.
        const QVariantMap row{{QStringLiteral("nome"), t.nome},
                              {QStringLiteral("n1"), textOrNull(t.nomeComp1)},
                              {QStringLiteral("n2"), textOrNull(t.nomeComp2)},
                              {QStringLiteral("t1"), textOrNull(t.tipoComp1)},
                              {QStringLiteral("t2"), textOrNull(t.tipoComp2)}};
        if (found(sql, QStringLiteral("SELECT Count(*) FROM TiposHistorico WHERE Nome = :nome"), row))
            continue;
        sql.Run(QStringLiteral("INSERT INTO TiposHistorico (Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) "
                               "VALUES (:nome, :n1, :n2, :t1, :t2)"),
                row);
    }
}

// Each cell lists candidate names in order of preference, and the first one found in
// TiposHistorico supplies the code. With names A and B where only B exists, A gives no code and is
// skipped, B's code is written and the search ends. When none exists the column stays as it is.
void StepCatalogs::MapHistoricoDosTiposEquipe(StepSql &sql, const QVector<Seeds::HistoricoDoTipoEquipe> &rows)
{
    for (const Seeds::HistoricoDoTipoEquipe &map : rows) {
        const QVector<QStringList> cells{map.inicioSemFuncao, map.inicioComFuncao, map.fimSemFuncao,
                                         map.fimComFuncao};
        for (int i = 0; i < cells.size(); ++i) {
            for (const QString &name : cells.at(i)) {
                const std::optional<int> code = sql.Code(
                    QStringLiteral("SELECT Codigo FROM TiposHistorico WHERE Nome = :nome"), {{QStringLiteral("nome"), name}});
                if (!code)
                    continue;
                // The IS NULL test keeps a history type that was already chosen; arg() puts the
                // column name in both places of %1.
                sql.Run(QStringLiteral("UPDATE TiposEquipe SET %1 = :hist WHERE Codigo = :tipo AND %1 IS NULL")
                            .arg(kHistoryColumns.at(i)),
                        {{QStringLiteral("hist"), *code}, {QStringLiteral("tipo"), map.tipoEquipe}});
                // Leaves the names of this cell only; the next of the four columns is still
                // handled.
                break;
            }
        }
    }
}

void StepCatalogs::InsertTiposEquipe(StepSql &sql, const QVector<Seeds::CodigoNome> &rows)
{
    for (const Seeds::CodigoNome &t : rows) {
        const QVariantMap row{{QStringLiteral("c"), t.codigo}, {QStringLiteral("nome"), t.nome}};
        if (found(sql, QStringLiteral("SELECT Count(*) FROM TiposEquipe WHERE Codigo = :c"), row))
            continue;
        sql.Run(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome) VALUES (:c, :nome)"), row);
    }
}

void StepCatalogs::InsertByCode(StepSql &sql, const QString &table, const QVector<Seeds::CodigoNome> &rows)
{
    for (const Seeds::CodigoNome &t : rows) {
        // The code is bound as a number here, while InsertTiposEquipe binds it as the seed gives
        // it.
        const QVariantMap row{{QStringLiteral("c"), t.codigo.toInt()}, {QStringLiteral("nome"), t.nome}};
        if (found(sql, QStringLiteral("SELECT Count(*) FROM %1 WHERE Codigo = :c").arg(table), row))
            continue;
        sql.Run(QStringLiteral("INSERT INTO %1 (Codigo, Nome) VALUES (:c, :nome)").arg(table), row);
    }
}

// Each inner list needs at least one name, because the first is taken when no match is found. The
// others serve only to recognise a row that is stored under another name.
void StepCatalogs::InsertNames(StepSql &sql, const QString &table, const QVector<QStringList> &rows)
{
    for (const QStringList &names : rows) {
        bool present = false;
        for (const QString &name : names)
            present = present
                      || found(sql, QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = :nome").arg(table),
                               {{QStringLiteral("nome"), name}});
        if (!present)
            sql.Run(QStringLiteral("INSERT INTO %1 (Nome) VALUES (:nome)").arg(table),
                    {{QStringLiteral("nome"), names.first()}});
    }
}

void StepCatalogs::InsertNames(StepSql &sql, const QString &table, const QStringList &names)
{
    QVector<QStringList> rows;
    for (const QString &name : names)
        rows.append({name});
    // Each name becomes a list of one, so both overloads follow the same rule.
    InsertNames(sql, table, rows);
}

void StepCatalogs::MoveResourceTypes(StepSql &sql, const QString &group, const QStringList &types)
{
    const QVariantMap byName{{QStringLiteral("grupo"), group}};
    // With no such group there is no target, and with two or more the name does not say which is
    // meant; in both cases the types stay where they are.
    if (sql.Count(QStringLiteral("SELECT Count(*) FROM GruposRecursoTecnico WHERE Nome = :grupo"), byName) != 1)
        return;
    const int code = sql.Code(QStringLiteral("SELECT Codigo FROM GruposRecursoTecnico WHERE Nome = :grupo"), byName)
                         .value_or(0);
    for (const QString &type : types)
        sql.Run(QStringLiteral("UPDATE TiposRecursoTecnico SET CodGrupoRecurso = :grupo WHERE Nome = :tipo"),
                {{QStringLiteral("grupo"), code}, {QStringLiteral("tipo"), type}});
}
