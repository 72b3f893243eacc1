/*
 * Couples the boxes of the transfer window and feeds the transfer object. Choosing a team, by the
 * user or through the setters, goes through escolheEquipe, which refuses a duplicate, proposes the
 * history type of that side if its group is ticked and ends in carregaLista. Executa then turns
 * the selected rows into members, sends them with both history groups to the transfer object,
 * moves the focus where that asks and reloads both lists on success. The boxes share one team list
 * and the origin list has a parallel member list, both matched by row number.
 */
#include "teams/TfrmTransferenciaEntreEquipes.h"

#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "core/startup/QuorvelleVersion.h"
#include "teams/dtmEquipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using Foco = TransferenciaEntreEquipes::Foco;

TfrmTransferenciaEntreEquipes::TfrmTransferenciaEntreEquipes(TSessao &sessao, const TdmEquipes &equipes,
                                                             HistoricoDeEquipes *historico, QWidget *parent)
    : QDialog(parent), m_messages(sessao.Mensagens()), m_equipes(equipes), m_historico(historico),
      m_transferencia(sessao, historico)
{
    setObjectName(QStringLiteral("frmTransferenciaEntreEquipes"));
    setWindowTitle(QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Transferência de Participantes entre Equipes"));
    // The three tabs create the widgets that the rest of the constructor fills, so they have to be
    // built before the teams, dates and types are loaded.
    m_abas = new QTabWidget(this);
    m_abas->addTab(criaAbaEquipes(), QStringLiteral("Origem/Destino"));
    m_abas->addTab(criaAbaTransferencia(), QStringLiteral("Transferência"));
    m_abas->addTab(criaAbaResumo(), QStringLiteral("Resumo"));
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 1)
            m_copiar->setFocus();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_abas);

    // Both boxes take their rows from this list in the same order, because equipe() uses the row
    // number as an index into it. Sorting or filtering a box alone would make it return another
    // team.
    m_listaEquipes = m_transferencia.Equipes();
    for (QComboBox *caixa : {m_origem, m_destino}) {
        for (const auto &e : std::as_const(m_listaEquipes))
            caixa->addItem(e.nome, e.codigo);
        // Filling an empty box selects its first row; this undoes it. The boxes listen to
        // activated, which code does not trigger, so no list is loaded here.
        caixa->setCurrentIndex(-1);
    }
    // The date comes from the session's clock, not directly from this computer's, and is the
    // starting value of both groups.
    const QDate hoje = sessao.DataHoraSistema().date();
    for (GrupoUi *g : {&m_saida, &m_entrada}) {
        g->data->setDate(hoje);
        if (m_historico)
            for (const auto &t : m_historico->Tipos())
                g->tipo->addItem(t.nome, t.codigo);
        g->tipo->setCurrentIndex(-1);
        // Without a history object the tick stays out of reach, and as marcaHistorico alone
        // enables the group, its fields stay disabled too.
        g->incluir->setEnabled(m_historico != nullptr);
        g->grupo->setEnabled(false);
    }
    m_abas->setCurrentIndex(0);
    resize(720, 560);
}

void TfrmTransferenciaEntreEquipes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    (codigo(m_origem) > 0 ? m_destino : m_origem)->setFocus();
}

QComboBox *TfrmTransferenciaEntreEquipes::criaCaixaEquipes(const char *nome, QWidget *pai)
{
    auto *caixa = new QComboBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setMinimumWidth(280);
    // The object name also decides the side. If this literal and the one passed by criaAbaEquipes
    // differ, the origin box would load and check the destination.
    const bool origem = std::string_view(nome) == "dblkpcmbEquipeOrigem";
    connect(caixa, &QComboBox::activated, this, [this, origem] { escolheEquipe(origem); });
    // Delete empties the box.
    auto *apaga = new QShortcut(QKeySequence(Qt::Key_Delete), caixa, nullptr, nullptr, Qt::WidgetShortcut);
    // The list is reloaded directly, since escolheEquipe returns early for an empty box and would
    // leave the former team's members on show. The shortcut works only while the box itself has
    // the focus.
    connect(apaga, &QShortcut::activated, this, [this, caixa, origem] {
        caixa->setCurrentIndex(-1);
        carregaLista(origem);
    });
    return caixa;
}

