#pragma once

#include <QList>
#include <QString>

#include <optional>

// The choice of one qualification item for one person, which adding people
// to a team offers beside the person's own items ("..."): the person gets an
// existing item or one created on the spot. The people subsystem gives the
// real one (the windows "Escolha de Qualificação", "Filtra tipo de
// qualificação" and "Inclusão de Qualificação"); the program body hands it
// to the teams subsystem.
class EscolhaDeQualificacao
{
public:
    struct Pedido
    {
        int codPessoa = 0;
        QString nomePessoa;
        // The caller's "Mostrar apenas" and the kinds (TiposFuncao.Codigo)
        // ticked in its kind list: with it on, only items of those kinds that
        // the person does not hold yet are offered.
        bool mostrarApenas = false;
        QList<int> tipos;
    };

    struct Escolhida
    {
        int codFuncao = 0;
        QString nomeFuncao;
    };

    virtual ~EscolhaDeQualificacao() = default;

    // Shows the chooser modally. Empty when the user cancelled; otherwise
    // the person holds the item already (the chooser wrote it, in a
    // transaction of its own), and the caller adds the pair to its list.
    virtual std::optional<Escolhida> Escolhe(const Pedido &pedido) = 0;
};
