/*
 * Changes the rows of Permissoes and the group rows of GruposXPermissoes that go with them. Add
 * writes a permission and then calls Placeholders, which gives a refusal to the groups that have
 * no row for it yet. Grant also writes only where the pair of permission and group has no row, so
 * the first writer of a pair wins and the order of the calls matters.
 */
#include "core/schema/StepPermissions.h"

#include "core/schema/StepSql.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace {

// Cuts the current time to whole seconds: 10:15:30.250 less its 250 ms becomes 10:15:30.000.
QDateTime now()
{
    const QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

// "E" marks a hierarchical permission; for the others the column gets Null.
QVariant aPartirDeOf(bool hierarchical)
{
    return hierarchical ? QVariant(QStringLiteral("E")) : QVariant();
}

} // namespace

void StepPermissions::Add(StepSql &sql, const QVector<SeedPermissoesAfterLogin::Row> &rows)
{
    for (const SeedPermissoesAfterLogin::Row &row : rows) {
        const QVariantMap params{{QStringLiteral("codigo"), row.code},
                                 {QStringLiteral("nome"), row.name},
                                 {QStringLiteral("apartirde"), aPartirDeOf(row.hierarchical)}};
        // A row with either the code or the name counts as present, so neither is entered twice.
        const int existing = sql.Count(
            QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo = :codigo OR Nome = :nome"),
            params);
        if (existing == 0)
            sql.Run(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) "
                                   "VALUES (:codigo, :nome, :apartirde, 'S')"),
                    params);
        // Runs even when the permission was already there, so a repeated step also reaches groups
        // created since the first run.
        Placeholders(sql, row.code);
    }
}

void StepPermissions::Rename(StepSql &sql, const QVector<SeedPermissoesAfterLogin::Rename> &renames)
{
    // On a second run the old name is no longer found and the UPDATE touches no row. The plain
    // form leaves APartirDe as it was; it does not clear it.
    for (const SeedPermissoesAfterLogin::Rename &rename : renames) {
        const QVariantMap params{{QStringLiteral("de"), rename.from}, {QStringLiteral("para"), rename.to}};
        sql.Run(rename.hierarchical
                    ? QStringLiteral("UPDATE Permissoes SET Nome = :para, APartirDe = 'E' WHERE Nome = :de")
                    : QStringLiteral("UPDATE Permissoes SET Nome = :para WHERE Nome = :de"),
                params);
    }
}

void StepPermissions::Delete(StepSql &sql, const QStringList &names)
{
    for (const QString &name : names)
        sql.Run(QStringLiteral("DELETE FROM Permissoes WHERE Nome = :nome"), {{QStringLiteral("nome"), name}});
}

// A placeholder with "N" counts as an existing row. Once Add has run for a permission, a Grant of
// "S" to one of the groups it covered returns without changing anything, so a grant that should
// win must be written before the placeholders.
void StepPermissions::Grant(StepSql &sql, int permission, int group, const QString &permite,
                            const QVariant &aPartirDe)
{
    const QVariantMap params{{QStringLiteral("perm"), permission},
                             {QStringLiteral("grupo"), group},
                             {QStringLiteral("permite"), permite},
                             {QStringLiteral("apartirde"), aPartirDe},
                             {QStringLiteral("agora"), now()}};
    if (sql.Count(QStringLiteral("SELECT Count(*) FROM GruposXPermissoes "
                                 "WHERE CodPermissao = :perm AND CodGrupo = :grupo"),
                  params)
        > 0)
        return;
    sql.Run(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe, "
                           "DataCriacaoPerm, UserNameCriacao) "
                           "VALUES (:perm, :grupo, :permite, :apartirde, :agora, 'sistema')"),
            params);
}

// One INSERT ... SELECT covers all the groups: NOT EXISTS leaves out those that already have a
// row, whatever its Permite. If groups 1, 2 and 3 exist and 2 has a grant, rows are added for 1
// and 3.
void StepPermissions::Placeholders(StepSql &sql, int permission)
{
    sql.Run(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, "
                           "DataCriacaoPerm, UserNameCriacao) "
                           "SELECT :perm, g.Codigo, 'N', :agora, 'sistema' FROM Grupos g "
                           "WHERE NOT EXISTS (SELECT * FROM GruposXPermissoes x "
                           "WHERE x.CodPermissao = :perm AND x.CodGrupo = g.Codigo)"),
            {{QStringLiteral("perm"), permission}, {QStringLiteral("agora"), now()}});
}
