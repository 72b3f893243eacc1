#pragma once

#include <QString>

// The boxes of the import window's options page, all checked unless the
// user unchecks them, and its " Opções " group: what to do with a hymn or
// reading the hymnal already has, and "Apenas um hino" with its number.
struct OpcoesImportacaoKTV
{
    // " Ao encontrar o hino/leitura ".
    enum class Modo { NaoImportar = 0, Substituir = 1, Decidir = 2 };

    bool congPartPDF = true;
    bool letras = true;
    bool congMIDI = true;
    bool facilPartPDF = true;
    bool facilMIDI = true;
    bool cifrado = true;
    bool ppt = true;
    bool notasHist = true;
    bool letrasCifradas = true;
    bool infoHinos = true;
    bool leituras = true;
    Modo modo = Modo::Substituir;
    // "Apenas um hino": the hymns, files and readings steps take only the
    // hymn or reading of this three-digit number.
    bool apenasUm = false;
    QString numero = QStringLiteral("000");

    // Whether a row of the edition, by its six-digit number, is taken.
    bool Seleciona(const QString &numeroDaEdicao) const
    {
        return !apenasUm || numeroDaEdicao == QStringLiteral("000") + numero;
    }
};
