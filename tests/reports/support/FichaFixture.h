#pragma once

#include "BancoDeTeste.h"

#include <QDate>
#include <QVariantMap>

// A church of a dozen people and organisations with what their personal
// data sheets show: documents, addresses, families, movements, history,
// teams, qualifications and private annotations; and what the
// report-parameter window lists.
class FichaFixture : public BancoDeTeste
{
public:
    FichaFixture();

    // A person with the given columns (TipoPessoa "F", Sexo "M", CodVinculo
    // "M", Ativo "S" unless given).
    int pessoa(const QString &nome, const QVariantMap &colunas = {});
    // `de` is the origin of the relation, `para` its destination.
    void relacao(int de, int para, int tipo);
    void movimento(int pessoa, const QDate &data, const QString &sentido, const QString &tipo, const QString &igreja,
                   const QString &pastor);
    void historico(int pessoa, const QDate &data, const QString &tipo, const QString &complemento);
    // Membership of a team, with the function's name or without one.
    void membro(int pessoa, const QString &equipe, const QString &funcao = QString());
    void qualificacao(int pessoa, const QString &tipo, const QString &funcao);
    void anotacao(int pessoa, const QString &usuario, const QString &texto);

private:
    int codigo(const QString &tabela, const QString &nome, const QVariantMap &mais = {});
};
