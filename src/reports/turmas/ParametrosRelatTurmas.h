#pragma once

#include <QDate>
#include <QString>

// What the class and cell reports take from the report-parameter window:
// the team (a class or a cell) and the person chosen, the month of the
// attendance sheets, the period (date parts), the kinds of attendee of the
// complete sheet, the class-list options and the Sunday-school choices.
// -9999 is no choice.
struct ParametrosRelatTurmas
{
    static constexpr int kNenhum = -9999;

    bool FiltraEquipe = false;
    int CodEquipe = kNenhum;
    QString NomeEquipe;

    bool FiltraPessoa = false;
    int CodPessoa = kNenhum;
    QString NomePessoa;

    int Mes = 1;
    int Ano = 2005;

    bool FiltraPeriodo = false;
    QDate Inicio;
    QDate Fim;

    bool Matriculados = true;
    bool Visitantes = true;
    bool Professores = true;

    bool ApenasAtivas = true;
    bool FiltraEquipeInicial = false;
    int CodEquipeInicial = kNenhum;
    bool IncluiFilhas = true;

    bool FiltraDataInicial = false;
    QDate DataInicial;
    int MinimoPresencas = 10;

    bool FiltraBibliografia = false;
    QString Bibliografia;

    // The cell reports' own frames: the mother cell and the leader by name,
    // the meeting district, the weekday ("1" Sunday to "7" Saturday).
    bool FiltraCelula = false;
    QString NomeCelula;
    bool FiltraLider = false;
    QString NomeLider;
    bool FiltraBairro = false;
    QString Bairro;
    bool FiltraDiaDaSemana = false;
    QString DiaDaSemana;

    QDate Hoje = QDate::currentDate();
};
