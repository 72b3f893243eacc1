#pragma once

#include <QString>

// Who a person is, in the few lines the people tree shows as its hint
// (name, age, address, phones, documents): what the team dialogs show on
// "Mostrar Informações da Pessoa Selecionada" and the events' performers
// dialog as its person list's hint. The people subsystem gives the real
// one; the program body hands it to the teams and events subsystems.
class InformacoesDaPessoa
{
public:
    virtual ~InformacoesDaPessoa() = default;

    // Empty when the person is not found.
    virtual QString Informacoes(int pessoa) = 0;
    // The person the people subsystem has loaded now (0: none), where the
    // dialogs that choose a person start.
    virtual int PessoaAtual() { return 0; }
};
