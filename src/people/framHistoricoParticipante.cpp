/*
 * Lists a person's history items in a grid and edits one of them at a time in the boxes above it.
 * recarrega reads types and items and selects a row, carrega copies that row into the boxes, and
 * itemDaTela collects them again for Salva and Copia. m_estado decides what is enabled and whether
 * moving in the grid may refill the boxes. Novo and Altera leave Navegando; a successful Salva or
 * a Cancela returns to it before reloading.
 */
#include "people/framHistoricoParticipante.h"

#include "core/security/TSessao.h"
#include "people/ControlesDoCadastro.h"
#include "people/formEscolhePessoa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// By default dialogs run modally through exec; SetExecuta replaces that for every dialog the tab
// opens.
TfraHistoricoParticipante::TfraHistoricoParticipante(HistoricoParticipante &historico, TSessao &sessao, QWidget *parent)
    : TfraAbaDaPessoa(parent), m_historico(historico), m_sessao(sessao), m_executa([](QDialog &d) { return d.exec(); })
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("dblcEventoHistorico"));
    m_data = new QDateEdit(this);
    m_data->setObjectName(QStringLiteral("jvdbdtpckDataHist"));
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_comp1 = new QComboBox(this);
    m_comp1->setObjectName(QStringLiteral("dbedtComplemEventoHist"));
    m_comp2 = new QComboBox(this);
    m_comp2->setObjectName(QStringLiteral("dbedtComplem2EventoHist"));
    // The labels start blank, and each goes with its box to m_ui, through which the complements
    // are refreshed, read and enabled.
    auto *rotulo1 = new QLabel(this), *rotulo2 = new QLabel(this);
    for (QComboBox *c : {m_comp1, m_comp2})
        c->setEditable(true);
    m_detalhe = new QPlainTextEdit(this);
    m_detalhe->setObjectName(QStringLiteral("fraDBRTFDetalhamentoHistorico"));
    m_detalhe->setMaximumHeight(90);
    auto *linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(m_tipo, 1);
    m_editaTipos = criaEditaTipos(QStringLiteral("btnTiposHistorico"), QStringLiteral("Cadastro de Tipos de Histórico"));
    linhaTipo->addWidget(m_editaTipos);
    form->addRow(QStringLiteral("Tipo de informação"), linhaTipo);
    // The personal history is beside the date, out of the record buttons' row.
    auto *linhaData = new QHBoxLayout;
    linhaData->addWidget(m_data, 1);
    m_historicoPessoal = new QPushButton(QStringLiteral("Histórico"), this);
    m_historicoPessoal->setObjectName(QStringLiteral("btnHistoricoPessoal"));
    // Within a dialog, an auto-default button could be pressed by Enter typed in another field.
    m_historicoPessoal->setAutoDefault(false);
    m_historicoPessoal->setToolTip(QStringLiteral("Mostra o histórico pessoal incluindo o\ndetalhamento com possibilidade de\n"
                                                  "copiar/colar para outros documentos"));
    linhaData->addWidget(m_historicoPessoal);
    form->addRow(QStringLiteral("Data"), linhaData);
    form->addRow(rotulo1, m_comp1);
    form->addRow(rotulo2, m_comp2);
    form->addRow(QStringLiteral("Detalhamento"), m_detalhe);
    layout->addLayout(form);
    m_ui = std::make_unique<ComplementosHistoricoUi>(rotulo1, m_comp1, rotulo2, m_comp2);

    auto *botoes = new QHBoxLayout;
    // Botoes fills the button members through their addresses, so it has to run before the
    // connects below.
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "Novo"}, {&m_altera, "Altera"}, {&m_exclui, "Exclui"},
                                               {&m_salva, "Salva"}, {&m_cancela, "Cancela"}, {&m_copia, "Copiar"}});
    layout->addLayout(botoes);
    connect(m_novo, &QPushButton::clicked, this, &TfraHistoricoParticipante::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfraHistoricoParticipante::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfraHistoricoParticipante::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfraHistoricoParticipante::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfraHistoricoParticipante::Cancela);
    connect(m_copia, &QPushButton::clicked, this, &TfraHistoricoParticipante::Copia);
    connect(m_historicoPessoal, &QPushButton::clicked, this, [this] {
        if (m_aoMostrarHistorico && m_pessoa > 0)
            m_aoMostrarHistorico(m_pessoa);
    });

    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdHistorico"),
                                         {QStringLiteral("Data"), QStringLiteral("Tipo de informação"),
                                          QStringLiteral("Complemento1"), QStringLiteral("Complemento2")});
    layout->addWidget(m_grade, 1);
    // While an item is being edited the grid must not refill the boxes, or the user's entries
    // would be lost.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (m_estado == Navegando)
            carrega(linha);
    });
    // activated comes from the user's choice only, so carrega and Novo can set the index without
    // running escolheTipo.
    connect(m_tipo, &QComboBox::activated, this, [this] { escolheTipo(); });
    // This comes last because it touches the buttons, the grid and m_ui, which must all exist by
    // now.
    mudaEstado(Navegando);
}

