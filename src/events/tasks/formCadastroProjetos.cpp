/*
 * Supplies the project boxes and storage calls to the register window it derives from, which
 * decides when they run. Rows come from m_projetos and are read by position: code, name,
 * description, start date, end date. Saving checks the two date boxes first, then hands the values
 * to m_projetos and moves the focus to the box behind a refusal. Database errors are not caught
 * here, as the base class catches them around reading, saving and deleting. A separate button
 * opens the tasks of the project shown.
 */
#include "events/tasks/formCadastroProjetos.h"

#include "core/db/StoredDate.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/tasks/CaixaData.h"
#include "events/tasks/formCadastroTarefas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

// The four empty hints make the buttons use their captions as tool tips. Calling data() among the
// initialisers works because the base dialog is already built and data() uses no member of this
// class.
TfrmCadastroProjetos::TfrmCadastroProjetos(TSessao &sessao, ProcessService *processos, const QString &tituloDaAplicacao,
                                           QWidget *parent)
    : TfrmCadastroComGrade(sessao.Mensagens(), processos, QStringLiteral("Projetos.htm"),
                           {"actProjetoInclui", "actProjetoAltera", "actProjetoExclui", "actProjetoSalva",
                            "actProjetoCancela", {}, {}, {}, {}},
                           parent),
      m_sessao(sessao), m_permissoes(sessao.Permissoes()), m_projetos(sessao), m_nome(new QLineEdit(this)),
      m_descricao(new QPlainTextEdit(this)), m_inicio(data(QStringLiteral("dtpckDataInicialProjeto"))),
      m_fim(data(QStringLiteral("dtpckDataFinalProjeto"))),
      m_tarefas(new QPushButton(QStringLiteral("Tarefas do Projeto..."), this))
{
    setObjectName(QStringLiteral("frmCadastroProjetos"));
    setWindowTitle(tituloDaAplicacao + QStringLiteral(" - Cadastro de Projetos"));
    m_nome->setObjectName(QStringLiteral("dbedtNomeProjeto"));
    m_descricao->setObjectName(QStringLiteral("dbmmDetalhamentoProjeto"));
    QGridLayout *g = Campos();
    // Each label names its box, for screen readers too.
    const auto rotulo = [this](const QString &texto, QWidget *campo) {
        auto *r = new QLabel(texto, this);
        r->setBuddy(campo);
        return r;
    };
    g->addWidget(rotulo(QStringLiteral("Nome"), m_nome), 0, 0);
    g->addWidget(m_nome, 0, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Data Inicial"), m_inicio), 1, 0);
    g->addWidget(m_inicio, 1, 1);
    g->addWidget(rotulo(QStringLiteral("Data Final"), m_fim), 1, 2);
    g->addWidget(m_fim, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Detalhamento"), m_descricao), 2, 0, Qt::AlignTop);
    g->addWidget(m_descricao, 2, 1, 1, 3);
    m_tarefas->setObjectName(QStringLiteral("btnTarefasDoProjeto"));
    g->addWidget(m_tarefas, 3, 3);
    connect(m_tarefas, &QPushButton::clicked, this, &TfrmCadastroProjetos::mostraTarefas);
    // Tab moves on to the next box instead of entering a tab character in the text.
    m_descricao->setTabChangesFocus(true);
    // The description box is created before the date boxes, so the order on screen, name, start,
    // end, description, has to be set by hand.
    setTabOrder(m_nome, m_inicio);
    setTabOrder(m_inicio, m_fim);
    setTabOrder(m_fim, m_descricao);
    // The column must exist before its label is set, since labels beyond the column count are
    // ignored.
    Grade()->setColumnCount(1);
    Grade()->setHorizontalHeaderLabels({QStringLiteral("Projetos cadastrados")});
}

CaixaData *TfrmCadastroProjetos::data(const QString &nome)
{
    auto *d = new CaixaData(this);
    d->setObjectName(nome);
    return d;
}

JetRecordset TfrmCadastroProjetos::le()
{
    return m_projetos.Lista();
}

// Without a row, as when adding, texts are emptied and the dates get a null QDate, so nothing of
// the former project is carried into a new one.
void TfrmCadastroProjetos::mostra(const JetRecordset &linhas, int linha)
{
    const bool tem = linha >= 0 && linha < linhas.RecordCount();
    m_nome->setText(tem ? linhas.text(linha, 1) : QString());
    m_descricao->setPlainText(tem ? linhas.text(linha, 2) : QString());
    m_inicio->SetData(tem ? StoredDate::dateOf(linhas.value(linha, 3)) : QDate());
    m_fim->SetData(tem ? StoredDate::dateOf(linhas.value(linha, 4)) : QDate());
}

void TfrmCadastroProjetos::habilitaCampos(bool editando)
{
    m_nome->setReadOnly(!editando);
    m_descricao->setReadOnly(!editando);
    m_inicio->setReadOnly(!editando);
    m_fim->setReadOnly(!editando);
    // Tasks can be opened only for a stored project: the button is off while editing and when the
    // list is empty, where CodigoAtual gives 0.
    m_tarefas->setEnabled(!editando && CodigoAtual() > 0);
    if (editando)
        m_nome->setFocus();
}

std::optional<int> TfrmCadastroProjetos::grava(std::optional<int> codigo)
{
    // Stops at the first box that fails, so with both dates invalid the start date gets the focus.
    // Nothing has been sent to m_projetos by then.
    for (CaixaData *d : {m_inicio, m_fim}) {
        if (!d->Valida()) {
            Mensagens().ShowMessage(QStringLiteral("A data digitada não é válida!"));
            d->setFocus();
            return std::nullopt;
        }
    }
    const std::optional<int> gravado =
        m_projetos.Grava(codigo, m_nome->text(), m_descricao->toPlainText(), m_inicio->Data(), m_fim->Data());
    // Only a refusal on "DataInicial" leads to the start date; any other goes to the name. The
    // cast gives both branches of the choice one pointer type.
    if (!gravado)
        (m_projetos.CampoRecusado() == QLatin1String("DataInicial") ? static_cast<QWidget *>(m_inicio) : m_nome)
            ->setFocus();
    return gravado;
}

// On false the base class keeps the list as it is; on true it reloads and goes to the first row.
bool TfrmCadastroProjetos::exclui(int codigo)
{
    return m_projetos.Exclui(codigo);
}

void TfrmCadastroProjetos::mostraTarefas()
{
    // The code is taken once and captured by value, so the task window's setup does not depend on
    // the grid's current row.
    const int projeto = CodigoAtual();
    if (projeto <= 0 || Editando())
        return;
    TfrmCadastroTarefas::MostraEmJanela(m_sessao, nullptr, windowTitle() + QStringLiteral(" - Tarefas do projeto ") + m_nome->text(),
                                        this, [projeto](TfrmCadastroTarefas &editor) { editor.MostraProjeto(projeto); });
}

// The base class asks this before it leaves browsing, so a denial changes neither boxes nor state.
// The text is the key of the right looked up, so rewording it asks for a different right.
bool TfrmCadastroProjetos::podeIncluir()
{
    return m_permissoes.PodeAcessarProcesso(QStringLiteral("Projetos - Incluir projeto"));
}

bool TfrmCadastroProjetos::podeAlterar()
{
    return m_permissoes.PodeAcessarProcesso(QStringLiteral("Projetos - Alterar projeto"));
}

bool TfrmCadastroProjetos::podeExcluir()
{
    return m_permissoes.PodeAcessarProcesso(QStringLiteral("Projetos - Excluir projeto"));
}
