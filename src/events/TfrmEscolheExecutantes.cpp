/*
 * Runs the dialog on m_lista, a working copy of the person/function pairs that is loaded on
 * opening, changed by Inclui and RemoveLinha, and handed over for writing only in Ok. On the left,
 * the choice of a team fills the people, and the chosen person fills the functions: carregaPessoas
 * ends in carregaFuncoes, which ends in habilita. On the right, mostraLista redraws the grid from
 * m_lista after each change. The mode in m_alvo decides where the list comes from and how it is
 * written.
 */
#include "events/TfrmEscolheExecutantes.h"

#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "core/interfaces/InformacoesDaPessoa.h"
#include "core/services/MessageService.h"
#include "core/startup/QuorvelleVersion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TfrmEscolheExecutantes::TfrmEscolheExecutantes(ParticipantesDoEvento &participantes, MessageService &mensagens,
                                               const Alvo &alvo, std::function<bool()> podeRemover,
                                               InformacoesDaPessoa *informacoes, QWidget *parent)
    : QDialog(parent), m_participantes(participantes), m_mensagens(mensagens), m_alvo(alvo),
      m_podeRemover(std::move(podeRemover)), m_informacoes(informacoes)
{
    setWindowTitle(QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Alocação de Participantes/Funções"));
    QString origem, rotuloLista;
    switch (m_alvo.modo) {
    case Evento:
        origem = QStringLiteral("Evento: ") + m_alvo.legenda;
        rotuloLista = QStringLiteral("Participantes/Funções do evento");
        m_lista = m_participantes.DoEvento(m_alvo.codigo);
        break;
    case Musica:
        origem = QStringLiteral("Música: ") + m_alvo.legenda;
        rotuloLista = QStringLiteral("Participantes/Funções da música");
        m_lista = m_participantes.DaMusica(m_alvo.codigo);
        break;
    // The list starts empty here, unlike the other two modes, because it holds only the pairs to
    // be added.
    case TodasAsMusicas:
        origem = QStringLiteral("Músicas do evento ") + m_alvo.legenda;
        rotuloLista = QStringLiteral("Participantes/Funções que serão adicionados");
        break;
    }
    m_daEquipe = new QCheckBox(QStringLiteral("Seleciona uma equipe"), this);
    m_equipes = new QComboBox(this);
    m_equipes->setEnabled(false);
    m_rotuloPessoas = new QLabel(QStringLiteral("&Todas as pessoas"), this);
    // A drop-down of the people; typing a name finds it.
    m_pessoas = new QComboBox(this);
    m_pessoas->setObjectName(QStringLiteral("dblcbParticipantes"));
    // Every person of the church: never measured against every name.
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(m_pessoas);
    m_pessoas->setMinimumWidth(260);
    m_rotuloPessoas->setBuddy(m_pessoas);
    m_funcoes = new QListWidget(this);
    m_funcoes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_inclui = new QPushButton(QStringLiteral("&Inclui"), this);
    m_inclui->setToolTip(QStringLiteral("Inclui participante/função na música"));
    m_grade = new QTableWidget(0, 2, this);
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Participante"), QStringLiteral("Função")});
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setColumnWidth(0, 220);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *remove = new QAction(QStringLiteral("Remove"), m_grade);
    remove->setToolTip(QStringLiteral("Remove participante e função selecionados"));
    m_grade->addAction(remove);
    // currentRow() may be -1 when nothing is current; RemoveLinha checks the range.
    connect(remove, &QAction::triggered, this, [this] { RemoveLinha(m_grade->currentRow()); });

    const QVector<ParticipantesDoEvento::Item> equipes = m_participantes.Equipes();
    for (const auto &e : equipes)
        m_equipes->addItem(e.nome, e.codigo);
    // Adding the first item to an empty combo box makes it current, so the choice is undone here.
    // Ticking the team box then shows no people until a team is picked.
    m_equipes->setCurrentIndex(-1);
    // One combo box serves both sources; the label changes with it, and the people are reloaded at
    // once.
    connect(m_daEquipe, &QCheckBox::toggled, this, [this](bool marcado) {
        m_rotuloPessoas->setText(marcado ? QStringLiteral("&Participantes da equipe") : QStringLiteral("&Todas as pessoas"));
        m_equipes->setEnabled(marcado);
        carregaPessoas();
    });
    // activated comes only from the user's own choice, so the index set by the code above does not
    // trigger a reload.
    connect(m_equipes, &QComboBox::activated, this, [this] { carregaPessoas(); });
    connect(m_pessoas, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // An index of -1 means that the current list lacks the person; m_escolhida keeps its value
        // so that he can be found again later.
        if (indice >= 0)
            m_escolhida = m_pessoas->itemData(indice).toInt();
        carregaFuncoes();
    });
    connect(m_inclui, &QPushButton::clicked, this, &TfrmEscolheExecutantes::Inclui);

    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    // The button goes to Ok, which writes and then accepts; the box's own accepted signal is left
    // unconnected.
    connect(ok, &QPushButton::clicked, this, &TfrmEscolheExecutantes::Ok);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grade = new QGridLayout;
    grade->addWidget(m_daEquipe, 0, 0);
    grade->addWidget(m_equipes, 1, 0);
    grade->addWidget(m_rotuloPessoas, 2, 0);
    grade->addWidget(m_pessoas, 3, 0);
    auto *rotuloFuncoes = new QLabel(QStringLiteral("&Funções do Participante"), this);
    rotuloFuncoes->setBuddy(m_funcoes);
    grade->addWidget(rotuloFuncoes, 4, 0);
    grade->addWidget(m_funcoes, 5, 0);
    grade->addWidget(m_inclui, 6, 0);
    grade->addWidget(new QLabel(origem, this), 0, 1);
    grade->addWidget(new QLabel(rotuloLista, this), 2, 1);
    grade->addWidget(m_grade, 3, 1, 4, 1);
    grade->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade, 1);
    layout->addWidget(botoes);
    resize(760, 460);
    // Set before the people are loaded, because carregaPessoas looks this code up to place the
    // selection.
    m_escolhida = m_alvo.pessoaAtual;
    carregaPessoas();
    mostraLista();
    m_pessoas->setFocus();
}

