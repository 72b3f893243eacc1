#pragma once

#include "BancoDeTeste.h"

#include <QDate>

// People are written with designated initializers, the fields left out
// keeping their defaults; this compiler warns about those all the same.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A small church for the charts: people of both kinds, age bands, classes
// and cells with their students, teachers and attendance, membership
// movements and the numbers kept for a legal person.
class GraficosFixture : public BancoDeTeste
{
public:
    GraficosFixture();

    struct Pessoa
    {
        QString nome;
        QString vinculo = QStringLiteral("M");
        QString tipo = QStringLiteral("F");
        QString sexo;
        QDate nascimento;
        QString bairro;
        QString congrega = QStringLiteral("L");
        int igreja = 0;
        QString ativo = QStringLiteral("S");
        QVariant estadoCivil;
        QDate falecimento;
    };
    int addPessoa(const Pessoa &p);
    void addFaixa(const QString &nome, int inicio, int fim);
    int addEquipe(const QString &nome, const QString &tipo, bool escolaBiblica = true, bool ativa = true);
    void matricula(int equipe, int pessoa, int funcao = 0);
    void presenca(int equipe, int pessoa, const QDate &data, bool presente = true);
    void movimento(int pessoa, const QString &sentido, const QDate &data, const QString &externo = QStringLiteral("N"));
    void valor(int pessoa, int tipo, const QString &periodo, double valor);
    int addTipoQualificacao(const QString &nome);
    int addQualificacao(const QString &nome, int tipo);
    void qualifica(int pessoa, int funcao);

private:
    int m_movimento = 0;
};
