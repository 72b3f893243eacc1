/*
 * Creates the relationship types from the program's own seed list, then writes kinship rows and
 * reads them back as text. The types go in with the constructor, so tests can link people at once.
 */
#include "FamiliasFixture.h"

#include "core/schema/SeedCatalogosAfterLogin.h"

FamiliasFixture::FamiliasFixture()
{
    // The base constructor has already opened the database but does not create this table.
    ReferenceTables::Create(db(), {QStringLiteral("TiposRelacionamento")});
    for (const auto &t : SeedCatalogosAfterLogin::TiposRelacionamento())
        exec(QStringLiteral("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF, Tipo, NumSeq) "
                            "VALUES (:c, :om, :of, :dm, :df, :t, :n)"),
             {{QStringLiteral("c"), t.codigo}, {QStringLiteral("om"), t.origemM}, {QStringLiteral("of"), t.origemF},
              {QStringLiteral("dm"), t.destinoM}, {QStringLiteral("df"), t.destinoF}, {QStringLiteral("t"), t.tipo},
              {QStringLiteral("n"), t.numSeq}});
}

// Writes one direction only; the way back needs a second call.
void FamiliasFixture::liga(int origem, int destino, int tipo)
{
    exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, :t)"),
         {{QStringLiteral("o"), origem}, {QStringLiteral("d"), destino}, {QStringLiteral("t"), tipo}});
}

QStringList FamiliasFixture::relacoes()
{
    const JetRecordset rs =
        db().Query(QStringLiteral("SELECT CodOrigem, CodDestino, CodTipoRelacionamento FROM Relacionamentos"));
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas << QStringLiteral("%1>%2:%3").arg(rs.value(r, 0).toInt()).arg(rs.value(r, 1).toInt()).arg(rs.value(r, 2).toInt());
    // The query gives no order. Sorting is by text, so "10>1:2" comes before "2>1:2".
    linhas.sort();
    return linhas;
}