// The person chosen last stays chosen whenever the list has him.
void TfrmEscolheExecutantes::carregaPessoas()
{
    {
        // Without the blocker, clear and the first addItem would emit currentIndexChanged, and the
        // first person of the list would overwrite m_escolhida. The inner braces end the block
        // before the functions are loaded.
        const QSignalBlocker bloqueio(m_pessoas);
        m_pessoas->clear();
        const bool daEquipe = m_daEquipe->isChecked();
        // With the team box ticked but no team chosen the list stays empty, rather than falling
        // back to all the people.
        if (!daEquipe || m_equipes->currentIndex() >= 0) {
            const auto pessoas = daEquipe ? m_participantes.PessoasDaEquipe(m_equipes->currentData().toInt())
                                          : m_participantes.PessoasFisicas();
            for (const auto &p : pessoas)
                m_pessoas->addItem(p.nome, p.codigo);
        }
        // findData returns -1 when the person is not listed, which leaves the box without a
        // choice. Example: with 7 chosen, a team of 3 and 5 gives -1, and unticking the box finds
        // 7 again.
        m_pessoas->setCurrentIndex(m_pessoas->findData(m_escolhida));
    }
    // Called by hand, since the change of index was silenced above.
    carregaFuncoes();
}

// Gives 0 when nobody is chosen; the callers treat 0 as no person.
int TfrmEscolheExecutantes::pessoaEscolhida() const
{
    return m_pessoas->currentIndex() >= 0 ? m_pessoas->currentData().toInt() : 0;
}

