/*
 * Builds and runs the lesson page of a class or cell: attendance, topics studied and notes for one
 * date. Mostra sets the class and closes the open list; Presencas then loads the list for the date
 * in the editor. Clicks mostly go through roda, which saves pending notes before the action runs,
 * and actions that change the list end in mostraLista, which redraws the page from m_presenca.
 * habilita derives the state of the controls from the list, the user's right and m_temaEmEdicao.
 * That field is -2 while browsing, -1 for a new topic, and otherwise the row being changed.
 */
#include "teams/TfraAulasTurma.h"

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "teams/AcaoSegura.h"
#include "teams/BibliografiasDaTurma.h"
#include "core/services/MessageService.h"
#include "core/startup/QuorvelleVersion.h"
#include "teams/ModeloPresenca.h"
#include "teams/TfrmAlteraTipoAluno.h"
#include "teams/TfrmEscolheItens.h"
#include "teams/TiposDeAluno.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The object name is more than a label: habilita finds several of these buttons by it, and a name
// that doesn't match is skipped silently.
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

// The blank first entry carries code 0, so "nobody chosen" reads as 0 from currentData, the same
// as an empty box.
void preenche(QComboBox *caixa, const QVector<PresencaDaTurma::Pessoa> &pessoas)
{
    caixa->clear();
    caixa->addItem(QString(), 0);
    for (const PresencaDaTurma::Pessoa &p : pessoas)
        caixa->addItem(p.nome, p.codigo);
}

// Starts without rows; whoever fills it sets the row count first. Cells can't be edited and one
// whole row is selected at a time, so the current row identifies the record.
QTableWidget *tabela(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The row must exist already. The table owns the new items and deletes the ones they replace, so
// data attached to the old cells is lost and has to be set again afterwards.
void poeLinha(QTableWidget *t, int linha, const QStringList &textos)
{
    for (int c = 0; c < textos.size(); ++c)
        t->setItem(linha, c, new QTableWidgetItem(textos.at(c)));
}

} // namespace

