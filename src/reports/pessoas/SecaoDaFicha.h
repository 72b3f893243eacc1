#pragma once

#include <QString>

#include <array>

// The sections of the personal data sheet, as the sections dialog lists
// them (its items' order) and as the sheet prints them: Família right
// after Movimentação, though last in the list.
class SecaoDaFicha
{
public:
    enum Secao {
        Identificacao,
        Endereco,
        Contato,
        Origem,
        Observacoes,
        Anotacoes,
        Movimentacao,
        Historico,
        Integracao,
        Qualificacao,
        Familia,
        Quantas
    };
    // One tick a section, by the dialog's order.
    using Marcadas = std::array<bool, Quantas>;

    static const std::array<Secao, Quantas> &OrdemDeImpressao();
    // The dialog's caption of the section.
    static QString Nome(Secao secao);
    // The line that opens the section on the sheet.
    static QString Titulo(Secao secao);
    // Whether an organisation's sheet may have the section.
    static bool DePessoaJuridica(Secao secao);
    // Every section ticked.
    static Marcadas Todas();
};
