#pragma once

// The boxes of the import window's options page, all checked unless the
// user unchecks them.
struct OpcoesImportacaoKTV
{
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
};
