#pragma once

#include <QStringList>

// The tables the events subsystem reads once installed in the navigation:
// the events and their types, their days, reservations, people, teams,
// tasks with their types and songs, and the lists of the event page.
struct TabelasDosEventos
{
    static QStringList Nomes()
    {
        return {QStringLiteral("Eventos"),        QStringLiteral("TiposEvento"),
                QStringLiteral("DatasHorasEventos"), QStringLiteral("RecursosReservados"),
                QStringLiteral("RecursosTecnicos"), QStringLiteral("Agenda"),
                QStringLiteral("EquipesNoEvento"), QStringLiteral("ParticipantesXFuncoesNoEvento"),
                QStringLiteral("Tarefas"),        QStringLiteral("Musicas"),
                QStringLiteral("Equipes"),        QStringLiteral("Projetos"),
                QStringLiteral("TiposRecursoTecnico"), QStringLiteral("EquipesNaMusica"),
                QStringLiteral("ParticipantesXFuncoesNaMusica"), QStringLiteral("TiposTarefa"),
                QStringLiteral("TiposEventoXTiposTarefa")};
    }
};
