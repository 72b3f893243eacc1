/*
 * Fills the class and cell tabs of a team page with frames and keeps them on the selected team.
 * The constructor creates the frames and connects the page's mostrada signal to mostra, which
 * reads the current team from the data module and passes its code to each frame. The last team
 * shown is remembered, so repeated signals for an unchanged team do not reload the lists. A change
 * in the bibliography reloads the lessons for that remembered team.
 */
#include "teams/AbasDeTurma.h"

#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "teams/PaginaEquipe.h"
#include "teams/TfraAulasTurma.h"
#include "teams/TfraAvaliacaoAlunos.h"
#include "teams/TfraBibliografiaTurma.h"
#include "teams/TfraCaixasPreRequisitos.h"
#include "teams/TfraDiasTurma.h"
#include "teams/TfraHistoricoCelula.h"
#include "teams/TfraLocalCelula.h"
#include "teams/TfraPreRequisitosTurma.h"
#include "teams/dtmEquipes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Adds the frame below whatever the tab already holds, creating a layout when there is none. The
// layout gives the frame the tab as its parent, which then deletes it. Returning the concrete type
// lets the caller keep the pointer without a cast. The tab must exist, as it is used unchecked.
template <typename Frame>
Frame *poeNaAba(PaginaEquipe &pagina, const char *aba, Frame *frame, const QString &legenda = QString())
{
    QWidget *w = pagina.Aba(QString::fromLatin1(aba));
    QLayout *layout = w->layout();
    if (!layout)
        layout = new QVBoxLayout(w);
    if (!legenda.isEmpty())
        layout->addWidget(new QLabel(legenda, w));
    layout->addWidget(frame);
    return frame;
}

} // namespace

// The page is the QObject parent and deletes this object. dm is kept by reference, here and in the
// lambda below that reads the team's name, so it has to outlive the page.
AbasDeTurma::AbasDeTurma(PaginaEquipe &pagina, TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings,
                         TfraAulasTurma::IncluiLideranca incluiLideranca, CadastrosDaTurma::Abre abreCadastro)
    : QObject(&pagina), m_pagina(pagina), m_dm(dm)
{
    m_local = poeNaAba(pagina, "tsCelula", new TfraLocalCelula(dm, sessao.Conexao(), sessao.Mensagens(), settings));
    // The frame's own group box takes the place of the tab's caption.
    if (QWidget *legenda = pagina.Aba(QStringLiteral("tsCelula"))->findChild<QWidget *>(QStringLiteral("gbLocal")))
        legenda->hide();
    // The order of the calls is the order on the tab: on tsPreRequisitos come the boxes, then the
    // required trainings, then the notes.
    m_caixas = poeNaAba(pagina, "tsPreRequisitos", new TfraCaixasPreRequisitos(dm, sessao.Conexao(), sessao.Mensagens()));
    m_dias = poeNaAba(pagina, "tsDatasTurma", new TfraDiasTurma(sessao.Conexao(), sessao.Mensagens()));
    m_pre = poeNaAba(pagina, "tsPreRequisitos",
                     new TfraPreRequisitosTurma(sessao.Conexao(), sessao.Mensagens(),
                                                [&dm] { return dm.Texto(QStringLiteral("Nome")); }),
                     QStringLiteral("Ter concluído os seguintes treinamentos (ou classes)"));
    // The team's own notes, also on the "Observações" tab.
    QWidget *pre = pagina.Aba(QStringLiteral("tsPreRequisitos"));
    pre->layout()->addWidget(new QLabel(QStringLiteral("Observar"), pre));
    QPlainTextEdit *observar = pagina.Memo(pre, QStringLiteral("txtObservar"), QStringLiteral("Obs"));
    observar->setMaximumHeight(90);
    pre->layout()->addWidget(observar);
    m_bib = poeNaAba(pagina, "tsBibliografiaUtilizada", new TfraBibliografiaTurma(sessao.Conexao(), sessao.Mensagens(), abreCadastro));
    // incluiLideranca is moved because this is its last use.
    m_aulas = poeNaAba(pagina, "tsPresencaClasse", new TfraAulasTurma(sessao, settings, std::move(incluiLideranca), abreCadastro));
    m_avaliacao = poeNaAba(pagina, "tsAvaliacaoAlunos", new TfraAvaliacaoAlunos(dm, sessao, settings));
    m_historico = poeNaAba(pagina, "tsHistoricoCelula", new TfraHistoricoCelula(sessao, settings));
    connect(m_bib, &TfraBibliografiaTurma::alterada, m_aulas, [this] { m_aulas->Mostra(m_mostrada); });
    connect(&pagina, &PaginaEquipe::mostrada, this, &AbasDeTurma::mostra);
}

void AbasDeTurma::AtualizaCadastros()
{
    m_bib->AtualizaMateriais();
    m_aulas->AtualizaListas();
}

// Gives a default Turma when no record is open or a team is still being inserted, so the tabs are
// not tied to a team that has not been saved.
PresencaDaTurma::Turma AbasDeTurma::turma() const
{
    PresencaDaTurma::Turma t;
    const JetDataset &cds = m_dm.cdsEquipes();
    if (!cds.Active() || cds.IsEmpty() || m_dm.Incluindo())
        return t;
    t.codigo = m_dm.Campo(QStringLiteral("Codigo")).toInt();
    t.celula = m_dm.Texto(QStringLiteral("TipoEquipe")) == QLatin1String("C");
    t.dataInic = StoredDate::dateOf(m_dm.Campo(QStringLiteral("DataInic")));
    t.dataFin = StoredDate::dateOf(m_dm.Campo(QStringLiteral("DataFin")));
    return t;
}

// Only another team, or a change of its type or period, loads the tabs again:
// a list being taken survives the page's own state changes.
void AbasDeTurma::mostra()
{
    // These two are refreshed on each signal, before the test that may return early.
    m_local->Mostra();
    m_caixas->Mostra();
    const PresencaDaTurma::Turma t = turma();
    const QString tipo = t.codigo > 0 ? m_dm.Texto(QStringLiteral("TipoEquipe")) : QString();
    // The type is compared as text because celula tells only cells from the rest: a change from U
    // to another type that is not C would leave it false and go unnoticed.
    if (t.codigo == m_mostrada.codigo && tipo == m_tipo && t.dataInic == m_mostrada.dataInic
        && t.dataFin == m_mostrada.dataFin)
        return;
    m_mostrada = t;
    m_tipo = tipo;
    // Only class groups and cells have these tabs; any other team empties them.
    const bool turma = tipo == QLatin1String("U");
    const PresencaDaTurma::Turma daTurma = turma || t.celula ? t : PresencaDaTurma::Turma{};
    // Code 0 empties a frame. For code 12, type U fills all but the history, type C all but the
    // prerequisites and the evaluation, and any other type none.
    m_dias->Mostra(daTurma.codigo, t.celula);
    m_pre->Mostra(turma ? t.codigo : 0, false);
    m_bib->Mostra(daTurma.codigo, t.celula);
    m_aulas->Mostra(daTurma);
    m_avaliacao->Mostra(turma ? t.codigo : 0);
    m_historico->Mostra(t.celula ? t.codigo : 0);
}