// Reads everything again and selects the item with the given code. A code that is not found, such
// as 0 after an exclusion, falls back to the first row, and an empty list gives -1.
void TfraHistoricoParticipante::recarrega(int codigoSelecionado)
{
    m_desatualizada = false;
    // The types are loaded before the items because carrega finds an item's type by its code in
    // this box.
    m_tipos = m_historico.Tipos();
    m_tipo->clear();
    for (const auto &t : m_tipos)
        m_tipo->addItem(t.nome, t.codigo);
    m_itens = m_historico.Itens(m_pessoa);
    QVector<QStringList> linhas;
    int selecionada = m_itens.isEmpty() ? -1 : 0;
    for (const auto &i : m_itens) {
        // The size is taken before the row is appended, so it is that row's index: a match on the
        // third item gives 2.
        if (i.codigo == codigoSelecionado)
            selecionada = int(linhas.size());
        linhas.append({i.data.toString(QStringLiteral("dd/MM/yyyy")), i.nomeTipo, i.complemento, i.complemento2});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    // Called outright, so the boxes are right even when filling the grid did not move its current
    // cell.
    carrega(selecionada);
}

// Any row outside the list, -1 included, shows a blank item dated today by the session's clock.
void TfraHistoricoParticipante::carrega(int linha)
{
    const HistoricoParticipante::Item item = linha >= 0 && linha < m_itens.size() ? m_itens.at(linha)
                                                                                   : HistoricoParticipante::Item{};
    m_codigoAtual = item.codigo;
    m_tipo->setCurrentIndex(m_tipo->findData(item.tipo));
    m_data->setDate(item.data.isValid() ? item.data : m_sessao.DataHoraSistema().date());
    // The complements are set up for the item's type first, and its texts are put in afterwards.
    // The type box must already be on the right entry, since tipoEscolhido reads it.
    m_ui->Atualiza(m_sessao.Conexao(), tipoEscolhido(), false);
    m_ui->SetTextos(item.complemento, item.complemento2);
    m_detalhe->setPlainText(item.detalhamento);
    // The state stays the same, but the buttons depend on m_codigoAtual, which has just changed.
    mudaEstado(m_estado);
}

// Finds the whole type behind the box's current entry, which holds only the code. Without a choice
// or a match it returns a default type.
HistoricoParticipante::TipoHistorico TfraHistoricoParticipante::tipoEscolhido() const
{
    const int codigo = m_tipo->currentIndex() < 0 ? 0 : m_tipo->currentData().toInt();
    for (const auto &t : m_tipos)
        if (t.codigo == codigo)
            return t;
    return {};
}

void TfraHistoricoParticipante::escolheTipo()
{
    m_ui->Atualiza(m_sessao.Conexao(), tipoEscolhido(), m_estado != Navegando);
}

// Sets every control according to the state. It is also called with the state unchanged just to
// refresh the buttons, and then the listener is not told.
void TfraHistoricoParticipante::mudaEstado(Estado estado)
{
    const bool mudou = estado != m_estado;
    m_estado = estado;
    const bool editando = estado != Navegando;
    // Changing, excluding and copying need a stored item whose type is still among those in the
    // box.
    const bool comTipo = m_tipo->currentIndex() >= 0 && m_codigoAtual != 0;
    m_novo->setEnabled(!editando && m_pessoa > 0);
    m_altera->setEnabled(!editando && comTipo);
    m_exclui->setEnabled(!editando && comTipo);
    m_copia->setEnabled(!editando && comTipo);
    m_editaTipos->setEnabled(!editando);
    m_historicoPessoal->setEnabled(!editando && m_pessoa > 0);
    m_salva->setEnabled(editando);
    m_cancela->setEnabled(editando);
    m_grade->setEnabled(!editando);
    for (QWidget *w : {static_cast<QWidget *>(m_tipo), static_cast<QWidget *>(m_data), static_cast<QWidget *>(m_detalhe)})
        w->setEnabled(editando);
    m_ui->SetEditavel(editando);
    // The listener is called last, when the controls already agree with the new state.
    if (mudou && m_aoMudarEstado)
        m_aoMudarEstado(int(estado));
}

void TfraHistoricoParticipante::Novo()
{
    // The right is asked for last, so nothing is asked when the tab could not start an item
    // anyway.
    if (m_estado != Navegando || m_pessoa <= 0 || !m_sessao.Permissoes().PodeAcessarProcesso(HistoricoParticipante::kIncluir))
        return;
    m_codigoAtual = 0;
    m_tipo->setCurrentIndex(-1);
    m_data->setDate(m_sessao.DataHoraSistema().date());
    m_detalhe->clear();
    m_ui->Atualiza(m_sessao.Conexao(), {}, false);
    mudaEstado(Incluindo);
}

void TfraHistoricoParticipante::Altera()
{
    if (m_estado != Navegando || m_codigoAtual == 0
        || !m_sessao.Permissoes().PodeAcessarProcesso(HistoricoParticipante::kIncluir))
        return;
    // The texts are taken out before Atualiza and put back after it, so they survive whatever it
    // does to the boxes.
    const HistoricoParticipante::Complemento c1 = m_ui->Complemento(1), c2 = m_ui->Complemento(2);
    m_ui->Atualiza(m_sessao.Conexao(), tipoEscolhido(), false);
    m_ui->SetTextos(c1.texto, c2.texto);
    mudaEstado(Alterando);
}

HistoricoParticipante::Item TfraHistoricoParticipante::itemDaTela() const
{
    HistoricoParticipante::Item item;
    // Only a change carries the current code; in any other state the item goes out with 0.
    item.codigo = m_estado == Alterando ? m_codigoAtual : 0;
    item.tipo = tipoEscolhido().codigo;
    item.data = m_data->date();
    item.complemento = m_ui->Complemento(1).texto;
    item.complemento2 = m_ui->Complemento(2).texto;
    item.detalhamento = m_detalhe->toPlainText();
    return item;
}

// Returns true only when the item was stored. A refusal leaves the state and the boxes as they
// are, so the user can correct the entry and try again.
bool TfraHistoricoParticipante::Salva()
{
    if (m_estado == Navegando)
        return false;
    int foco = -1;
    const int codigo = m_historico.Salva(m_pessoa, itemDaTela(), m_ui->Complemento(1), m_ui->Complemento(2), &foco);
    if (codigo == 0) {
        // foco is an index into this array: 0 is the type, 1 the date, 2 and 3 the complements. It
        // stays at -1 when no box is to blame.
        QWidget *caixas[] = {m_tipo, m_data, m_comp1, m_comp2};
        if (foco >= 0)
            caixas[foco]->setFocus();
        return false;
    }
    // The state changes before the reload, because carrega keeps whatever state it finds and would
    // leave the tab in editing.
    mudaEstado(Navegando);
    recarrega(codigo);
    for (int posicao : {1, 2}) {
        QComboBox *caixa = Complemento(posicao);
        const QString texto = caixa->currentText();
        // The item just saved may have added a value to the suggestions. Refilling replaces the
        // text shown, so it is kept aside and put back.
        caixa->clear();
        caixa->addItems(m_historico.ComplementosGuardados(posicao));
        caixa->setEditText(texto);
    }
    return true;
}

void TfraHistoricoParticipante::Cancela()
{
    if (m_estado == Navegando)
        return;
    mudaEstado(Navegando);
    // After Altera this selects the same item again; after Novo the code is 0, so the first row is
    // shown.
    recarrega(m_codigoAtual);
}

void TfraHistoricoParticipante::Exclui()
{
    if (m_estado != Navegando || m_codigoAtual == 0 || !m_historico.Exclui(m_codigoAtual))
        return;
    recarrega(0);
}

void TfraHistoricoParticipante::Copia()
{
    if (m_estado != Navegando || m_codigoAtual == 0)
        return;
    TfrmEscolhePessoa escolha(m_sessao.Conexao(), this);
    if (m_executa(escolha) != QDialog::Accepted)
        return;
    HistoricoParticipante::Item item = itemDaTela();
    // itemDaTela gives code 0 outside Alterando, so the code of the item being copied is set here.
    item.codigo = m_codigoAtual;
    m_historico.Copia(item, escolha.Escolhida());
}
