/*
 * Adds the chart entries to a menu and opens the chart window for the one triggered. Registra
 * passes the session and settings to Prepara, which must run before ColocaMenus because the menu
 * texts are read from the settings. Each entry leads to ChamaGrafico, which checks the permission
 * and runs the window through the executor.
 */
#include "reports/charts/GraficosSubsystem.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "reports/charts/TiposDeGrafico.h"
#include "reports/charts/formCrescMembresia.h"
#include "reports/charts/formGrafico.h"

#include <QHash>
#include <QMenu>

namespace {

// The caption with a keyboard mnemonic on its first letter that no earlier
// entry of the same menu took, so that every item is reached by its letters.
QString comAtalho(const QString &texto, QString &usadas)
{
    // usadas holds lower-case letters: after "Faixa" takes F, "Família" becomes "F&amília". A text
    // whose letters are all taken comes back without a mnemonic.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar letra = texto.at(i).toLower();
        if (letra.isLetter() && !usadas.contains(letra)) {
            usadas += letra;
            return texto.left(i) + u'&' + texto.mid(i);
        }
    }
    return texto;
}

QString semAtalho(QString texto)
{
    return texto.remove(u'&');
}

} // namespace

GraficosSubsystem::GraficosSubsystem(std::function<void(const QString &)> abreAjuda, ClipboardService &clipboard)
    : m_abreAjuda(std::move(abreAjuda)), m_clipboard(clipboard), m_executor([](QDialog &d) { return d.exec(); })
{
}

// Defined here because deleting m_crescimento needs the full TfrmCrescMembresia type.
GraficosSubsystem::~GraficosSubsystem() = default;

void GraficosSubsystem::Registra(RegistrationPoints &pontos)
{
    Prepara(pontos.sessao, pontos.settings);
}

void GraficosSubsystem::Prepara(TSessao &sessao, const TMainSettings &settings)
{
    // Only pointers are kept, so both objects must outlive this one.
    m_sessao = &sessao;
    m_settings = &settings;
    m_crescimento = std::make_unique<TfrmCrescMembresia>(
        settings, [this] { m_abreAjuda(QStringLiteral("Help/Graficos.htm")); });
}

void GraficosSubsystem::ColocaMenus(QMenu &graficos)
{
    // Letters are tracked per menu, since a mnemonic has to be unique only among its neighbours.
    QHash<QMenu *, QString> atalhos;
    for (const TipoDeGrafico &tipo : TiposDeGrafico::Tabela(*m_settings)) {
        QMenu *menu = &graficos;
        // The last element of the path is the item and those before it are submenus, so the path
        // must not be empty.
        for (int nivel = 0; nivel + 1 < tipo.menu.size(); ++nivel) {
            QMenu *achado = nullptr;
            for (QAction *a : menu->actions()) {
                // Titles already carry a mnemonic mark, which must come off before comparing;
                // otherwise entries sharing a path would each create their own submenu.
                if (a->menu() && semAtalho(a->menu()->title()) == tipo.menu.at(nivel))
                    achado = a->menu();
            }
            menu = achado ? achado : menu->addMenu(comAtalho(tipo.menu.at(nivel), atalhos[menu]));
        }
        QAction *item = menu->addAction(comAtalho(tipo.menu.last(), atalhos[menu]));
        item->setObjectName(tipo.nomeItem);
        const quint8 kind = tipo.tipo;
        connect(item, &QAction::triggered, this, [this, kind] {
            // The title is made at the call, from the words configured then.
            if (const std::optional<TipoDeGrafico> t = TiposDeGrafico::Tipo(kind, *m_settings))
                ChamaGrafico(kind, t->titulo);
        });
    }
}

void GraficosSubsystem::ChamaGrafico(quint8 tipo, const QString &titulo)
{
    // Also returns when Prepara has not run, before the settings are dereferenced.
    if (!m_sessao || !m_sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Consultar relatórios")))
        return;
    TfrmGrafico janela(TfrmGrafico::Contexto{*m_sessao, *m_settings, *m_crescimento, m_clipboard,
                                             QuorvelleVersion::ApplicationTitle(), m_executor,
                                             [this] { m_abreAjuda(QStringLiteral("Help/Graficos.htm")); }});
    // Kind and title are set before FormShow.
    janela.SetTipoGrafico(tipo);
    janela.SetTituloGrafico(titulo);
    janela.FormShow();
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // The window is local and is destroyed on return, so the executor must not come back before
    // the dialog is finished.
    m_executor(janela);
}
