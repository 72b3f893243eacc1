#pragma once

#include <QSet>
#include <QString>

// What the parameter page of the chart window holds: the ticked bonds and
// activity states, the congregation boxes, the period, and the class or
// cell, qualification type, information type and legal person chosen. Its
// defaults are those of a new window.
struct FiltrosDoGrafico
{
    // Every person bond, in the order the bond condition lists them.
    static QStringList CodigosDeVinculo()
    {
        return {QStringLiteral("M"), QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("F"),
                QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("V"),
                QStringLiteral("L"), QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("2"),
                QStringLiteral("3"), QStringLiteral("4")};
    }

    struct Congregacao
    {
        bool todos = true;
        bool localmente = true;
        bool nenhumLocal = false;
        bool emQualquer = false;
        bool naIgreja = false;
        bool naCongregacao = false;
        int codIgreja = 0;  // 0: no organisation chosen
    };

    struct Escolha
    {
        int codigo = 0;  // 0: nothing chosen
        QString nome;
        bool escolhida() const { return codigo != 0; }
    };

    static QSet<QString> TodosOsVinculos()
    {
        const QStringList codigos = CodigosDeVinculo();
        return {codigos.cbegin(), codigos.cend()};
    }

    QSet<QString> vinculos = TodosOsVinculos();
    bool ativo = true;
    bool inativo = false;
    Congregacao congrega;
    int mesInicial = 1;
    int anoInicial = 2000;
    int mesFinal = 12;
    int anoFinal = 2000;
    Escolha equipe;
    Escolha tipoQualificacao;
    Escolha tipoInformacao;
    Escolha pessoaJuridica;
};
