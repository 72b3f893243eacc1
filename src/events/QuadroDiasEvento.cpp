/*
 * Builds the day grid, the entry boxes and their buttons, and keeps them in step with m_edicao,
 * which decides what is allowed and carries out the adding and deleting. Mostra hands the event to
 * m_edicao, then recarrega rewrites the grid and the warning from what m_edicao returns. The
 * button slots ask m_edicao first and refresh the widgets only afterwards. The enabled states are
 * worked out in habilita alone, from m_edicao and the grid's current row, so a new control has to
 * be added there too.
 */
#include "events/QuadroDiasEvento.h"

#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The mask fixes the length and the separators, with "_" shown for a missing digit.
// QLineEdit::text() drops the blanks but keeps the separators, so an untouched date box reads "//"
// and an untouched hour box ":", not an empty string.
QLineEdit *caixa(QWidget *pai, const QString &nome, const QString &mascara)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(mascara);
    return e;
}

} // namespace

QuadroDiasEvento::QuadroDiasEvento(TSessao &sessao, RecordStateProtocol &estado, QWidget *parent)
    : QWidget(parent), m_edicao(sessao, estado)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Datas/Horários do evento"), this));
    m_grade = new QTableWidget(0, 3, this);
    m_grade->setObjectName(QStringLiteral("dbgrdDiasEvento"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Dia"), QStringLiteral("Hora Inicial"), QStringLiteral("Hora Final")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grade);

    auto *linha = new QHBoxLayout;
    m_dia = caixa(this, QStringLiteral("dbedtDiaEvento"), QStringLiteral("99/99/9999;_"));
    m_horaInicial = caixa(this, QStringLiteral("dbedtIHoraInicialDiaEvento"), QStringLiteral("99:99;_"));
    m_horaFinal = caixa(this, QStringLiteral("dbedtIHoraFinalDiaEvento"), QStringLiteral("99:99;_"));
    linha->addWidget(new QLabel(QStringLiteral("Data do evento"), this));
    linha->addWidget(m_dia);
    linha->addWidget(new QLabel(QStringLiteral("Início"), this));
    linha->addWidget(m_horaInicial);
    linha->addWidget(new QLabel(QStringLiteral("Fim"), this));
    linha->addWidget(m_horaFinal);
    layout->addLayout(linha);

    auto *botoes = new QHBoxLayout;
    m_inclui = botao(QStringLiteral("spdbtnIncluiDataHoraEvento"), QStringLiteral("Inclui"),
                     QStringLiteral("Inclui novo dia/hora para o evento"));
    m_exclui = botao(QStringLiteral("spdbtnExcluiDataHoraEvento"), QStringLiteral("Exclui"),
                     QStringLiteral("Exclui o registro de dia/hora selecionado"));
    m_salva = botao(QStringLiteral("spdbtnGravaDataHoraEvento"), QStringLiteral("Salva"),
                    QStringLiteral("Salva o dia/hora incluído para o evento"));
    m_cancela = botao(QStringLiteral("spdbtnCancelaDataHoraEvento"), QStringLiteral("Cancela"),
                      QStringLiteral("Cancela a inclusão do dia/hora em andamento"));
    for (QPushButton *b : {m_inclui, m_exclui, m_salva, m_cancela})
        botoes->addWidget(b);
    botoes->addStretch();
    layout->addLayout(botoes);
    // Connected only now that the boxes and buttons exist, because habilita uses them without a
    // null check.
    connect(m_inclui, &QPushButton::clicked, this, &QuadroDiasEvento::inclui);
    connect(m_exclui, &QPushButton::clicked, this, &QuadroDiasEvento::exclui);
    connect(m_salva, &QPushButton::clicked, this, &QuadroDiasEvento::salva);
    connect(m_cancela, &QPushButton::clicked, this, &QuadroDiasEvento::cancela);
    connect(m_grade, &QTableWidget::itemSelectionChanged, this, &QuadroDiasEvento::habilita);
    // m_edicao works on this same estado, so a change of the page's status can change what it
    // allows even when no row has changed.
    connect(&estado, &RecordStateProtocol::formStatusChanged, this, &QuadroDiasEvento::habilita);

    m_aviso = new QLabel(this);
    m_aviso->setObjectName(QStringLiteral("lblAvisoDiasEvento"));
    m_aviso->setWordWrap(true);
    m_aviso->setStyleSheet(QStringLiteral("color: #a00000;"));
    layout->addWidget(m_aviso);
    habilita();
}

QPushButton *QuadroDiasEvento::botao(const QString &nome, const QString &legenda, const QString &dica)
{
    auto *b = new QPushButton(legenda, this);
    b->setObjectName(nome);
    b->setToolTip(dica);
    return b;
}

void QuadroDiasEvento::Mostra(int codEvento, const QDateTime &inicio, const QDateTime &fim)
{
    // The tab is brought forward when another event is shown, not at each refresh of the same one.
    const bool outro = codEvento != m_codMostrado;
    // Stored after the comparison, or no event would ever count as another one. Showing 12, 12 and
    // 15 in turn gives true, false, true; the field starts at 0, so a first call with 0 gives
    // false.
    m_codMostrado = codEvento;
    m_edicao.SetEvento(codEvento, inicio, fim);
    recarrega(outro);
}

// Rewrites the grid from scratch; setItem deletes the item it replaces, so repeated calls do not
// pile up items. With avisa false the warning text is still updated, but the signal stays silent.
void QuadroDiasEvento::recarrega(bool avisa)
{
    const QVector<DiasDoEvento::Linha> linhas = m_edicao.Linhas();
    m_grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const DiasDoEvento::Linha &l = linhas.at(i);
        const QStringList textos = {l.dia.toString(QStringLiteral("dd/MM/yyyy")), l.horaInicial.toString(QStringLiteral("HH:mm")),
                                    l.horaFinal.toString(QStringLiteral("HH:mm"))};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            // The row's code travels in the cells, hidden from the user; exclui reads it back from
            // column 0.
            item->setData(Qt::UserRole, l.codigo);
            m_grade->setItem(i, c, item);
        }
    }
    const QString aviso = m_edicao.Aviso();
    m_aviso->setText(aviso);
    habilita();
    // Emitted last, so that a receiver finds the grid, the label and the buttons already up to
    // date.
    if (avisa && !aviso.isEmpty())
        emit avisou();
}

