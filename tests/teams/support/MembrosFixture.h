#pragma once

#include "BancoDeTeste.h"

#include <QDate>

// A database with the tables that putting people into teams reads and
// writes: people with their qualifications and movements, the teams, the
// age bands, the class prerequisites, the history and the audit of
// admissions without prerequisites. The movement type "Batismo" exists.
class MembrosFixture : public BancoDeTeste
{
public:
    MembrosFixture();

    int addEquipe(const QString &nome, int codPai, const QString &tipo = QStringLiteral("M"));
    // A physical person; sex, bond and birth date as given (empty values stored as null).
    int addPessoa(const QString &nome, const QString &sexo = QStringLiteral("M"), const QDate &nascimento = QDate(),
                  const QString &vinculo = QString(), const QString &tipoPessoa = QStringLiteral("F"));
    int addFuncao(const QString &nome, int tipoFuncao = 9);
    void addQualificacao(int pessoa, int funcao);
    // The membership row's key.
    int addMembro(int codEquipe, int codPessoa, const QVariant &codFuncao = QVariant(),
                  const QVariant &aprovado = QVariant());
    void addMovimento(int pessoa, int tipo, const QDate &data, const QString &sentido = QStringLiteral("A"),
                      const QString &externo = QStringLiteral("N"));
    int addFaixa(int inicio, int fim);
    void setCampo(const QString &tabela, int codigo, const QString &coluna, const QVariant &valor);

    int igreja = 0;
    int tipoBatismo = 0;
    int tipoCarta = 0;
    int tipoExclusao = 0;
};
