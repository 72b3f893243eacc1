#include "events/resources/PaginaReserva.h"

#include "events/resources/LigacaoDeCampos.h"
#include "events/resources/TdmRecursosTecnicos.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QVector<LigacaoDeCampos::Opcao> opcoes(const QVector<TdmRecursosTecnicos::Item> &itens)
{
    QVector<LigacaoDeCampos::Opcao> lista;
    for (const TdmRecursosTecnicos::Item &i : itens)
        lista.push_back({i.codigo, i.nome});
    return lista;
}

} // namespace

PaginaReserva::PaginaReserva(TdmRecursosTecnicos &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_campos(new LigacaoDeCampos([&dm](const QString &c) { return dm.CampoReserva(c); },
                                   [&dm](const QString &c, const QVariant &v) { dm.SetCampoReserva(c, v); }, this))
{
    setObjectName(QStringLiteral("ReservaRecurso"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Reserva de recurso material "), this);
    auto *form = new QFormLayout(grupo);
    QComboBox *motivo = m_campos->Lista(grupo, QStringLiteral("dblcMotivoReserva"), QStringLiteral("CodMotivo"),
                                        [&dm] { return opcoes(dm.Motivos()); });
    form->addRow(QStringLiteral("Motivo"), motivo);
    QComboBox *evento = m_campos->Lista(grupo, QStringLiteral("dblcEventoReserva"), QStringLiteral("CodEvento"), [&dm] {
        return opcoes(dm.EventosDoMotivo(dm.NomeDoMotivo(dm.CampoReserva(QStringLiteral("CodMotivo")))));
    });
    form->addRow(QStringLiteral("Evento"), evento);
    // A new reason lists its own events; a chosen event may lend its period.
    connect(motivo, &QComboBox::activated, this, [this] { Mostra(); });
    connect(evento, &QComboBox::activated, this, [this] { m_dm.OfereceHorarioDoEvento(); });
    form->addRow(QStringLiteral("Responsável"), m_campos->Lista(grupo, QStringLiteral("dblcResponsavelReserva"),
                                                                 QStringLiteral("CodParticipante"),
                                                                 [&dm] { return opcoes(dm.Pessoas()); }));
    form->addRow(QStringLiteral("Observações"),
                 m_campos->Memo(grupo, QStringLiteral("dbmmObsReserva"), QStringLiteral("ObsMotivo")));
    form->addRow(QStringLiteral(" De "), m_campos->DataHora(grupo, QStringLiteral("fraDataHoraInicReserva"),
                                                            QStringLiteral("DataHoraInicio")));
    form->addRow(QStringLiteral(" Até "), m_campos->DataHora(grupo, QStringLiteral("fraDataHoraFimReserva"),
                                                             QStringLiteral("DataHoraFim")));
    layout->addWidget(grupo);
    layout->addStretch(1);
    connect(&m_dm, &TdmRecursosTecnicos::reservaMudou, this, &PaginaReserva::Mostra);
    connect(&m_dm, &TdmRecursosTecnicos::focaCampo, m_campos, &LigacaoDeCampos::Foca);
}

void PaginaReserva::Mostra()
{
    m_campos->Mostra();
    m_campos->Habilita(m_dm.EditandoReserva());
}
