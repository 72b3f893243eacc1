/*
 * Builds the SQL for reading, inserting and updating one row out of the keys of a QVariantMap.
 * Each key serves both as the column name and as the name of its bound parameter, so the map
 * itself can be passed on as the parameter list. Grava chooses between Insere and Atualiza.
 */
#include "events/RegistroDeTabela.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <QStringList>

namespace {

const QString kCodigo = QStringLiteral("Codigo");

} // namespace

QVariantMap RegistroDeTabela::Le(JetConnection &db, const QString &tabela, int codigo)
{
    const JetRecordset rs =
        db.Query(QStringLiteral("SELECT * FROM %1 WHERE Codigo = :codigo").arg(tabela), {{QStringLiteral("codigo"), codigo}});
    QVariantMap registro;
    // The emptiness test sits in the loop condition, so row 0 is not touched when the query found
    // nothing.
    for (int i = 0; !rs.IsEmpty() && i < rs.columns().size(); ++i)
        registro.insert(rs.columns().at(i), rs.value(0, i));
    return registro;
}

int RegistroDeTabela::Insere(JetConnection &db, const QString &tabela, const QVariantMap &campos)
{
    QStringList colunas, marcas;
    // Keys Data and Nome give the columns "Data,Nome" and the marks ":Data,:Nome"; one loop fills
    // both lists, which keeps them aligned.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        colunas << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
               campos);
    return campos.contains(kCodigo) ? campos.value(kCodigo).toInt() : int(db.LastInsertCode());
}

void RegistroDeTabela::Atualiza(JetConnection &db, const QString &tabela, int codigo, const QVariantMap &campos)
{
    QVariantMap parametros = campos;
    // The code must not be among the assignments; it is put back below from the argument, which
    // therefore wins over a "Codigo" in campos.
    parametros.remove(kCodigo);
    QStringList atribuicoes;
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
    parametros.insert(kCodigo, codigo);
    db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE Codigo = :Codigo").arg(tabela, atribuicoes.join(QLatin1Char(','))),
               parametros);
}

int RegistroDeTabela::Grava(JetConnection &db, const QString &tabela, const QVariantMap &campos, bool incluindo)
{
    const int codigo = campos.value(kCodigo).toInt();
    if (!incluindo) {
        Atualiza(db, tabela, codigo, campos);
        return codigo;
    }
    QVariantMap novos = campos;
    // Any code in the record is dropped, so that Insere leaves it out of the statement and takes
    // the number from LastInsertCode.
    novos.remove(kCodigo);
    return Insere(db, tabela, novos);
}
