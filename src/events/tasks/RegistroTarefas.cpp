/*
 * Connects the task and project windows to the main window's menu and to the event and event-type
 * pages. Registra adds the menu entries; NaPaginaEvento and NaPaginaTipoEvento each add a tab and
 * tie it to the signals of TdmProgramacao, so that the tab follows the current record. The
 * embedded task editor is remembered in m_embutido, and mostraTarefasDoEvento refreshes it on a
 * change of event and after the windows that may alter what it lists.
 */
#include "events/tasks/RegistroTarefas.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "events/PaginaEvento.h"
#include "events/PaginaTipoEvento.h"
#include "events/dtmProgramacao.h"
#include "events/tasks/dtmProjetos.h"
#include "events/tasks/formCadastroProjetos.h"
#include "events/tasks/formCadastroTarefas.h"
#include "events/tasks/formCadastroTipoTarefa.h"
#include "events/tasks/formEscolheEntidade.h"
#include "events/tasks/framTarefasTipoEvento.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QApplication>
#include <QTabWidget>

RegistroTarefas::RegistroTarefas(TSessao &sessao, TdmProgramacao &programacao, RecordStateProtocol &estado,
                                 ProcessService &processos)
    : m_sessao(sessao), m_programacao(programacao), m_estado(estado), m_processos(processos),
      m_dm(std::make_unique<TdmProjetos>(sessao))
{
}

// Defined here, where TdmProjetos is a complete type, because the unique_ptr needs that to delete
// it; the header has just a forward declaration.
RegistroTarefas::~RegistroTarefas() = default;

void RegistroTarefas::Registra(RegistrationPoints &pontos)
{
    const struct
    {
        const char *nome;
        const char *caption;
        void (RegistroTarefas::*executa)();
    } entradas[] = {
        {"actCadastroProjetos", "Cadastro de &Projetos", &RegistroTarefas::cadastroProjetos},
        {"actCadastroTarefas", "Cadastro de Tarefas", &RegistroTarefas::cadastroTarefas},
        {"actCadastroTiposTarefa", "Cadastro de Tipos de Tarefa", &RegistroTarefas::cadastroTiposTarefa},
        {"actCadastroGruposTarefa", "Cadastro de Grupos de Tarefa", &RegistroTarefas::cadastroGruposTarefa},
    };
    RecordStateProtocol &estado = m_estado;
    for (const auto &e : entradas) {
        // The member pointer is copied for the lambda, since the table is local and gone by the
        // time the menu entry is used. The lambda also holds this, so the object must outlive the
        // entries.
        const auto executa = e.executa;
        pontos.menus.RegistraAcao(QString::fromLatin1(e.nome),
                                  {QString::fromUtf8(e.caption), QString(), [this, executa] { (this->*executa)(); },
                                   [&estado] { return estado.Navegando(); }});
    }
}

void RegistroTarefas::NaPaginaEvento(PaginaEvento &pagina)
{
    auto *editor = new TfrmCadastroTarefas(*m_dm, &m_estado, true);
    // The filter is handed over as it stands now, so SetFiltragem has to be called before this
    // page is set up for the embedded editor to have it.
    editor->SetFiltragem(m_filtragem);
    // Held by a QPointer, which turns null when the page destroys the editor;
    // mostraTarefasDoEvento tests for that.
    m_embutido = editor;
    QTabWidget *abas = pagina.Abas();
    const int aba = abas->addTab(editor, QStringLiteral("Lista de Tarefas"));
    // The editor is the context object of this connection and the next, so both end when it is
    // destroyed.
    QObject::connect(abas, &QTabWidget::currentChanged, editor, [editor, aba](int atual) {
        if (atual == aba)
            editor->MostraLista();
    });
    QObject::connect(&m_programacao, &TdmProgramacao::eventoMudou, editor, [this] { mostraTarefasDoEvento(); });
    // The signal tells of later changes only, so the event already current is shown by a direct
    // call.
    mostraTarefasDoEvento();
}

// A new event has no tasks until it is saved.
void RegistroTarefas::mostraTarefasDoEvento()
{
    if (!m_embutido)
        return;
    // An event counts as saved when it is not being inserted and has a code; otherwise 0 is passed
    // in place of its code.
    const bool salvo = !m_programacao.IncluindoEvento() && !m_programacao.CampoEvento(QStringLiteral("Codigo")).isNull();
    m_embutido->MostraEvento(salvo ? m_programacao.CampoEvento(QStringLiteral("Codigo")).toInt() : 0,
                             m_programacao.CampoEvento(QStringLiteral("CodTipoEvento")).toInt());
}

void RegistroTarefas::NaPaginaTipoEvento(PaginaTipoEvento &pagina)
{
    JetConnection &db = m_sessao.Conexao();
    // The frame gets its chooser as a function, with the page as the parent of the window it
    // opens.
    auto *quadro = new TfraTarefasTipoEvento(m_sessao, [&db, &pagina](const QString &titulo, const QString &sql) {
        return TfrmEscolheEntidade::EscolheEntidade(db, titulo, sql, &pagina);
    });
    pagina.Abas()->addTab(quadro, QStringLiteral("Lista de Tarefas"));
    TdmProgramacao &dm = m_programacao;
    const auto mostra = [&dm, quadro] {
        // A type still being inserted is shown as code 0.
        quadro->Mostra(dm.IncluindoTipo() ? 0 : dm.CampoTipo(QStringLiteral("Codigo")).toInt());
    };
    QObject::connect(&dm, &TdmProgramacao::tipoMudou, quadro, mostra);
    mostra();
}

void RegistroTarefas::cadastroProjetos()
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Projetos - Consultar projetos")))
        return;
    TfrmCadastroProjetos janela(m_sessao, &m_processos, QuorvelleVersion::ApplicationTitle(), QApplication::activeWindow());
    janela.exec();
    // The event page's project list is read again each time it shows an event.
}

void RegistroTarefas::cadastroTarefas()
{
    // The function prepares the window's editor with the filter as it is at this moment, then has
    // it show the user's own tasks.
    TfrmCadastroTarefas::MostraEmJanela(m_sessao, &m_estado, QuorvelleVersion::ApplicationTitle(),
                                        QApplication::activeWindow(),
                                        [this](TfrmCadastroTarefas &editor) {
                                            editor.SetFiltragem(m_filtragem);
                                            editor.MostraDoUsuario();
                                        });
    // Tasks may have been changed in the window, so the embedded list is shown again.
    mostraTarefasDoEvento();
}

void RegistroTarefas::cadastroTiposTarefa()
{
    TfrmCadastroTipoTarefa janela(m_sessao, &m_processos, QuorvelleVersion::ApplicationTitle(), QApplication::activeWindow());
    janela.exec();
    // The task list carries the names of the types, which may have changed here.
    mostraTarefasDoEvento();
}

void RegistroTarefas::cadastroGruposTarefa()
{
    TfrmCadastroTipoTarefa::CadastraGrupos(m_sessao, QuorvelleVersion::ApplicationTitle(), QApplication::activeWindow());
}