void QuadroDiasEvento::habilita()
{
    const bool incluindo = m_edicao.Incluindo();
    m_inclui->setEnabled(m_edicao.HabilitadaInclui());
    m_exclui->setEnabled(m_edicao.HabilitadaExclui(m_grade->currentRow() >= 0 && m_grade->rowCount() > 0));
    // The list type is spelled out because buttons and line edits have different pointer types,
    // from which no common one would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_salva, m_cancela, m_dia, m_horaInicial, m_horaFinal})
        w->setEnabled(incluindo);
    // The grid is locked while a row is being added, so the current row cannot be changed by a
    // click in the meantime.
    m_grade->setEnabled(!incluindo);
}

void QuadroDiasEvento::inclui()
{
    // A refusal leaves the boxes and the enabled states as they were.
    if (!m_edicao.Inclui())
        return;
    for (QLineEdit *e : {m_dia, m_horaInicial, m_horaFinal})
        e->clear();
    habilita();
    // Comes after habilita, since a disabled box does not take the focus.
    m_dia->setFocus();
}

void QuadroDiasEvento::salva()
{
    // The result names the box to go back to. In those cases the texts stay as typed and the grid
    // is not reread; Nenhum means there is nothing to correct, so the grid is loaded again.
    switch (m_edicao.Salva(m_dia->text(), m_horaInicial->text(), m_horaFinal->text())) {
    case EdicaoDiaEvento::Campo::Nenhum:
        recarrega(false);
        return;
    case EdicaoDiaEvento::Campo::Dia: m_dia->setFocus(); break;
    case EdicaoDiaEvento::Campo::HoraInicial: m_horaInicial->setFocus(); break;
    case EdicaoDiaEvento::Campo::HoraFinal: m_horaFinal->setFocus(); break;
    }
}

void QuadroDiasEvento::cancela()
{
    // No row has changed, so the grid is not reread. The typed texts stay in the disabled boxes
    // until the next inclui clears them.
    m_edicao.Cancela();
    habilita();
}

void QuadroDiasEvento::exclui()
{
    // Without a current row, currentRow() is -1 and item() returns null, which the test below
    // catches before the code is read.
    const QTableWidgetItem *item = m_grade->item(m_grade->currentRow(), 0);
    if (item && m_edicao.Exclui(item->data(Qt::UserRole).toInt()))
        recarrega(false);
}
