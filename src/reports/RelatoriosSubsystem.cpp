#include "reports/RelatoriosSubsystem.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "reports/RamosDeTarefas.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/recursos/RamosDeRecursos.h"

#include <QMenu>

RelatoriosSubsystem::RelatoriosSubsystem(std::function<void(const QString &)> abreAjuda)
    : m_abreAjuda(std::move(abreAjuda)), m_executor([](QDialog &d) { return d.exec(); })
{
}

RelatoriosSubsystem::~RelatoriosSubsystem() = default;

void RelatoriosSubsystem::Registra(RegistrationPoints &pontos)
{
    Prepara(pontos.sessao);
    // Each family of reports registers the branches of its kinds.
    RamosDeTarefas::Registra(m_ramos, pontos.sessao.Conexao(), pontos.settings,
                             [this](QDialog &previa) { return m_executor(previa); });
    RamosDeRecursos::Registra(m_ramos, pontos.settings, [this](QDialog &previa) { return m_executor(previa); });
}

void RelatoriosSubsystem::Prepara(TSessao &sessao)
{
    m_sessao = &sessao;
    // The task filter ends by handing its conditions to the task editor.
    m_ramos.Registra(TiposDeRelatorio::kFiltragemDeTarefas, [this](TfrmRelatParamVertical &form) {
        m_condicoes = form.CriteriosEscolhidos().CalculaWhereSQLTarefa();
        form.Fecha();
    });
}

TfrmRelatParamVertical *RelatoriosSubsystem::Formulario()
{
    if (!m_form && m_sessao) {
        m_form = std::make_unique<TfrmRelatParamVertical>(TfrmRelatParamVertical::Contexto{
            *m_sessao, m_parametros, m_ramos, QuorvelleVersion::ApplicationTitle(),
            [this] { m_abreAjuda(QStringLiteral("Help/EscolhaDeParametrosRelat.htm")); }});
    }
    return m_form.get();
}

void RelatoriosSubsystem::mostra(const QString &titulo)
{
    TfrmRelatParamVertical *form = Formulario();
    if (!form)
        return;
    form->SetTitulo(titulo);
    form->FormShow();
    m_executor(*form);
}

void RelatoriosSubsystem::MostraParametros(quint8 tipo, const QString &titulo)
{
    m_parametros.TipoRelatChamado = tipo;
    mostra(titulo);
}

std::optional<CondicoesDeTarefas> RelatoriosSubsystem::EscolheCondicoes(bool naPaginaDoEvento, QWidget *)
{
    m_condicoes.reset();
    if (TfrmRelatParamVertical *form = Formulario())
        form->SetNaPaginaDoEvento(naPaginaDoEvento);
    MostraParametros(TiposDeRelatorio::kFiltragemDeTarefas, QStringLiteral("Filtragem de Tarefas"));
    return m_condicoes;
}

// A submenu of "Relatórios" found by its caption or made in its designed
// place; the deeper ones are made at the end of their menu.
QMenu *RelatoriosSubsystem::submenu(QMenu &relatorios, const QStringList &caminho)
{
    QMenu *menu = &relatorios;
    for (int nivel = 0; nivel < caminho.size(); ++nivel) {
        const QString &titulo = caminho.at(nivel);
        QMenu *achado = nullptr;
        QAction *antes = nullptr;
        const QStringList &ordem = TiposDeRelatorio::SubmenusDeRelatorios();
        for (QAction *a : menu->actions()) {
            if (!a->menu())
                continue;
            if (a->menu()->title() == titulo) {
                achado = a->menu();
                break;
            }
            if (nivel == 0 && !antes && ordem.indexOf(a->menu()->title()) > ordem.indexOf(titulo))
                antes = a;
        }
        if (!achado) {
            achado = new QMenu(titulo, menu);
            menu->insertMenu(antes, achado);
        }
        menu = achado;
    }
    return menu;
}

void RelatoriosSubsystem::ColocaMenus(QMenu &relatorios)
{
    for (const TipoDeRelatorio &tipo : TiposDeRelatorio::Tabela()) {
        if (tipo.menu.isEmpty())
            continue;
        QMenu *menu = submenu(relatorios, tipo.menu.mid(0, tipo.menu.size() - 1));
        QAction *item = menu->addAction(tipo.menu.last());
        item->setObjectName(tipo.nomeItem);
        const quint8 kind = tipo.tipo;
        const QString titulo = tipo.titulo, permissao = tipo.permissao;
        connect(item, &QAction::triggered, this, [this, kind, titulo, permissao] {
            // A refusal has told the user already.
            if (permissao.isEmpty() || m_sessao->Permissoes().PodeAcessarProcesso(permissao))
                MostraParametros(kind, titulo);
        });
    }
}
