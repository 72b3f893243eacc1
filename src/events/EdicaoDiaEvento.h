#pragma once

#include "events/DiasDoEvento.h"

#include <QDateTime>
#include <QString>

class RecordStateProtocol;
class TSessao;

// The day rows of the event shown on its page, and the one row being added:
// rows are added and deleted only while the event itself is browsed (a new
// event has none until it is saved), each written at once; a row is saved
// only inside the event's period.
class EdicaoDiaEvento
{
public:
    // The box a refused row concerns.
    enum class Campo { Nenhum, Dia, HoraInicial, HoraFinal };

    EdicaoDiaEvento(TSessao &sessao, RecordStateProtocol &estado);

    // The saved event whose rows are shown; a code of 0 or less closes them.
    void SetEvento(int codEvento, const QDateTime &inicio, const QDateTime &fim);
    bool Aberto() const { return m_codEvento > 0; }
    bool Incluindo() const { return m_incluindo; }
    QVector<DiasDoEvento::Linha> Linhas() const;

    bool HabilitadaInclui() const;
    bool HabilitadaExclui(bool temLinha) const { return HabilitadaInclui() && temLinha; }

    // "Inclui": a row is being added; nothing else moves meanwhile.
    bool Inclui();
    // "Salva" of the row typed as "dd/mm/aaaa" and "hh:mm": Nenhum when it
    // was written, else the box to bring forward (the user was told why).
    Campo Salva(const QString &dia, const QString &horaInicial, const QString &horaFinal);
    void Cancela();
    // "Exclui", after the user confirms.
    bool Exclui(int codigo);
    // The warning of a multi-day event whose rows do not cover its days.
    QString Aviso() const;

private:
    Campo recusa(const QString &texto, Campo campo);

    TSessao &m_sessao;
    RecordStateProtocol &m_estado;
    int m_codEvento = 0;
    QDateTime m_inicio, m_fim;
    bool m_incluindo = false;
};
