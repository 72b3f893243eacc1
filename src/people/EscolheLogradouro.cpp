/*
 * Finds people registered under a postal code and copies one found address into the record being
 * edited. Lista runs the SELECT made by statement, which gives home and work columns the same
 * aliases; Importa reads by those aliases and writes to the fields that opcoes.empresa picks.
 * Importa needs the options Lista was called with, since they decide which columns are present and
 * what they hold.
 */
#include "people/EscolheLogradouro.h"

#include "core/db/JetConnection.h"
#include "people/dtmParticipantes.h"

#include <QStringList>

namespace {

QString statement(const EscolheLogradouro::Opcoes &o)
{
    // Aliases without a work column are selected as empty texts, so both modes return the same set
    // of columns.
    QString campos = o.empresa
        ? QStringLiteral("EnderecoTrab AS Logradouro, NumeroTrab AS Numero, ComplementoTrab AS Complemento, "
                         "BairroTrab AS Bairro, RegiaoCidadeTrab AS Regiao, '' AS Referencia, CidadeTrab AS Cidade, "
                         "UFTrab AS UF, '' AS Pais")
        : QStringLiteral("EnderecoCompleto AS Logradouro, Numero, Complemento, Bairro, RegiaoCidade AS Regiao, "
                         "ReferenciaEnd AS Referencia, Cidade, UF, Pais");
    if (o.visualizaPessoas)
        campos += o.empresa ? QStringLiteral(", '' AS NumID, NomeEmpresa AS Nome") : QStringLiteral(", NumID, Nome");
    // DISTINCT compares all selected columns: with visualizaPessoas, NumID and Nome count too, so
    // two people at one address remain two rows if either differs.
    QString sql = QStringLiteral("SELECT ") + (o.distintos ? QStringLiteral("DISTINCT ") : QString()) + campos
                  + QStringLiteral(" FROM Participantes WHERE Codigo <> :codigo AND ")
                  + (o.empresa ? QStringLiteral("CEPTrab") : QStringLiteral("CEP")) + QStringLiteral(" = :cep");
    // The person may stand on either end of a relationship, hence the UNION of both directions;
    // for work addresses the option has no effect.
    if (o.somenteFamiliares && !o.empresa)
        sql += QStringLiteral(" AND Codigo IN (SELECT CodDestino FROM Relacionamentos WHERE CodOrigem = :codigo "
                              "UNION SELECT CodOrigem FROM Relacionamentos WHERE CodDestino = :codigo)");
    return sql;
}

} // namespace

JetRecordset EscolheLogradouro::Lista(JetConnection &db, const Opcoes &opcoes, int codParticipante, const QString &cep)
{
    return db.Query(statement(opcoes), {{QStringLiteral("codigo"), codParticipante}, {QStringLiteral("cep"), cep}});
}

int EscolheLogradouro::ContaCEP(JetConnection &db, const QString &cep, bool empresa)
{
    // Unlike Lista, this leaves nobody out, so the stored record of the person being edited counts
    // as well if it has the code.
    return db.Scalar(empresa ? QStringLiteral("SELECT Count(*) FROM Participantes WHERE CEPTrab = :cep")
                             : QStringLiteral("SELECT Count(*) FROM Participantes WHERE CEP = :cep"),
                     {{QStringLiteral("cep"), cep}})
        .toInt();
}

void EscolheLogradouro::Importa(TdmParticipantes &dm, const JetRecordset &lista, int linha, const Opcoes &opcoes)
{
    auto copia = [&](const char *coluna, const char *destino) {
        dm.SetCampo(QString::fromLatin1(destino), lista.value(linha, QString::fromLatin1(coluna)));
    };
    if (opcoes.empresa) {
        copia("Bairro", "BairroTrab");
        copia("Cidade", "CidadeTrab");
        copia("UF", "UFTrab");
        copia("Logradouro", "EnderecoTrab");
        if (opcoes.importaNumero) {
            copia("Numero", "NumeroTrab");
            copia("Complemento", "ComplementoTrab");
        }
        // The list has a Nome column only when visualizaPessoas was set, so the company name can
        // be copied only then.
        if (opcoes.importaNomeEmpresa && opcoes.visualizaPessoas)
            copia("Nome", "NomeEmpresa");
        return;
    }
    copia("Bairro", "Bairro");
    copia("Cidade", "Cidade");
    copia("Pais", "Pais");
    copia("UF", "UF");
    copia("Logradouro", "EnderecoCompleto");
    copia("Referencia", "ReferenciaEnd");
    if (opcoes.importaNumero) {
        copia("Numero", "Numero");
        copia("Complemento", "Complemento");
    }
}
