#include "events/RegistroDeTabela.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <QStringList>

QVariantMap RegistroDeTabela::Le(JetConnection &db, const QString &tabela, int codigo)
{
    const JetRecordset rs =
        db.Query(QStringLiteral("SELECT * FROM %1 WHERE Codigo = :codigo").arg(tabela), {{QStringLiteral("codigo"), codigo}});
    QVariantMap registro;
    for (int i = 0; !rs.IsEmpty() && i < rs.columns().size(); ++i)
        registro.insert(rs.columns().at(i), rs.value(0, i));
    return registro;
}

int RegistroDeTabela::Grava(JetConnection &db, const QString &tabela, const QVariantMap &campos, bool incluindo)
{
    QVariantMap parametros;
    QStringList colunas, marcas, atribuicoes;
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        if (it.key() == QLatin1String("Codigo"))
            continue;
        colunas << it.key();
        marcas << QLatin1Char(':') + it.key();
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
        parametros.insert(it.key(), it.value());
    }
    if (incluindo) {
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(QLatin1Char(',')),
                                                                      marcas.join(QLatin1Char(','))),
                   parametros);
        return int(db.LastInsertCode());
    }
    parametros.insert(QStringLiteral("Codigo"), campos.value(QStringLiteral("Codigo")));
    db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE Codigo = :Codigo").arg(tabela, atribuicoes.join(QLatin1Char(','))),
               parametros);
    return campos.value(QStringLiteral("Codigo")).toInt();
}
