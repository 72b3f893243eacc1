#pragma once

#include <QString>

// Who a person is, in the few lines the people tree shows as its hint
// (name, age, address, phones, documents): what the team dialogs show on
// "Mostrar Informações da Pessoa Selecionada". The people subsystem gives
// the real one; the program body hands it to the teams subsystem.
class InformacoesDaPessoa
{
public:
    virtual ~InformacoesDaPessoa() = default;

    // Empty when the person is not found.
    virtual QString Informacoes(int pessoa) = 0;
};
