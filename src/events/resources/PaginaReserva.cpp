/*
 * Builds the form on which one reservation is edited and keeps it in step with the data module.
 * The widgets made by m_campos read and write named fields of the current reservation through the
 * two lambdas, so this page keeps no copy of the values. In the other direction, reservaMudou
 * refreshes the page through Mostra, and focaCampo is passed on to Foca. The event type filter
 * also lives in the data module; the button only reflects it.
 */
#include "events/resources/PaginaReserva.h"

#include "core/frames/CaixaDePessoa.h"
#include "events/resources/LigacaoDeCampos.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "events/resources/TfrmEscolheTipoEvento.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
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

// The lambdas and m_dm refer to dm without owning it, so the data module must outlive this page.
PaginaReserva::PaginaReserva(TdmRecursosTecnicos &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_campos(new LigacaoDeCampos([&dm](const QString &c) { return dm.CampoReserva(c); },
                                   [&dm](const QString &c, const QVariant &v) { dm.SetCampoReserva(c, v); }, this))
    , m_rotuloEvento(new QLabel(QStringLiteral("Evento"), this))
    , m_filtro(new QToolButton(this))
{
    setObjectName(QStringLiteral("ReservaRecurso"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Reserva de recurso material "), this);
    auto *form = new QFormLayout(grupo);
    QComboBox *motivo = m_campos->Lista(grupo, QStringLiteral("dblcMotivoReserva"), QStringLiteral("CodMotivo"),
                                        [&dm] { return opcoes(dm.Motivos()); });
    m_campos->ApagaComDelete(motivo);
    form->addRow(QStringLiteral("Motivo"), motivo);
    // The reason is read when the function is called, not captured here, so a later call lists the
    // events of the reason then in the reservation.
    QComboBox *evento = m_campos->Lista(grupo, QStringLiteral("dblcEventoReserva"), QStringLiteral("CodEvento"), [&dm] {
        return opcoes(dm.EventosDoMotivo(dm.NomeDoMotivo(dm.CampoReserva(QStringLiteral("CodMotivo")))));
    });
    m_filtro->setObjectName(QStringLiteral("spdbtnFiltraTipoEvento"));
    m_filtro->setText(QStringLiteral("Tipo..."));
    m_filtro->setToolTip(QStringLiteral("Se apertado, mostra apenas os eventos do tipo escolhido"));
    m_filtro->setCheckable(true);
    // clicked, unlike toggled, is not emitted by setChecked, so Mostra can set the button without
    // opening the type dialog.
    connect(m_filtro, &QToolButton::clicked, this, &PaginaReserva::filtroApertado);
    auto *linhaEvento = new QHBoxLayout;
    linhaEvento->addWidget(evento, 1);
    linhaEvento->addWidget(m_filtro);
    m_rotuloEvento->setObjectName(QStringLiteral("lblEventoReserva"));
    form->addRow(m_rotuloEvento, linhaEvento);
    // A new reason lists its own events; a chosen event may lend its period.
    connect(motivo, &QComboBox::activated, this, [this] { Mostra(); });
    // activated is emitted on a choice by the user and not when code fills or selects the list, so
    // a refresh offers no period.
    connect(evento, &QComboBox::activated, this, [this] { m_dm.OfereceHorarioDoEvento(); });
    form->addRow(QStringLiteral("Responsável"),
                 m_campos->ListaDePessoas(grupo, QStringLiteral("dblcResponsavelReserva"), QStringLiteral("CodParticipante"),
                                          [&dm] { return dm.Pessoas(); },
                                          [&dm](int codigo) { return dm.NomeDaPessoa(codigo); }));
    form->addRow(QStringLiteral("Observações"),
                 m_campos->Memo(grupo, QStringLiteral("dbmmObsReserva"), QStringLiteral("ObsMotivo")));
    QDateTimeEdit *inicio = m_campos->DataHora(grupo, QStringLiteral("fraDataHoraInicReserva"), QStringLiteral("DataHoraInicio"));
    form->addRow(QStringLiteral(" De "), inicio);
    // Leaving the start, or picking it on the calendar, brings an earlier end to its day.
    connect(inicio, &QDateTimeEdit::editingFinished, &m_dm, &TdmRecursosTecnicos::FimSegueInicio);
    // Queued, so the slot runs from the event loop after the direct handlers of the click; called
    // at once, it could still find the old start. calendarWidget() needs an editor with its
    // calendar popup turned on.
    connect(inicio->calendarWidget(), &QCalendarWidget::clicked, &m_dm, &TdmRecursosTecnicos::FimSegueInicio,
            Qt::QueuedConnection);
    form->addRow(QStringLiteral(" Até "), m_campos->DataHora(grupo, QStringLiteral("fraDataHoraFimReserva"),
                                                             QStringLiteral("DataHoraFim")));
    layout->addWidget(grupo);
    layout->addStretch(1);
    connect(&m_dm, &TdmRecursosTecnicos::reservaMudou, this, &PaginaReserva::Mostra);
    connect(&m_dm, &TdmRecursosTecnicos::focaCampo, m_campos, &LigacaoDeCampos::Foca);
}

void PaginaReserva::filtroApertado(bool apertado)
{
    if (!apertado) {
        m_dm.FiltraEventos(std::nullopt);
        return;
    }
    TfrmEscolheTipoEvento escolha(m_dm.TiposDeEvento(), this);
    escolha.exec();
    // The result code of exec is not consulted: what Escolhido returns decides the filter.
    m_dm.FiltraEventos(escolha.Escolhido());
}

void PaginaReserva::Mostra()
{
    m_campos->Mostra();
    const bool editando = m_dm.EditandoReserva();
    m_campos->Habilita(editando);
    const auto &tipo = m_dm.TipoDeEventoFiltrado();
    // The button has already toggled itself when filtroApertado runs; taking the state from the
    // filter releases it again if no type was chosen.
    m_filtro->setChecked(tipo.has_value());
    m_filtro->setEnabled(editando);
    // With a type named Ensaio the label reads: Evento (mostrando apenas "Ensaio").
    m_rotuloEvento->setText(tipo ? QStringLiteral("Evento (mostrando apenas \"%1\")").arg(tipo->nome)
                                 : QStringLiteral("Evento"));
}
