#pragma once

#include <QDate>
#include <QString>

#include <array>

// What an event, team, song or agenda report is asked for: the filter boxes
// of the parameter form and the values chosen in them. A ticked box with
// nothing chosen carries -9999, which no row has.
struct ParametrosRelatEventos
{
    static constexpr int kNenhum = -9999;

    bool FiltraPorPeriodo = false;
    QDate DataInicial;
    QDate DataFinal;

    bool FiltraPorEvento = false;
    int ParamCodEvento = kNenhum;
    bool FiltraPorTipoEvento = false;
    int ParamCodTipoEvento = kNenhum;
    bool FiltraPorEquipe = false;
    int ParamCodEquipe = kNenhum;
    bool FiltraPorParticipante = false;
    int ParamCodParticipante = kNenhum;
    bool FiltraPorFuncao = false;
    int ParamCodFuncao = kNenhum;
    bool FiltraPorTipoFuncao = false;
    int ParamCodTipoFuncao = kNenhum;
    bool FiltraPorMusica = false;
    int ParamCodMusica = kNenhum;
    // The song reports: the song-type letters ticked ("C", "H", "O"), the
    // theme chosen (by name, empty when none) and the author's name typed.
    QString TiposMusica = QStringLiteral("CHO");
    bool FiltraPorTema = false;
    QString ParamTema;
    QString NomeDoAutor;
    // The chosen event's name as its list shows it (the title of some reports).
    QString NomeDoEvento;

    // The agenda: " Mostrar " "Eventos incluídos na agenda", "Inclui subeventos".
    bool SoEventosDaAgenda = false;
    bool IncluiSubeventos = false;

    // The team members: "Inclui eq. filhas", the team-type letters and the
    // two function boxes.
    bool IncluiEquipesFilhas = false;
    QString TiposEquipe;
    bool PessoasSemFuncao = true;
    bool PessoasComFuncao = true;

    // The complete summary: the eight sections in the dialog's order
    // ("Ordem de Culto/Roteiro" first) and the page break per sub-event.
    std::array<bool, 8> Secoes{true, true, true, true, true, true, true, true};
    bool QuebraPorSubevento = false;
};
