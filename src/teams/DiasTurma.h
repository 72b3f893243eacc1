#pragma once

#include "teams/MensagensDaTurma.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

class JetConnection;
class MessageService;

// The weekly timetable of a class group or cell ("Datas/Horários"): one row
// per weekday and time, at most one row per weekday (checked when a row is
// added), consulted when a new attendance list is made.
class DiasTurma
{
public:
    struct Dia
    {
        QString diaDaSemana;  // "1" Sunday ... "7" Saturday
        QString horario;      // "hh:mm"
        bool operator==(const Dia &o) const { return diaDaSemana == o.diaDaSemana && horario == o.horario; }
    };

    DiasTurma(JetConnection &db, MessageService &messages);

    // A cell meets on Tuesday evening, a class on Sunday morning.
    static Dia Padrao(bool celula);
    // "Domingo" ... "Sábado"; empty for anything else.
    static QString DiaExtenso(const QString &diaDaSemana);
    // ("1", "Domingo") ... ("7", "Sábado").
    static QVector<QPair<QString, QString>> DiasDaSemana();

    QVector<Dia> Lista(int equipe) const;
    bool TemDia(int equipe, int diaDaSemana) const;
    // Writes a new row (no `original`) or changes one. False, with the user
    // told and `campo` naming the box to bring forward, when a check refuses.
    bool Grava(int equipe, const Dia &dia, const std::optional<Dia> &original, QString *campo = nullptr);
    bool Exclui(int equipe, const Dia &dia);

private:
    JetConnection &m_db;
    MensagensDaTurma m_mensagens;
};
