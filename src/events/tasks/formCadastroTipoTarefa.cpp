/*
 * Edits the task types: a name, a group and a detail text for each, on top of the grid and buttons
 * of TfrmCadastroComGrade. The base class works through the overridden methods: le supplies the
 * rows, mostra puts one into the boxes, habilitaCampos opens or closes them, and grava and exclui
 * pass the work to m_tipos. The group list is filled by carregaGrupos, at the start and again
 * after the groups' own editor has been used.
 */
#include "events/tasks/formCadastroTipoTarefa.h"

#include "core/frames/formIncluiTabelaBasica.h"
#include "core/security/TSessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

// The base class is built before the members, so it takes its messages from the parameter sessao
// and not from m_sessao, which is not yet bound at that point.
TfrmCadastroTipoTarefa::TfrmCadastroTipoTarefa(TSessao &sessao, ProcessService *processos,
                                               const QString &tituloDaAplicacao, QWidget *parent)
    : TfrmCadastroComGrade(sessao.Mensagens(), processos, QStringLiteral("TiposDeTarefa.htm"),
                           {"actTipoTarefaInclui", "actTipoTarefaAltera", "actTipoTarefaExclui", "actTipoTarefaSalva",
                            "actTipoTarefaCancela", QStringLiteral("Inclui nova tarefa"),
                            QStringLiteral("Altera a tarefa selecionada"), QStringLiteral("Exclui a tarefa selecionada"),
                            QStringLiteral("Salva a tarefa incluída ou alterada")},
                           parent),
      m_sessao(sessao), m_tipos(sessao), m_titulo(tituloDaAplicacao), m_nome(new QLineEdit(this)),
      m_grupo(new QComboBox(this)), m_botaoGrupos(new QPushButton(QStringLiteral("..."), this)),
      m_detalhamento(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmCadastroTipoTarefa"));
    setWindowTitle(tituloDaAplicacao + QStringLiteral(" - Cadastro de Tipos de Tarefa"));
    m_nome->setObjectName(QStringLiteral("dbedtNomeTipoTarefa"));
    m_grupo->setObjectName(QStringLiteral("dblcGrupoTarefa"));
    m_botaoGrupos->setObjectName(QStringLiteral("btnGruposTarefa"));
    m_detalhamento->setObjectName(QStringLiteral("fraDetalhamentoTipoTarefa"));
    QGridLayout *g = Campos();
    g->addWidget(new QLabel(QStringLiteral("Nome"), this), 0, 0);
    g->addWidget(m_nome, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Grupo de tarefa"), this), 1, 0);
    g->addWidget(m_grupo, 1, 1);
    g->addWidget(m_botaoGrupos, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Detalhamento"), this), 2, 0, Qt::AlignTop);
    g->addWidget(m_detalhamento, 2, 1, 1, 2);
    Grade()->setColumnCount(1);
    Grade()->setHorizontalHeaderLabels({QStringLiteral("Tipos de tarefa cadastradas")});
    // The groups' editor is modal, so the list is read again only after it closes, and new or
    // renamed groups appear at once.
    connect(m_botaoGrupos, &QPushButton::clicked, this, [this] {
        CadastraGrupos(m_sessao, m_titulo, this);
        carregaGrupos();
    });
    carregaGrupos();
}

// Keeps the chosen group across the refill by remembering its code instead of its position. If
// group 7 was selected and no longer exists, findData gives -1 and qMax selects item 0, the blank
// line, whose code 0 means no group.
void TfrmCadastroTipoTarefa::carregaGrupos()
{
    const QVariant atual = m_grupo->currentData();
    m_grupo->clear();
    m_grupo->addItem(QString(), 0);
    const JetRecordset grupos = m_tipos.Grupos();
    for (int i = 0; i < grupos.RecordCount(); ++i)
        m_grupo->addItem(grupos.text(i, 1), grupos.value(i, 0).toInt());
    m_grupo->setCurrentIndex(qMax(0, m_grupo->findData(atual)));
}

void TfrmCadastroTipoTarefa::CadastraGrupos(TSessao &sessao, const QString &tituloDaAplicacao, QWidget *parent)
{
    // The callback holds the session by reference, which works because the editor is a local
    // object and exec does not return before it is closed. Table, field and titles must be set
    // before exec.
    TfrmIncluiTabelaBasica editor(sessao.Conexao(), sessao.Mensagens(),
                                  [&sessao](const QString &tabela) { return sessao.RetornaValorChave(tabela); }, parent);
    editor.SetNomeTabela(QStringLiteral("GruposTarefa"));
    editor.SetNomeCampo(QStringLiteral("Nome"));
    editor.SetTituloColuna(QStringLiteral("Nome"));
    editor.SetPossuiCampoCodigo(true);
    editor.setWindowTitle(tituloDaAplicacao + QStringLiteral(" - Cadastro de Grupos de Tarefa"));
    editor.exec();
}

JetRecordset TfrmCadastroTipoTarefa::le()
{
    // mostra reads these rows by position: 1 is the name, 2 the group's code and 3 the detail
    // text. A change to the column order has to be made in both places.
    return m_tipos.Lista();
}

void TfrmCadastroTipoTarefa::mostra(const JetRecordset &linhas, int linha)
{
    // A row outside the set, such as -1 or any row of an empty list, clears the boxes instead of
    // reading past the end.
    const bool tem = linha >= 0 && linha < linhas.RecordCount();
    m_nome->setText(tem ? linhas.text(linha, 1) : QString());
    m_grupo->setCurrentIndex(tem ? qMax(0, m_grupo->findData(linhas.value(linha, 2).toInt())) : 0);
    m_detalhamento->setPlainText(tem ? linhas.text(linha, 3) : QString());
}

// The text boxes become read-only and stay readable, while the combo box has to be disabled. The
// "..." button is not touched, so it is not tied to the editing state.
void TfrmCadastroTipoTarefa::habilitaCampos(bool editando)
{
    m_nome->setReadOnly(!editando);
    m_grupo->setEnabled(editando);
    m_detalhamento->setReadOnly(!editando);
    if (editando)
        m_nome->setFocus();
}

std::optional<int> TfrmCadastroTipoTarefa::grava(std::optional<int> codigo)
{
    const std::optional<int> gravado =
        m_tipos.Grava(codigo, m_nome->text(), m_grupo->currentData().toInt(), m_detalhamento->toPlainText());
    // On a refusal the focus goes to the field at fault: the group if CampoRecusado names
    // CodGrupo, otherwise the name. The cast gives both branches of the choice a common type, and
    // the empty result tells the caller that nothing was saved.
    if (!gravado)
        (m_tipos.CampoRecusado() == QLatin1String("CodGrupo") ? static_cast<QWidget *>(m_grupo) : m_nome)->setFocus();
    return gravado;
}

bool TfrmCadastroTipoTarefa::exclui(int codigo)
{
    return m_tipos.Exclui(codigo);
}
