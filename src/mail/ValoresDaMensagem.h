#pragma once

#include <QDateTime>
#include <QString>

// What the composer and its dialogs chose for the message being written, as
// the template variables read it: the event, the team schedule, the amount
// and the recipient. Everything starts empty: no event, no team, no amount.
struct ValoresDaMensagem
{
    // The event (code 0: none chosen).
    int codEvento = 0;
    QString nomeDoEvento;
    QString nomeDoEventoParaAgenda;
    QString nomeDoTipoDeEvento;
    QString localDoEvento;
    QString dataDoEvento;  // dd/MM/yyyy
    QString horaDoEvento;  // HH:mm
    QDateTime dataDoEventoDateTime;
    QString liturgiaDoEvento;

    // The team schedule: the team (-9999 none) and the period.
    int codEquipe = -9999;
    QString nomeDaEquipe;
    QDateTime inicioDaEscala;
    QDateTime fimDaEscala;

    // The amount, kept to four decimal places.
    double valorMoeda = 0;

    // The recipient last selected: the name shown for it and its person code.
    QString destinatarioEmail;
    int codParticipante = -9999;
};