// Builds the widgets first, then connects them, and calls Mostra last, because Mostra reaches the
// grid, the tabs, the boxes and the buttons. The leader dialog and the registers come in as
// functions and may be empty; the methods that use them test for that.
TfraAulasTurma::TfraAulasTurma(TSessao &sessao, const TMainSettings &settings, IncluiLideranca incluiLideranca,
                               CadastrosDaTurma::Abre abreCadastro, QWidget *parent)
    : QWidget(parent), m_sessao(sessao), m_settings(settings), m_incluiLideranca(std::move(incluiLideranca)),
      m_abreCadastro(std::move(abreCadastro)), m_presenca(sessao, settings), m_temas(sessao)
{
    setObjectName(QStringLiteral("fraAulasTurma"));
    auto *layout = new QVBoxLayout(this);
    auto *linhaData = new QHBoxLayout;
    auto *rotuloData = new QLabel(QStringLiteral("Data:"), this);
    linhaData->addWidget(rotuloData);
    m_data = new QDateEdit(this);
    rotuloData->setBuddy(m_data);
    m_data->setObjectName(QStringLiteral("jvdtpckDataClasse"));
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    linhaData->addWidget(m_data);
    m_presencas = botao(this, QStringLiteral("btnListaPresenca"), QStringLiteral("Presenças"));
    m_troca = botao(this, QStringLiteral("btnTrocaDataPresencas"), QStringLiteral("Troca data"));
    m_excluiData = botao(this, QStringLiteral("btnExcluiPresencas"), QStringLiteral("Exclui"));
    for (QPushButton *b : {m_presencas, m_troca, m_excluiData})
        linhaData->addWidget(b);
    m_aulas = new QLabel(this);
    m_aulas->setObjectName(QStringLiteral("lblNumAulas"));
    linhaData->addWidget(m_aulas);
    linhaData->addStretch();
    layout->addLayout(linhaData);

    auto *pessoas = new QGridLayout;
    pessoas->addWidget(new QLabel(QStringLiteral("Visitantes:"), this), 0, 0);
    m_visitantes = new QComboBox(this);
    // Keeps a long name from widening the page: the box asks for 12 characters and takes the rest
    // from the stretched column.
    m_visitantes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_visitantes->setMinimumContentsLength(12);
    m_visitantes->setObjectName(QStringLiteral("dblcIncluiVisitanteNaTurma"));
    pessoas->addWidget(m_visitantes, 0, 1);
    QPushButton *incluiVisitante = botao(this, QStringLiteral("btbtnIncluiPresencaVisitante"), QStringLiteral("Inclui"));
    pessoas->addWidget(incluiVisitante, 0, 2);
    QPushButton *atualizaVisitantes = botao(this, QStringLiteral("btnAtualizaVisitantes"), QStringLiteral("Atualiza"));
    atualizaVisitantes->setToolTip(QStringLiteral("Atualiza lista de visitantes"));
    pessoas->addWidget(atualizaVisitantes, 0, 3);
    pessoas->addWidget(new QLabel(QStringLiteral("Alunos/professores não presentes:"), this), 1, 0);
    m_naoPresentes = new QComboBox(this);
    m_naoPresentes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_naoPresentes->setMinimumContentsLength(12);
    m_naoPresentes->setObjectName(QStringLiteral("dblcIncluiAlunoNaTurma"));
    pessoas->addWidget(m_naoPresentes, 1, 1);
    QPushButton *incluiAluno = botao(this, QStringLiteral("btbtnIncluiPresencaAluno"), QStringLiteral("Inclui"));
    pessoas->addWidget(incluiAluno, 1, 2);
    QPushButton *atualizaAlunos = botao(this, QStringLiteral("btnAtualizaNaoPresentes"), QStringLiteral("Atualiza"));
    atualizaAlunos->setToolTip(QStringLiteral("Atualiza lista de alunos/professores não presentes"));
    pessoas->addWidget(atualizaAlunos, 1, 3);
    pessoas->setColumnStretch(1, 1);
    layout->addLayout(pessoas);

    auto *linhaBusca = new QHBoxLayout;
    m_busca = new QLineEdit(this);
    m_busca->setObjectName(QStringLiteral("edtLocalizaAluno"));
    m_busca->setPlaceholderText(QStringLiteral("Localizar"));
    linhaBusca->addWidget(m_busca);
    QPushButton *localiza = botao(this, QStringLiteral("btnLocalizaAluno"), QStringLiteral("Localiza"));
    linhaBusca->addWidget(localiza);
    linhaBusca->addStretch();
    layout->addLayout(linhaBusca);

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcAulas"));
    m_abas->addTab(criaPresenca(), QStringLiteral("Presença"));
    m_abas->addTab(criaEstudos(), QStringLiteral("Estudos"));
    m_obs = new QPlainTextEdit(this);
    m_obs->setObjectName(QStringLiteral("txtObsAula"));
    m_abas->addTab(m_obs, QStringLiteral("Observações"));
    layout->addWidget(m_abas, 1);

    connect(m_presencas, &QPushButton::clicked, this, &TfraAulasTurma::Presencas);
    // Leaving the date or pressing Enter moves the focus to the attendance button and loads
    // nothing. The list on screen stays that of the earlier date until the button is pressed.
    connect(m_data, &QDateEdit::editingFinished, m_presencas, qOverload<>(&QWidget::setFocus));
    connect(m_troca, &QPushButton::clicked, this, [this] {
        // Today's date is taken from the session, not from the station's clock. After a successful
        // change the editor follows the date the list now has; the page is redrawn in both cases.
        roda([this] {
            if (m_presenca.TrocaData(m_sessao.DataHoraSistema().date()))
                SetData(m_presenca.Data());
            mostraLista();
        });
    });
    connect(m_excluiData, &QPushButton::clicked, this, [this] {
        roda([this] {
            if (m_presenca.ExcluiData())
                mostraLista();
        });
    });
    connect(incluiVisitante, &QPushButton::clicked, this, [this] {
        roda([this] {
            // When the inclusion is refused because nobody is chosen, the box opens to show what
            // is expected. Other refusals leave it closed.
            if (m_presenca.IncluiPresencaDeVisitante(m_visitantes->currentData().toInt()))
                mostraLista();
            else if (m_visitantes->currentData().toInt() <= 0)
                m_visitantes->showPopup();
        });
    });
    connect(incluiAluno, &QPushButton::clicked, this, [this] {
        roda([this] {
            if (m_presenca.IncluiPresencaAluno(m_naoPresentes->currentData().toInt()))
                mostraLista();
            else if (m_naoPresentes->currentData().toInt() <= 0)
                m_naoPresentes->showPopup();
        });
    });
    connect(atualizaVisitantes, &QPushButton::clicked, this, [this] { roda([this] { recarregaVisitantes(); }); });
    connect(atualizaAlunos, &QPushButton::clicked, this, [this] { roda([this] { recarregaNaoPresentes(); }); });
    const auto localizaAluno = [this] {
        roda([this] {
            // A negative row means not found. The focus goes back to the box only if nothing was
            // typed, so a text that failed to match isn't disturbed.
            const int linha = m_presenca.LocalizaAlunoPresenca(m_busca->text());
            if (linha >= 0)
                m_grade->selectRow(linha);
            else if (m_busca->text().trimmed().isEmpty())
                m_busca->setFocus();
        });
    };
    connect(localiza, &QPushButton::clicked, this, localizaAluno);
    connect(m_busca, &QLineEdit::returnPressed, this, localizaAluno);
    // Marks the notes as pending. Text put in by the page itself must not come through here, which
    // is why mostraLista blocks the signals of this box.
    connect(m_obs, &QPlainTextEdit::textChanged, this, [this] { m_obsAlterada = true; });
    // The notes are written whenever the user leaves them or the tab changes.
    connect(m_abas, &QTabWidget::currentChanged, this, [this] { gravaObs(); });
    m_data->setDate(m_sessao.DataHoraSistema().date());
    Mostra({});
}