TfrmTransferenciaEntreEquipes::GrupoUi TfrmTransferenciaEntreEquipes::criaGrupo(const QString &titulo,
                                                                                const QString &incluir, QWidget *pai)
{
    GrupoUi g;
    // The tick box is a child of the tab and not of the group box, so it can still be clicked
    // while the group is disabled.
    g.incluir = new QCheckBox(incluir, pai);
    g.grupo = new QGroupBox(titulo, pai);
    auto *form = new QFormLayout(g.grupo);
    g.data = new QDateEdit(g.grupo);
    g.data->setCalendarPopup(true);
    g.data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    g.tipo = new QComboBox(g.grupo);
    form->addRow(QStringLiteral("Data do histórico"), g.data);
    form->addRow(QStringLiteral("Tipo de histórico"), g.tipo);
    for (int i = 0; i < 2; ++i) {
        g.rotulo[i] = new QLabel(g.grupo);
        g.complemento[i] = new QComboBox(g.grupo);
        g.complemento[i]->setEditable(true);
        // Free text is accepted as a complement, but pressing Enter does not add it to the
        // suggestions.
        g.complemento[i]->setInsertPolicy(QComboBox::NoInsert);
        form->addRow(g.rotulo[i], g.complemento[i]);
    }
    return g;
}

QWidget *TfrmTransferenciaEntreEquipes::criaAbaEquipes()
{
    auto *aba = new QWidget;
    m_origem = criaCaixaEquipes("dblkpcmbEquipeOrigem", aba);
    m_destino = criaCaixaEquipes("dblkpcmbEquipeDestino", aba);
    m_comQualificacao = new QCheckBox(QStringLiteral("Incluir participantes com &qualificação"), aba);
    // Both the proposed history type and the member lists depend on this tick, so both sides are
    // run again. In a ticked history group this replaces a type picked by hand; a side without a
    // team is left alone.
    connect(m_comQualificacao, &QCheckBox::toggled, this, [this] {
        escolheEquipe(true);
        escolheEquipe(false);
    });
    m_saida = criaGrupo(QStringLiteral(" Histórico de saída "), QStringLiteral("Incluir &saída no histórico"), aba);
    m_entrada = criaGrupo(QStringLiteral(" Histórico de entrada "), QStringLiteral("Incluir &entrada no histórico"), aba);
    // The connections need the widgets made by criaGrupo just above. The lambdas capture the side
    // by value, as the reference g ends with each turn of the loop.
    for (const bool saida : {true, false}) {
        const GrupoUi &g = saida ? m_saida : m_entrada;
        connect(g.incluir, &QCheckBox::toggled, this, [this, saida] { marcaHistorico(saida); });
        connect(g.tipo, &QComboBox::activated, this, [this, saida] { escolheTipo(saida); });
    }
    auto *grade = new QGridLayout(aba);
    grade->addWidget(new QLabel(QStringLiteral("Equipe origem"), aba), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Equipe destino"), aba), 0, 1);
    grade->addWidget(m_origem, 1, 0);
    grade->addWidget(m_destino, 1, 1);
    grade->addWidget(m_comQualificacao, 2, 0, 1, 2);
    grade->addWidget(m_saida.incluir, 3, 0);
    grade->addWidget(m_entrada.incluir, 3, 1);
    grade->addWidget(m_saida.grupo, 4, 0);
    grade->addWidget(m_entrada.grupo, 4, 1);
    grade->setRowStretch(5, 1);
    return aba;
}

QWidget *TfrmTransferenciaEntreEquipes::criaAbaTransferencia()
{
    auto *aba = new QWidget;
    m_nomeOrigem = new QLabel(aba);
    m_nomeDestino = new QLabel(aba);
    m_listaOrigem = new QListWidget(aba);
    m_listaOrigem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listaDestino = new QListWidget(aba);
    // The destination list is for display only: Executa reads its selection from the origin list.
    m_listaDestino->setSelectionMode(QAbstractItemView::NoSelection);
    m_copiar = new QPushButton(QStringLiteral("  Copiar"), aba);
    m_copiar->setObjectName(QStringLiteral("btnCopiar"));
    // A click on the list leaves the operations at hand.
    connect(m_listaOrigem, &QListWidget::itemClicked, m_copiar, [this] { m_copiar->setFocus(); });
    auto *mover = new QPushButton(QStringLiteral("  Mover"), aba);
    auto *remover = new QPushButton(QStringLiteral(" Remover"), aba);
    auto *marca = new QPushButton(QStringLiteral("Marca Todos"), aba);
    auto *desmarca = new QPushButton(QStringLiteral("Desarca Todos"), aba);
    connect(m_copiar, &QPushButton::clicked, this, [this] { Executa(Operacao::Copiar); });
    connect(mover, &QPushButton::clicked, this, [this] { Executa(Operacao::Mover); });
    connect(remover, &QPushButton::clicked, this, [this] { Executa(Operacao::Remover); });
    connect(marca, &QPushButton::clicked, this, [this] { MarcaTodos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcaTodos(false); });
    auto *botoes = new QVBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {m_copiar, mover, remover, marca, desmarca})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto *grade = new QGridLayout(aba);
    grade->addWidget(m_nomeOrigem, 0, 0);
    grade->addWidget(m_nomeDestino, 0, 2);
    grade->addWidget(m_listaOrigem, 1, 0);
    grade->addLayout(botoes, 1, 1);
    grade->addWidget(m_listaDestino, 1, 2);
    return aba;
}

