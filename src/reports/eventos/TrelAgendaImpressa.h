#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

#include <QDateTime>
#include <QStringList>

// The printed monthly agenda: month by month and day by day, each event's
// time, agenda name and place. An event of several days is printed once for
// each of its registered days; one without registered days is not printed
// and is named in the warning the user answers first.
class TrelAgendaImpressa : public RelatorioDeEventos
{
public:
    explicit TrelAgendaImpressa(JetConnection &db) : RelatorioDeEventos(db) {}

    // Reads the events and fills the printed lines, in date order.
    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Agenda Mensal"); }

    // The events of several days without registered days, each as
    // " - name (start)"; empty when there are none.
    const QStringList &EventosSemDatas() const { return m_semDatas; }
    // The question put to the user when there are such events.
    QString TextoDoAviso() const;

protected:
    bool Paisagem() const override { return m_paisagem; }
    void Monta(Relatorio &relatorio) const override;

private:
    struct Condicoes
    {
        QString sql;
        QVariantMap valores;
    };
    static Condicoes condicoes(const ParametrosRelatEventos &p);
    void acrescentaDias(const QVariantMap &evento, const QVector<QVariantMap> &dias);
    void acrescenta(const QVariantMap &evento, const QDate &dia, const QDateTime &hora);

    QStringList m_semDatas;
    bool m_paisagem = false;
};