TfraAulasTurma::~TfraAulasTurma() = default;

// Pending notes are saved before the action, since many actions end in mostraLista, which
// overwrites the box and clears the flag. They also have to go to the lesson still open, before
// the action can change it.
void TfraAulasTurma::roda(const std::function<void()> &acao)
{
    gravaObs();
    AcaoSegura::Roda(m_sessao.Mensagens(), acao);
}

QWidget *TfraAulasTurma::criaPresenca()
{
    auto *aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsPresenca"));
    auto *layout = new QVBoxLayout(aba);
    // The model reads the same m_presenca that the page changes and keeps no link to those
    // changes, so they show after Recarrega is called.
    m_modelo = new ModeloPresenca(m_presenca, this);
    m_grade = new QTableView(aba);
    m_grade->setObjectName(QStringLiteral("dbgrdPresencaTurma"));
    m_grade->setModel(m_modelo);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This has to follow the line above, which sets the mode for the whole header and would undo
    // the stretch of the name column. The model is set earlier so that section 0 exists.
    m_grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(m_grade, &QTableView::clicked, this, &TfraAulasTurma::clicaGrade);
    layout->addWidget(m_grade, 2);
    QPushButton *exclui = botao(aba, QStringLiteral("btnExcluiPresencaAluno"), QStringLiteral("Exclui"));
    connect(exclui, &QPushButton::clicked, this, [this] {
        roda([this] {
            const QModelIndex atual = m_grade->currentIndex();
            // -1 stands for no current row, and the decision on it is left to ExcluiPresenca.
            if (m_presenca.ExcluiPresenca(atual.isValid() ? atual.row() : -1))
                mostraLista();
        });
    });
    layout->addWidget(exclui, 0, Qt::AlignLeft);
    m_lideres = tabela(aba, QStringLiteral("dbgrdLiderancaAula"), {QStringLiteral("Funcao"), QStringLiteral("Nome")});
    layout->addWidget(m_lideres, 1);
    auto *botoes = new QHBoxLayout;
    QPushButton *inclui = botao(aba, QStringLiteral("btnIncluiLiderAula"), QStringLiteral("Inclui líder/função"));
    QPushButton *remove = botao(aba, QStringLiteral("btnExcluiLiderAula"), QStringLiteral("Exclui o líder/função"));
    connect(inclui, &QPushButton::clicked, this, [this] { roda([this] { incluiLider(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { roda([this] { excluiLider(); }); });
    botoes->addWidget(inclui);
    botoes->addWidget(remove);
    botoes->addStretch();
    layout->addLayout(botoes);
    return aba;
}

QWidget *TfraAulasTurma::criaEstudos()
{
    auto *aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsEstudos"));
    auto *layout = new QVBoxLayout(aba);
    auto *barra = new QHBoxLayout;
    auto *tb = new QWidget(aba);
    tb->setObjectName(QStringLiteral("tbEstudos"));
    tb->setLayout(barra);
    // The captions and the object names run in parallel, and the same order gives b[0] to b[4] in
    // the connections below. habilita repeats the names, so a change of order or name has to be
    // made in both places.
    const QStringList nomes{QStringLiteral("Novo"), QStringLiteral("Altera"), QStringLiteral("Exclui"), QStringLiteral("Salva"),
                            QStringLiteral(" Cancela ")};
    const char *const objetos[] = {"actTemasEstudadosInclui", "actTemasEstudadosAltera", "actTemasEstudadosExclui",
                                   "actTemasEstudadosSalva", "actTemasEstudadosCancela"};
    QVector<QPushButton *> b;
    for (int i = 0; i < nomes.size(); ++i) {
        b << botao(tb, QString::fromLatin1(objetos[i]), nomes.at(i));
        barra->addWidget(b.last());
    }
    barra->addStretch();
    layout->addWidget(tb);
    m_gradeTemas = tabela(aba, QStringLiteral("dbgrdTemasEstudados"),
                          {QStringLiteral("Tema"), QStringLiteral("Bibliografia Utilizada"), QStringLiteral("Detalhamento")});
    m_gradeTemas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_gradeTemas, 1);
    auto *caixas = new QHBoxLayout;
    m_tema = new QComboBox(aba);
    m_tema->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_tema->setMinimumContentsLength(12);
    m_tema->setObjectName(QStringLiteral("dblcTema"));
    // A theme may be typed freely, and so may the detail. The material can only be picked, because
    // its code is what gets stored.
    m_tema->setEditable(true);
    m_bibliografia = new QComboBox(aba);
    m_bibliografia->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_bibliografia->setMinimumContentsLength(12);
    m_bibliografia->setObjectName(QStringLiteral("dblcBibliografiaTema"));
    m_detalhe = new QComboBox(aba);
    m_detalhe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_detalhe->setMinimumContentsLength(12);
    m_detalhe->setObjectName(QStringLiteral("cbDetalhamento"));
    m_detalhe->setEditable(true);
    QPushButton *cadTemas = botao(aba, QStringLiteral("btnCadastroTemas"), QStringLiteral("..."));
    QPushButton *cadBibliografias = botao(aba, QStringLiteral("btnCadastroBibliografias"), QStringLiteral("..."));
    cadTemas->setAccessibleName(QStringLiteral("Cadastro de Temas"));
    cadBibliografias->setAccessibleName(QStringLiteral("Cadastro de Bibliografias"));
    // A caption of three dots says nothing to a screen reader, so the accessible name carries the
    // meaning and is reused as the tool tip.
    for (QPushButton *p : {cadTemas, cadBibliografias}) {
        p->setMaximumWidth(30);
        p->setToolTip(p->accessibleName());
    }
    m_tema->setAccessibleName(QStringLiteral("Tema"));
    m_bibliografia->setAccessibleName(QStringLiteral("Bibliografia Utilizada"));
    m_detalhe->setAccessibleName(QStringLiteral("Detalhamento"));
    caixas->addWidget(m_tema, 1);
    caixas->addWidget(cadTemas);
    caixas->addWidget(m_bibliografia, 1);
    caixas->addWidget(cadBibliografias);
    caixas->addWidget(m_detalhe, 1);
    layout->addLayout(caixas);
    connect(cadTemas, &QPushButton::clicked, this, [this] { roda([this] { cadastra(CadastrosDaTurma::Cadastro::Temas); }); });
    connect(cadBibliografias, &QPushButton::clicked, this, [this] {
        roda([this] {
            // Shown first because the material box lists the materials of this class only: one
            // that was just registered will not appear there until it is linked to the class.
            m_sessao.Mensagens().ShowMessage(QStringLiteral(
                "A tela a seguir permite o cadastramento de novas bibliografias. Porém, para habilitar a utilização de "
                "uma nova bibliografia nesta turma, você deverá incluí-la utilizando a guia \"Bibliografia\" e os "
                "botões \"Novo\"/\"Salva\" para associá-la a esta turma."));
            cadastra(CadastrosDaTurma::Cadastro::Bibliografias);
        });
    });
    // Starting a topic touches widgets alone, so it doesn't go through roda and leaves pending
    // notes as they are.
    connect(b[0], &QPushButton::clicked, this, [this] { novoTema(); });
    connect(b[1], &QPushButton::clicked, this, [this] {
        // The row number is itself the editing state. From here on the grid no longer refills the
        // boxes.
        m_temaEmEdicao = m_gradeTemas->currentRow();
        habilita();
    });
    connect(b[2], &QPushButton::clicked, this, [this] { roda([this] { excluiTema(); }); });
    connect(b[3], &QPushButton::clicked, this, [this] { roda([this] { gravaTema(); }); });
    connect(b[4], &QPushButton::clicked, this, [this] {
        m_temaEmEdicao = -2;
        mostraTemas();
    });
    connect(m_gradeTemas, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // During an edit the boxes belong to the user and must not be refilled. The bounds are
        // needed because mostraTemas replaces the list before it resizes the grid, so the signal
        // can bring a row outside the new list, or -1 when no row is left.
        if (m_temaEmEdicao != -2 || linha < 0 || linha >= m_listaTemas.size())
            return;
        const TemasEstudadosDaTurma::Tema &t = m_listaTemas.at(linha);
        m_tema->setCurrentText(t.tema);
        // A material that is no longer in the box gives -1, which becomes 0, the blank entry.
        m_bibliografia->setCurrentIndex(std::max(0, m_bibliografia->findData(t.bibliografia)));
        m_detalhe->setCurrentText(t.detalhamento);
    });
    return aba;
}

void TfraAulasTurma::Mostra(const PresencaDaTurma::Turma &turma)
{
    // Has to come before the class changes and the list closes, while the notes still belong to
    // the lesson they were written for.
    gravaObs();
    m_turma = turma;
    m_presenca.Fecha();
    m_modelo->SetTituloAluno(turma.celula ? QStringLiteral("Participante") : QStringLiteral("Aluno"));
    // Which ticks the church records, for classes and for cells.
    const bool celula = turma.celula;
    // Columns 3 to 6 each follow one setting, read from the cell group or from the class group. A
    // class with EBDPontualidade off loses column 4 whatever CelulasPontualidade says.
    m_grade->setColumnHidden(3, !(celula ? m_settings.CelulasJustificativaFalta() : m_settings.EBDJustificativaFalta()));
    m_grade->setColumnHidden(4, !(celula ? m_settings.CelulasPontualidade() : m_settings.EBDPontualidade()));
    m_grade->setColumnHidden(5, !(celula ? m_settings.CelulasBiblia() : m_settings.EBDBiblia()));
    m_grade->setColumnHidden(6, !(celula ? m_settings.CelulasLicaoDeCasa() : m_settings.EBDLicaoDeCasa()));
    m_grade->setToolTip(tipos().LegendaDaGrade());
    // mostraLista writes the lesson count for classes only, so without this a cell would keep the
    // number of the class shown before.
    m_aulas->clear();
    AcaoSegura::Roda(m_sessao.Mensagens(), [this] { mostraLista(); });
}

// Changes the editor alone; the attendance is loaded by Presencas.
void TfraAulasTurma::SetData(const QDate &data)
{
    m_data->setDate(data);
}

void TfraAulasTurma::Presencas()
{
    roda([this] {
        if (m_turma.codigo <= 0)
            return;
        // The order matters: the list is loaded for the class and date first, and the two calls
        // after it take no arguments and work on what was loaded. The redraw comes last to show
        // the records they made.
        m_presenca.CarregaListaDePresenca(m_turma, m_data->date());
        m_presenca.CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
        m_presenca.CriaRegistroLiderancaAulaOuReuniao();
        mostraLista();
        // The user is taken to the attendance grid only if there is somebody to mark; otherwise
        // the tab and the focus stay where they were.
        if (!m_presenca.Linhas().isEmpty()) {
            m_abas->setCurrentIndex(0);
            m_grade->setFocus();
        }
    });
}

void TfraAulasTurma::recarregaVisitantes()
{
    preenche(m_visitantes, m_presenca.Aberta() ? m_presenca.Visitantes() : QVector<PresencaDaTurma::Pessoa>());
}

void TfraAulasTurma::recarregaNaoPresentes()
{
    preenche(m_naoPresentes, m_presenca.NaoPresentes());
}

// Redraws the whole page from m_presenca. It replaces the text of the notes, so unsaved ones must
// have been written already; roda and Mostra see to that.
void TfraAulasTurma::mostraLista()
{
    m_modelo->Recarrega();
    const bool comLinhas = !m_presenca.Linhas().isEmpty();
    m_abas->setTabText(0, m_presenca.Aberta() ? QStringLiteral("Lista de presença de ") + m_presenca.Data().toString(QStringLiteral("dd/MM/yyyy"))
                                              : QStringLiteral("Presença"));
    // Topics can't be recorded for a date without attendance rows, so their tab disappears.
    m_abas->setTabVisible(1, comLinhas);
    {
        // Without the blocker, setPlainText would fire textChanged and loaded notes would count as
        // typed by the user.
        const QSignalBlocker bloqueio(m_obs);
        m_obs->setPlainText(m_presenca.ObsDaAula());
    }
    m_obsAlterada = false;
    recarregaVisitantes();
    recarregaNaoPresentes();
    mostraLideres();
    mostraTemas();
    if (m_turma.codigo > 0 && !m_turma.celula)
        m_aulas->setText(QStringLiteral("Nº de aulas: %1").arg(m_presenca.NumAulasComPresenca(m_turma.codigo)));
    habilita();
}

void TfraAulasTurma::mostraLideres()
{
    const QVector<PresencaDaTurma::Lider> lideres = m_presenca.Lideres();
    m_lideres->setRowCount(int(lideres.size()));
    for (int i = 0; i < lideres.size(); ++i) {
        poeLinha(m_lideres, i, {lideres.at(i).nomeFuncao, lideres.at(i).nome});
        // The codes are crossed with the texts: the cell showing the function holds the person's
        // code, and the cell showing the name holds the function's code. excluiLider reads them in
        // this same arrangement.
        m_lideres->item(i, 0)->setData(Qt::UserRole, lideres.at(i).pessoa);
        m_lideres->item(i, 1)->setData(Qt::UserRole, lideres.at(i).funcao);
    }
}

void TfraAulasTurma::mostraTemas()
{
    // Ends any edit, which also lets the grid fill the boxes again when its current row changes.
    m_temaEmEdicao = -2;
    const bool aberta = m_presenca.Aberta();
    // Row i of the grid is entry i of this list, and changing or deleting a topic relies on it.
    // Sorting the grid on its own would break that.
    m_listaTemas = aberta ? m_temas.Lista(m_turma.codigo, m_presenca.Data()) : QVector<TemasEstudadosDaTurma::Tema>();
    m_gradeTemas->setRowCount(int(m_listaTemas.size()));
    for (int i = 0; i < m_listaTemas.size(); ++i)
        poeLinha(m_gradeTemas, i, {m_listaTemas.at(i).tema, m_listaTemas.at(i).nomeBibliografia, m_listaTemas.at(i).detalhamento});
    carregaListasDosTemas();
    // Must follow the reload of the boxes, which puts back the text they had before.
    m_tema->setCurrentText(m_listaTemas.isEmpty() ? QString() : m_listaTemas.first().tema);
    habilita();
}

// The themes, the class's materials and the details already written; what
// the boxes show stays (a topic may be half typed).
void TfraAulasTurma::carregaListasDosTemas()
{
    // Taken before clear, which empties the typed text too. The material is remembered by its
    // code, because its position may differ in the new list.
    const QString tema = m_tema->currentText(), detalhe = m_detalhe->currentText();
    const QVariant bibliografia = m_bibliografia->currentData();
    m_tema->clear();
    m_bibliografia->clear();
    m_bibliografia->addItem(QString(), 0);
    m_detalhe->clear();
    if (m_presenca.Aberta()) {
        m_tema->addItems(m_temas.Temas());
        for (const auto &b : BibliografiasDaTurma(m_sessao.Conexao(), m_sessao.Mensagens()).Lista(m_turma.codigo))
            m_bibliografia->addItem(b.nome, b.codigo);
        m_detalhe->addItems(m_temas.Detalhamentos());
    }
    m_tema->setCurrentText(tema);
    m_bibliografia->setCurrentIndex(std::max(0, m_bibliografia->findData(bibliografia)));
    m_detalhe->setCurrentText(detalhe);
}

void TfraAulasTurma::cadastra(CadastrosDaTurma::Cadastro cadastro)
{
    // An empty function would throw when called, so without registers the button does nothing.
    if (!m_abreCadastro)
        return;
    m_abreCadastro(cadastro);
    // Read again after the register returns, as entries may have been added or changed. A topic
    // being typed is kept.
    carregaListasDosTemas();
}

void TfraAulasTurma::AtualizaListas()
{
    // Bypasses roda, so a refresh asked for from outside doesn't write the notes.
    AcaoSegura::Roda(m_sessao.Mensagens(), [this] { carregaListasDosTemas(); });
}

TiposDeAluno TfraAulasTurma::tipos() const
{
    // Built anew on each call, so the wording follows the current class and settings.
    return TiposDeAluno(m_turma.celula, m_settings.NomeCelulaSingular(), m_settings.ArtigoDefCelula());
}

void TfraAulasTurma::novoTema()
{
    m_temaEmEdicao = -1;
    m_tema->setCurrentText(QString());
    m_bibliografia->setCurrentIndex(0);
    m_detalhe->setCurrentText(QString());
    // Comes before setFocus because the box is disabled while browsing, and a disabled widget
    // can't take the focus.
    habilita();
    m_tema->setFocus();
}

void TfraAulasTurma::gravaTema()
{
    if (m_temaEmEdicao == -2 || !m_presenca.Aberta())
        return;
    // Starting from the listed topic keeps its code, so Grava updates that row; a fresh Tema has
    // code 0 and is inserted. In row 2 with code 57 the copy still carries 57, while state -1
    // yields 0. Being a copy, it leaves the list untouched if Grava refuses.
    TemasEstudadosDaTurma::Tema tema = m_temaEmEdicao >= 0 && m_temaEmEdicao < m_listaTemas.size()
        ? m_listaTemas.at(m_temaEmEdicao)
        : TemasEstudadosDaTurma::Tema{};
    tema.tema = m_tema->currentText();
    tema.bibliografia = m_bibliografia->currentData().toInt();
    tema.detalhamento = m_detalhe->currentText();
    if (!m_temas.Grava(m_turma.codigo, m_presenca.Data(), tema)) {
        // After a refusal the state isn't reset, so what was typed stays and the user can correct
        // it and save again.
        m_tema->setFocus();
        return;
    }
    mostraTemas();
}

void TfraAulasTurma::excluiTema()
{
    const int linha = m_gradeTemas->currentRow();
    // The bounds are tested first, so the confirmation isn't asked when no topic is selected.
    if (linha >= 0 && linha < m_listaTemas.size() && m_temas.Exclui(m_listaTemas.at(linha)))
        mostraTemas();
}

// Sets the state of the controls from scratch on each call and remembers nothing, so it can be
// called after any change. Whatever alters the list, the lesson or m_temaEmEdicao has to call it,
// directly or through mostraLista or mostraTemas.
void TfraAulasTurma::habilita()
{
    const bool pode = m_presenca.PodeCadastrar();
    const bool comLinhas = !m_presenca.Linhas().isEmpty();
    // The date and the attendance button need no open list, since they are the way to open one.
    for (QWidget *w : {static_cast<QWidget *>(m_data), static_cast<QWidget *>(m_presencas)})
        w->setEnabled(pode && m_turma.codigo > 0);
    for (QWidget *w : {static_cast<QWidget *>(m_troca), static_cast<QWidget *>(m_excluiData),
                       static_cast<QWidget *>(m_visitantes), static_cast<QWidget *>(m_naoPresentes)})
        w->setEnabled(pode && m_presenca.Aberta() && comLinhas);
    for (const char *nome : {"btbtnIncluiPresencaVisitante", "btbtnIncluiPresencaAluno", "btnExcluiPresencaAluno",
                             "btnIncluiLiderAula", "btnExcluiLiderAula"})
        if (auto *b = findChild<QPushButton *>(QLatin1String(nome)))
            b->setEnabled(pode && comLinhas);
    // The notes are stored with a lesson, so its record must exist. Read-only instead of disabled
    // keeps the text selectable.
    m_obs->setReadOnly(!(pode && comLinhas && m_presenca.Aula() > 0));
    const bool navegando = m_temaEmEdicao == -2;
    const bool comTemas = !m_listaTemas.isEmpty();
    const bool podeTemas = pode && comLinhas;
    // The values follow the order of the names below. While browsing a date without topics only
    // the first is on; after it is pressed only the last two are, so a topic under way has to be
    // saved or cancelled.
    const bool estados[] = {podeTemas && navegando, podeTemas && navegando && comTemas, podeTemas && navegando && comTemas,
                            podeTemas && !navegando, podeTemas && !navegando};
    const char *const objetos[] = {"actTemasEstudadosInclui", "actTemasEstudadosAltera", "actTemasEstudadosExclui",
                                   "actTemasEstudadosSalva", "actTemasEstudadosCancela"};
    for (int i = 0; i < 5; ++i)
        if (auto *b = findChild<QPushButton *>(QLatin1String(objetos[i])))
            b->setEnabled(estados[i]);
    for (QComboBox *c : {m_tema, m_bibliografia, m_detalhe})
        c->setEnabled(!navegando);
    for (const char *nome : {"btnCadastroTemas", "btnCadastroBibliografias"})
        if (auto *b = findChild<QPushButton *>(QLatin1String(nome)))
            b->setEnabled(podeTemas);
    // Keeps the current row from moving while m_temaEmEdicao points to a topic.
    m_gradeTemas->setEnabled(navegando);
}

void TfraAulasTurma::gravaObs()
{
    if (!m_obsAlterada)
        return;
    // Cleared before the write, so a call that arrives while it is running, such as one from a tab
    // change, finds nothing to do.
    m_obsAlterada = false;
    AcaoSegura::Roda(m_sessao.Mensagens(), [this] { m_presenca.GravaObsDaAula(m_obs->toPlainText()); });
}

void TfraAulasTurma::clicaGrade(const QModelIndex &indice)
{
    if (!indice.isValid())
        return;
    const int linha = indice.row();
    roda([this, linha, indice] {
        // Clica applies what it can by itself and answers with what is left to ask. The two
        // answers that need a choice open a dialog; the others need nothing more.
        switch (m_presenca.Clica(linha, ModeloPresenca::ColunaDe(indice.column()))) {
        case PresencaDaTurma::Clique::EscolheJustificativa:
            escolheJustificativa(linha);
            break;
        case PresencaDaTurma::Clique::EscolheTipo:
            escolheTipo(linha);
            break;
        case PresencaDaTurma::Clique::Alterado:
        case PresencaDaTurma::Clique::Nada:
            break;
        }
        // Done for every answer, so the grid shows what was stored. The row is then selected
        // again, in case the reload dropped the selection.
        m_modelo->Recarrega();
        m_grade->selectRow(linha);
    });
}

void TfraAulasTurma::escolheJustificativa(int linha)
{
    // The blank entry with code 0 comes first, so a justification given earlier can be taken back.
    TfrmEscolheItens::Itens itens{{0, QString()}};
    for (const PresencaDaTurma::Pessoa &j : m_presenca.Justificativas())
        itens.append({j.codigo, j.nome});
    TfrmEscolheItens dialogo(QuorvelleVersion::ApplicationTitle(), this);
    // Adiciona returns the number of the list inside the dialog, which Escolhido needs later. The
    // present justification starts selected, and cancelling leaves it as it is.
    const int lista = dialogo.Adiciona(QStringLiteral("Justificativa"), itens, m_presenca.Linhas().at(linha).justificativa);
    if (dialogo.exec() == QDialog::Accepted)
        m_presenca.SetJustificativa(linha, dialogo.Escolhido(lista));
}

void TfraAulasTurma::escolheTipo(int linha)
{
    // Opens on the row's present type; the row changes only if the dialog is accepted.
    TfrmAlteraTipoAluno dialogo(tipos(), m_presenca.Linhas().at(linha).tipo, this);
    if (dialogo.exec() == QDialog::Accepted)
        m_presenca.SetTipoAluno(linha, dialogo.Tipo());
}

// The membership dialog adds the lesson's leaders; the right to record
// attendance is the page's own.
void TfraAulasTurma::incluiLider()
{
    // The tests run from left to right, so the dialog opens only with a recorded lesson, the right
    // to record and a function to call. The leaders are read again only if it reports a change.
    if (m_presenca.Aula() > 0 && m_presenca.PodeCadastrar() && m_incluiLideranca
        && m_incluiLideranca(m_presenca.Aula()))
        mostraLideres();
}

void TfraAulasTurma::excluiLider()
{
    const int linha = m_lideres->currentRow();
    if (linha < 0)
        return;
    // Person first, then function, from the crossed cells filled by mostraLideres. Both codes are
    // passed, so what goes is that function of that person.
    if (m_presenca.ExcluiLider(m_lideres->item(linha, 0)->data(Qt::UserRole).toInt(),
                               m_lideres->item(linha, 1)->data(Qt::UserRole).toInt()))
        mostraLideres();
}