QWidget *TfrmTransferenciaEntreEquipes::criaAbaResumo()
{
    auto *aba = new QWidget;
    m_resumo = new QPlainTextEdit(aba);
    // Read-only text can still be selected and copied, which the two buttons below rely on.
    m_resumo->setReadOnly(true);
    auto *sair = new QToolButton(aba);
    sair->setText(QStringLiteral("Sair"));
    auto *tudo = new QToolButton(aba);
    tudo->setText(QStringLiteral("Seleciona Tudo"));
    auto *copia = new QToolButton(aba);
    copia->setText(QStringLiteral("Copia"));
    connect(sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(tudo, &QToolButton::clicked, m_resumo, &QPlainTextEdit::selectAll);
    connect(copia, &QToolButton::clicked, m_resumo, &QPlainTextEdit::copy);
    auto *barra = new QHBoxLayout;
    for (QToolButton *b : {sair, tudo, copia})
        barra->addWidget(b);
    barra->addStretch(1);
    auto *layout = new QVBoxLayout(aba);
    layout->addLayout(barra);
    layout->addWidget(m_resumo);
    return aba;
}

// Serves the team boxes and the history type boxes alike; 0 means that nothing is chosen, and
// callers test for a code above 0.
int TfrmTransferenciaEntreEquipes::codigo(const QComboBox *caixa) const
{
    return caixa->currentIndex() < 0 ? 0 : caixa->currentData().toInt();
}

// Gives the whole team behind the current row, with its name and type, where codigo() gives the
// number alone. An empty box yields a default team, which callers recognise by its code of 0.
TransferenciaEntreEquipes::Equipe TfrmTransferenciaEntreEquipes::equipe(const QComboBox *caixa) const
{
    const int i = caixa->currentIndex();
    return i < 0 || i >= m_listaEquipes.size() ? TransferenciaEntreEquipes::Equipe{} : m_listaEquipes.at(i);
}

QString TfrmTransferenciaEntreEquipes::NomeOrigem() const
{
    return equipe(m_origem).nome;
}

void TfrmTransferenciaEntreEquipes::SetOrigem(int codEquipe)
{
    // A code that is not listed makes findData return -1, which empties the box. Setting the index
    // from code does not emit activated, hence the explicit call that follows.
    m_origem->setCurrentIndex(m_origem->findData(codEquipe));
    escolheEquipe(true);
}

void TfrmTransferenciaEntreEquipes::SetDestino(int codEquipe)
{
    m_destino->setCurrentIndex(m_destino->findData(codEquipe));
    escolheEquipe(false);
}

// The close-up of a team box: the same team in both boxes is refused; else
// the history group of its side proposes the type of the team's type with
// the team's name, and its list is read.
void TfrmTransferenciaEntreEquipes::escolheEquipe(bool origem)
{
    QComboBox *caixa = origem ? m_origem : m_destino;
    const auto escolhida = equipe(caixa);
    if (escolhida.codigo == 0)
        return;
    const auto outra = equipe(origem ? m_destino : m_origem);
    // The teams are compared by name, so two codes that carry the same name also count as one
    // team.
    if (outra.codigo != 0 && outra.nome == escolhida.nome) {
        m_messages.ShowMessage(origem ? QStringLiteral("A equipe origem não pode ser a mesma que a destino!")
                                      : QStringLiteral("A equipe destino não pode ser a mesma que a origem!"));
        caixa->setCurrentIndex(-1);
        // The box was just emptied, so this clears the list and the name label of that side, which
        // would otherwise still show the team chosen before.
        carregaLista(origem);
        caixa->setFocus();
        return;
    }
    GrupoUi &g = origem ? m_saida : m_entrada;
    if (g.incluir->isChecked()) {
        // The type depends on the team's own type, on the side ("F" for the exit, "I" for the
        // entry) and on whether qualifications are included.
        const int tipo = m_equipes.TipoDoHistoricoDaEquipe(escolhida.tipo, origem ? QStringLiteral("F") : QStringLiteral("I"),
                                                           m_comQualificacao->isChecked());
        // The index must be set before escolheTipo, which reads the type back from the box. A type
        // that is not listed gives -1, and escolheTipo then works with code 0.
        g.tipo->setCurrentIndex(g.tipo->findData(tipo));
        escolheTipo(origem);
    }
    carregaLista(origem);
}

// The close-up of a type box: the complements emptied and filled with the
// type's suggestions, shown by its kinds, the first naming the team.
void TfrmTransferenciaEntreEquipes::escolheTipo(bool saida)
{
    GrupoUi &g = saida ? m_saida : m_entrada;
    HistoricoDeEquipes::Tipo tipo;
    const int codTipo = codigo(g.tipo);
    // When no type matches, or there is no history object, tipo keeps its default values and these
    // drive the labels and visibility below.
    if (m_historico)
        for (const auto &t : m_historico->Tipos())
            if (t.codigo == codTipo)
                tipo = t;
    const bool visivel[2] = {tipo.visivel1, tipo.visivel2};
    const QString rotulos[2] = {tipo.rotulo1, tipo.rotulo2};
    for (int i = 0; i < 2; ++i) {
        QComboBox *c = g.complemento[i];
        c->clear();
        // Suggestions are numbered from 1 while the arrays start at 0: complemento[0] asks for
        // number 1 and complemento[1] for number 2.
        if (m_historico && codTipo > 0)
            c->addItems(m_historico->Sugestoes(codTipo, i + 1));
        // Adding items to the emptied box selects the first one and puts its text in the edit
        // field; this removes it, so a suggestion is used only if picked.
        c->setEditText(QString());
        g.rotulo[i]->setText(rotulos[i]);
        g.rotulo[i]->setVisible(visivel[i]);
        c->setVisible(visivel[i]);
    }
    // This has to follow the loop, which blanks both texts. The second complement stays blank, and
    // so does the first when the side has no team.
    g.complemento[0]->setEditText(equipe(saida ? m_origem : m_destino).nome);
}

void TfrmTransferenciaEntreEquipes::marcaHistorico(bool saida)
{
    GrupoUi &g = saida ? m_saida : m_entrada;
    const bool marcado = g.incluir->isChecked();
    g.grupo->setEnabled(marcado);
    if (marcado) {
        // The tick is already set here, so escolheEquipe proposes the type and complement for the
        // team in the box. It also reloads that side's list, which drops any selection made in the
        // origin list.
        escolheEquipe(saida);
        return;
    }
    // Unticking clears the type and the typed complements but keeps the date, so ticking again
    // starts from a new proposal with the same date.
    g.tipo->setCurrentIndex(-1);
    for (QComboBox *c : g.complemento)
        c->setEditText(QString());
}

// Reads the members of one side and rewrites its list and name label; with no team both end up
// empty. For the origin it also keeps the members read, row for row with the list, so the two must
// change together. Refilling discards the selection.
void TfrmTransferenciaEntreEquipes::carregaLista(bool origem)
{
    const auto e = equipe(origem ? m_origem : m_destino);
    const auto membros = e.codigo > 0 ? m_transferencia.Membros(e.codigo, m_comQualificacao->isChecked())
                                      : QVector<TransferenciaEntreEquipes::Linha>();
    QListWidget *lista = origem ? m_listaOrigem : m_listaDestino;
    lista->clear();
    for (const auto &l : membros)
        lista->addItem(l.nome);
    (origem ? m_nomeOrigem : m_nomeDestino)->setText(e.nome);
    if (origem)
        m_membrosOrigem = membros;
}

void TfrmTransferenciaEntreEquipes::MarcaTodos(bool marca)
{
    if (marca)
        m_listaOrigem->selectAll();
    else
        m_listaOrigem->clearSelection();
}

TransferenciaEntreEquipes::GrupoHistorico TfrmTransferenciaEntreEquipes::grupoHistorico(const GrupoUi &g) const
{
    TransferenciaEntreEquipes::GrupoHistorico h;
    h.incluir = g.incluir->isChecked();
    h.tipo = codigo(g.tipo);
    h.data = g.data->date();
    h.complemento = g.complemento[0]->currentText();
    h.complemento2 = g.complemento[1]->currentText();
    // With an empty label the default of rotuloComplemento is kept instead of being overwritten by
    // an empty text.
    if (!g.rotulo[0]->text().isEmpty())
        h.rotuloComplemento = g.rotulo[0]->text();
    return h;
}

void TfrmTransferenciaEntreEquipes::mostraFoco(Foco foco)
{
    QWidget *alvo = nullptr;
    switch (foco) {
    // Returns before the tab is changed, so an operation that asks for no focus leaves the user on
    // the current tab.
    case Foco::Nenhum: return;
    case Foco::Origem: alvo = m_origem; break;
    case Foco::Destino: alvo = m_destino; break;
    case Foco::DataSaida: alvo = m_saida.data; break;
    case Foco::TipoSaida: alvo = m_saida.tipo; break;
    case Foco::ComplementoSaida: alvo = m_saida.complemento[0]; break;
    case Foco::DataEntrada: alvo = m_entrada.data; break;
    case Foco::TipoEntrada: alvo = m_entrada.tipo; break;
    case Foco::ComplementoEntrada: alvo = m_entrada.complemento[0]; break;
    }
    // Every target lies on the first tab, which must be brought forward before its field can take
    // the focus.
    m_abas->setCurrentIndex(0);
    alvo->setFocus();
}

void TfrmTransferenciaEntreEquipes::Executa(Operacao op)
{
    QVector<TransferenciaEntreEquipes::Linha> selecionadas;
    // The row number links each list item to its member: with rows 0 and 2 selected, members 0 and
    // 2 are passed on. The double bound keeps the index inside both lists.
    for (int r = 0; r < m_listaOrigem->count() && r < m_membrosOrigem.size(); ++r)
        if (m_listaOrigem->item(r)->isSelected())
            selecionadas.append(m_membrosOrigem.at(r));
    Foco foco = Foco::Nenhum;
    // The summary lines accumulate over the operations of this window. Comparing the count before
    // and after avoids setting the text again, which would lose the reader's position, when
    // nothing was added.
    const int antes = m_linhasResumo.size();
    const bool feito = m_transferencia.Executa(op, codigo(m_origem), codigo(m_destino), selecionadas,
                                               int(m_membrosOrigem.size()), grupoHistorico(m_saida),
                                               grupoHistorico(m_entrada), m_linhasResumo, &foco);
    mostraFoco(foco);
    if (m_linhasResumo.size() != antes)
        m_resumo->setPlainText(m_linhasResumo.join(QLatin1Char('\n')));
    // Both sides are read again because an operation may change either team. When it is not done,
    // the lists are left as they are and the selection survives for another try.
    if (feito) {
        carregaLista(true);
        carregaLista(false);
    }
}
