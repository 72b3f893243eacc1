#pragma once

#include "reports/charts/ConsultaDoGrafico.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

class TMainSettings;

// One slice of a pie or one bar: its label, its value and, for bars, the
// date it stands for.
struct PontoDoGrafico
{
    QString nome;
    double valor = 0;
    QDate data;
    bool operator==(const PontoDoGrafico &o) const { return nome == o.nome && valor == o.valor && data == o.data; }
};

// An age band of the people's register.
struct FaixaEtaria
{
    QString nome;
    int inicio = 0;
    int fim = 0;
};

// What a kind's builder is given besides the page's choices.
struct ContextoDoGrafico
{
    const TMainSettings &settings;
    QDate hoje;
    QVector<FaixaEtaria> faixas;  // in ascending starting age
};

// What a kind's builder gives the window: a refusal with the box to go back
// to, or the statement of its rows (columns Nome and Valor for a pie, Data
// and Valor for bars).
struct ConstrucaoDoGrafico
{
    enum class Foco { Nenhum, Equipe, Qualificacao, TipoInformacao, PessoaJuridica };

    static ConstrucaoDoGrafico Recusa(const QString &mensagem, Foco foco)
    {
        ConstrucaoDoGrafico c;
        c.recusa = mensagem;
        c.foco = foco;
        return c;
    }
    bool Recusada() const { return !recusa.isEmpty(); }

    QString recusa;
    Foco foco = Foco::Nenhum;
    ConsultaDoGrafico consulta;
    // Slices whose Nome is a code: the label of each code (an unknown code
    // labels nothing); slices of equal labels become one.
    std::optional<QHash<QString, QString>> nomesDosCodigos;
    // Bars whose Data is a "yyyy/MM" period rather than a date.
    bool dataEmPeriodo = false;
};