// The chosen person's functions, the first selected, and who he is as the
// list's hint.
void TfrmEscolheExecutantes::carregaFuncoes()
{
    m_funcoes->clear();
    const int pessoa = pessoaEscolhida();
    if (pessoa != 0)
        for (const auto &f : m_participantes.FuncoesDaPessoa(pessoa)) {
            auto *item = new QListWidgetItem(f.nome, m_funcoes);
            item->setData(Qt::UserRole, f.codigo);
        }
    // Preselects one function, so that a person can be added without touching the list.
    if (m_funcoes->count() > 0)
        m_funcoes->item(0)->setSelected(true);
    // An empty text also removes the hint of the person chosen before.
    m_pessoas->setToolTip(pessoa != 0 && m_informacoes ? m_informacoes->Informacoes(pessoa) : QString());
    habilita();
}

void TfrmEscolheExecutantes::habilita()
{
    // With nobody chosen the function list is empty, so the second test covers that case as well.
    m_inclui->setEnabled(m_pessoas->count() > 0 && m_funcoes->count() > 0);
}

void TfrmEscolheExecutantes::mostraLista()
{
    // Sorts m_lista itself, not a copy, so that grid row i is always m_lista.at(i); RemoveLinha
    // depends on this. The key is the person's code, not the name, and the stable sort keeps each
    // person's functions in the order they were added: persons 7, 3, 7 become 3, 7, 7 with the two
    // 7s in their old order.
    std::stable_sort(m_lista.begin(), m_lista.end(),
                     [](const auto &a, const auto &b) { return a.pessoa < b.pessoa; });
    m_grade->setRowCount(int(m_lista.size()));
    for (int i = 0; i < m_lista.size(); ++i) {
        m_grade->setItem(i, 0, new QTableWidgetItem(m_lista.at(i).nomePessoa));
        m_grade->setItem(i, 1, new QTableWidgetItem(m_lista.at(i).nomeFuncao));
    }
}

void TfrmEscolheExecutantes::Inclui()
{
    if (pessoaEscolhida() == 0)
        return;
    // Each selected function makes a pair of its own; two functions selected for one person give
    // two rows.
    for (const QListWidgetItem *f : m_funcoes->selectedItems()) {
        const ParticipantesDoEvento::Par par{pessoaEscolhida(), m_pessoas->currentText(),
                                             f->data(Qt::UserRole).toInt(), f->text()};
        // A pair already in the list is skipped without a message, so adding the same selection
        // twice changes nothing.
        if (!m_lista.contains(par))
            m_lista.append(par);
    }
    mostraLista();
}

void TfrmEscolheExecutantes::RemoveLinha(int linha)
{
    // The range is tested first, so an invalid row does not even ask for permission. An empty
    // m_podeRemover counts as permission.
    if (linha < 0 || linha >= m_lista.size() || (m_podeRemover && !m_podeRemover()))
        return;
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do registro participante/função selecionado?"),
                               MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return;
    const ParticipantesDoEvento::Par &par = m_lista.at(linha);
    // Asked only in the song mode, where codigo is the row of Agenda that the check needs. It
    // comes after the confirmation, so the user may confirm and still be refused.
    if (m_alvo.modo == Musica && m_participantes.PossuiRecursoAlocado(m_alvo.codigo, par.pessoa, par.funcao)) {
        m_mensagens.ShowMessage(ParticipantesDoEvento::RecusaRecursoAlocado());
        return;
    }
    // Only the working list shrinks here; "Cancela" still leaves the stored links alone. The
    // reference par is no longer valid after this line.
    m_lista.removeAt(linha);
    mostraLista();
}

// The dialog closes whether the write succeeded or was told to have failed.
void TfrmEscolheExecutantes::Ok()
{
    // Each mode has its own write: the first two pass the complete list, the last one only what is
    // to be added.
    switch (m_alvo.modo) {
    case Evento:
        m_participantes.GravaNoEvento(m_alvo.codigo, m_lista);
        break;
    case Musica:
        m_participantes.GravaNaMusica(m_alvo.codigo, m_lista);
        break;
    case TodasAsMusicas:
        m_participantes.AdicionaEmTodasAsMusicas(m_alvo.codigo, m_lista);
        break;
    }
    accept();
}
