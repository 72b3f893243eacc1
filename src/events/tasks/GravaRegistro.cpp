/*
 * Builds INSERT and UPDATE statements from a map of field names to values, using each name both as
 * the column and as its bound parameter.
 */
#include "events/tasks/GravaRegistro.h"

#include "core/db/JetConnection.h"

#include <QStringList>

int GravaRegistro::Insere(JetConnection &db, const QString &tabela, const QVariantMap &campos)
{
    // Both lists are filled in the same pass, so columns and markers line up: Codigo and Nome give
    // (Codigo,Nome) and (:Codigo,:Nome).
    QStringList colunas, marcas;
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        colunas << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
               campos);
    return campos.contains(QStringLiteral("Codigo")) ? campos.value(QStringLiteral("Codigo")).toInt()
                                                     : int(db.LastInsertCode());
}

void GravaRegistro::Atualiza(JetConnection &db, const QString &tabela, int codigo, const QVariantMap &campos)
{
    QStringList atribuicoes;
    QVariantMap parametros = campos;
    // Codigo is taken out so that it does not enter the SET list, then put back to bind the WHERE.
    parametros.remove(QStringLiteral("Codigo"));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
    parametros.insert(QStringLiteral("Codigo"), codigo);
    db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE Codigo = :Codigo").arg(tabela, atribuicoes.join(QLatin1Char(','))),
               parametros);
}
