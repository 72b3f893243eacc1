#pragma once

#include <QString>

class TMainSettings;

// What a person's node shows after the record is saved: its caption, its
// image and the one-line address kept in the node.
class LegendaParticipante
{
public:
    // Where the saved person's node stands.
    struct Contexto
    {
        bool arvoreRede = false;        // the affiliates network tree
        quint8 tipoNoSelecionado = 56;  // the kind of the selected node
        quint8 tipoObjeto = 56;         // the kind of the node's object
        QString nomeFuncao;             // the function of a person-with-function node
    };

    struct Pessoa
    {
        QString nome;
        QString tipoPessoa;  // "F" or "J"
        QString codVinculo;
        int idade = -9999;   // -9999: no birth date
    };

    static QString Legenda(const Contexto &contexto, const Pessoa &pessoa, const TMainSettings &settings);
    // A legal person's image by its bond; a physical person's by sex and death.
    static int Icone(const QString &tipoPessoa, const QString &sexo, bool falecido, const QString &codVinculo);
    static QString EnderecoCompleto(const QString &endereco, const QString &numero, const QString &complemento,
                                    const TMainSettings &settings);
};
