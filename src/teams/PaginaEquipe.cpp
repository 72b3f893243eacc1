/*
 * Builds the page that shows and edits one team and keeps its boxes in step with the record held
 * by TdmEquipes. The boxes are made once, and most are registered in m_campos with their field
 * name. What the user enters goes to the record through SetCampo; changes of the record's state
 * come back through Mostra, which fills the boxes and then calls Forma. Forma asks
 * FormaPaginaEquipe which tabs and controls suit the team and locks the boxes outside editing. The
 * lists of leaders and places and the contributions are loaded after that, because they depend on
 * the new shape.
 */
#include "teams/PaginaEquipe.h"

#include "core/db/JetConnection.h"
#include "core/frames/CaixaDePessoa.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "teams/AcaoSegura.h"
#include "teams/CaixaDeDataEquipe.h"
#include "teams/CampoDaEquipe.h"
#include "teams/LocalDaCelula.h"
#include "teams/TfraContribuicoesEquipe.h"
#include "teams/dtmEquipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The tabs in the page's order; the content of the class and cell tabs is
// filled by the pages of days, lessons, grades and multiplication history.
const char *const kAbas[] = {"tsEquipe", "tsCelula", "tsPreRequisitos", "tsDatasTurma", "tsBibliografiaUtilizada",
                             "tsHistoricoCelula", "tsPresencaClasse", "tsAvaliacaoAlunos", "tsObservacoesEquipe",
                             "tsContribuicoesEquipes"};

} // namespace

// Makes every tab page but adds none to the tab widget; they wait in m_paginasDasAbas until Forma
// picks them. The signals are connected last because Mostra uses m_tipo, m_local and
// m_contribuicoes without checking them, so these must exist first.
PaginaEquipe::PaginaEquipe(TdmEquipes &dm, const TMainSettings &settings, TSessao &sessao, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_settings(settings), m_sessao(sessao), m_permissoes(sessao.Permissoes())
{
    auto *layout = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcEquipes"));
    layout->addWidget(m_abas);
    for (const char *nome : kAbas) {
        const QString n = QString::fromLatin1(nome);
        QWidget *aba = n == QLatin1String("tsEquipe") ? criaAbaEquipe()
            : n == QLatin1String("tsCelula")           ? criaAbaCelula()
                                                       : new QWidget;
        aba->setObjectName(n);
        // Kept by the page while its tab is not shown.
        aba->setParent(this);
        aba->hide();
        if (n == QLatin1String("tsObservacoesEquipe"))
            (new QVBoxLayout(aba))->addWidget(Memo(aba, QStringLiteral("txtObs"), QStringLiteral("Obs")));
        if (n == QLatin1String("tsContribuicoesEquipes")) {
            m_contribuicoes = new TfraContribuicoesEquipe(sessao.Conexao(), sessao.Mensagens(), aba);
            (new QVBoxLayout(aba))->addWidget(m_contribuicoes);
        }
        m_paginasDasAbas.insert(n, aba);
    }
    connect(&m_dm, &TdmEquipes::equipeNova, this, [this] {
        // The page is shaped before the focus moves, since focaCampo searches only the tabs now in
        // the tab widget.
        Mostra();
        focaCampo(QStringLiteral("Nome"));
    });
    connect(&m_dm, &TdmEquipes::focaCampo, this, &PaginaEquipe::focaCampo);
    // Each change of the record's state shapes the page again; a cancelled
    // change shows the record as it was.
    connect(&m_dm.cdsEquipes(), &JetDataset::stateChanged, this, &PaginaEquipe::Mostra);
}

// The shown box bound to a field comes forward with its tab (on the page the
// user sees: the supplier-group page shares the record).
void PaginaEquipe::focaCampo(const QString &campo)
{
    if (!isVisible())
        return;
    for (int i = 0; i < m_abas->count(); ++i) {
        QWidget *aba = m_abas->widget(i);
        for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
            // One field can have several boxes: "Nome" is bound to edNome and edNomeCelula. The
            // first in tab order that is not hidden wins. isVisibleTo asks whether the box would
            // show if its tab were in front, so a box on a tab behind still counts.
            if (it.value() != campo || !aba->isAncestorOf(it.key()) || !it.key()->isVisibleTo(aba))
                continue;
            m_abas->setCurrentWidget(aba);
            it.key()->setFocus();
            return;
        }
    }
}

QLineEdit *PaginaEquipe::texto(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    m_campos.insert(e, campo);
    // textEdited fires for the user's typing only, so the setText in Mostra does not write the
    // value back to the record.
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) { m_dm.SetCampo(campo, t); });
    return e;
}

QCheckBox *PaginaEquipe::marca(QWidget *pai, const QString &nome, const QString &caption, const QString &campo)
{
    auto *c = new QCheckBox(caption, pai);
    c->setObjectName(nome);
    m_campos.insert(c, campo);
    connect(c, &QCheckBox::clicked, this, [this, c, campo](bool marcada) {
        // Unticking "Ativa" may be refused, so it leaves here before the general write below;
        // ticking it takes the ordinary way.
        if (campo == QLatin1String("Ativa") && !marcada) {
            ativaClicada(c);
            return;
        }
        m_dm.SetCampo(campo, marcada ? QStringLiteral("S") : QStringLiteral("N"));
        // The tabs these boxes bring or take away show at once.
        if (campo == QLatin1String("Externa"))
            externaClicada(marcada);
        else if (campo == QLatin1String("Avaliacao"))
            Mostra();
    });
    return c;
}

// Mission, vision, values and a class's programme are kept formatted (RTF):
// shown formatted, writable while the team is edited, and enlarged in the
// editor by the frame's own button (to read them while browsing too).
TfraDBRTFQuorvelle *PaginaEquipe::formatado(QWidget *pai, const QString &nome, const QString &campo,
                                            const QString &legenda)
{
    auto *frame = new TfraDBRTFQuorvelle(m_sessao.Mensagens(), QuorvelleVersion::ApplicationTitle(), pai);
    frame->setObjectName(nome);
    frame->SetLegenda(legenda);
    frame->SetTipoTexto(QStringLiteral("rtf"));
    auto *link = new CampoDaEquipe(m_dm, campo, [this] { return temRegistro(); }, frame);
    // Formatted fields are kept apart from m_campos: Mostra and Forma refresh them by emitting
    // ValueChanged and StateChanged on these links instead of setting a text.
    m_formatados.append(link);
    frame->SetDataField(link);
    return frame;
}

QComboBox *PaginaEquipe::lider(QWidget *pai, const QString &nome)
{
    // A class group may be led by anybody of the church: the box shows the
    // leader alone and reads whom it offers when the user opens it.
    auto *c = new CaixaDePessoa(
        [this] {
            QVector<ItemDeLista> pessoas;
            // m_forma is read when the list is asked for, not when the box is built, so the people
            // offered follow the latest type of the team.
            if (temRegistro())
                for (const auto &[codigo, nome] : m_dm.PessoasParaLider(m_forma.liderDeTodos))
                    pessoas.append({codigo, nome});
            return pessoas;
        },
        [this](int codigo) { return m_dm.NomeDaPessoa(codigo); }, pai);
    c->setObjectName(nome);
    m_campos.insert(c, QStringLiteral("CodLider"));
    m_lideres.append(c);
    connect(c, &QComboBox::activated, this, [this, c] { m_dm.SetCampo(QStringLiteral("CodLider"), c->currentData()); });
    return c;
}

// The leader boxes offer every person for a class group and the team's
// members otherwise, with an empty line for no leader.
void PaginaEquipe::carregaLideres()
{
    const QVariant atual = temRegistro() ? m_dm.Campo(QStringLiteral("CodLider")) : QVariant();
    // The boxes of the team tab and the cell tab are bound to the same CodLider, so they get the
    // same code; without a record it is null.
    for (CaixaDePessoa *c : std::as_const(m_lideres)) {
        c->Esquece();
        c->SetCodigo(atual);
    }
}

CaixaDeDataEquipe *PaginaEquipe::data(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *caixa = new CaixaDeDataEquipe(m_dm, nome, campo, pai);
    // Date boxes are not in m_campos; Mostra and Forma go through this list to fill and lock them.
    m_datas.append(caixa);
    return caixa;
}

QComboBox *PaginaEquipe::local(QWidget *pai)
{
    m_local = new QComboBox(pai);
    m_local->setObjectName(QStringLiteral("cbLocal"));
    m_campos.insert(m_local, QStringLiteral("CodLocal"));
    connect(m_local, &QComboBox::activated, this, [this] {
        // Index 0 is the empty line that carregaLocais puts first, and choosing it stores null,
        // meaning no place.
        m_dm.SetCampo(QStringLiteral("CodLocal"), m_local->currentIndex() > 0 ? m_local->currentData() : QVariant());
    });
    return m_local;
}

// The church's rooms and buildings, with an empty line for no place.
void PaginaEquipe::carregaLocais()
{
    const bool registro = temRegistro();
    QVector<QPair<int, QString>> locais;
    // The places are queried only when the shape shows the box, so m_forma must already be the one
    // of the present record; Mostra calls Forma first for this.
    if (registro && m_forma.Mostra(QStringLiteral("cbLocal")))
        AcaoSegura::Roda(m_sessao.Mensagens(), [&] { locais = LocalDaCelula(m_sessao.Conexao()).LocaisDaIgreja(); });
    // Clearing and refilling does not emit activated, so the record's CodLocal is untouched while
    // the list is rebuilt.
    m_local->clear();
    m_local->addItem(QString());
    for (const auto &[codigo, nome] : std::as_const(locais))
        m_local->addItem(nome, codigo);
    const QVariant atual = registro ? m_dm.Campo(QStringLiteral("CodLocal")) : QVariant();
    // A code missing from the list makes findData return -1, which max turns into 0, the empty
    // line. The field itself keeps its code until the user picks something.
    m_local->setCurrentIndex(atual.isNull() ? 0 : std::max(0, m_local->findData(atual.toInt())));
}

QPlainTextEdit *PaginaEquipe::Memo(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    m_campos.insert(m, campo);
    connect(m, &QPlainTextEdit::textChanged, this, [this, m, campo] {
        // textChanged also fires for setPlainText, unlike textEdited of the line boxes. Without
        // this flag, showing a record would write its own text back to it.
        if (m_carregando)
            return;
        m_dm.SetCampo(campo, m->toPlainText());
        // Another box of the same field (the notes on two tabs) shows what
        // was typed, so that typing there next does not undo it.
        m_carregando = true;
        // The flag is up during the copying, or each setPlainText would start this handler again
        // for the other box.
        for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
            if (it.value() == campo && it.key() != m)
                if (auto *outro = qobject_cast<QPlainTextEdit *>(it.key()))
                    outro->setPlainText(m->toPlainText());
        m_carregando = false;
    });
    return m;
}

// An active cost centre keeps the team active: the box is ticked again.
void PaginaEquipe::ativaClicada(QCheckBox *caixa)
{
    if (!m_dm.PodeDesativar()) {
        // setChecked does not emit clicked, so the handler is not entered again, and the field was
        // never written.
        caixa->setChecked(true);
        return;
    }
    m_dm.SetCampo(QStringLiteral("Ativa"), QStringLiteral("N"));
}

// An external team meets elsewhere: its "Local (externo)" tab takes the place
// of the class's room, which is cleared.
void PaginaEquipe::externaClicada(bool marcada)
{
    // Only ticking clears the room; unticking does not bring the former one back.
    if (marcada)
        m_dm.SetCampo(QStringLiteral("CodLocal"), QVariant());
    Mostra();
}

// The object names given here are a contract: mostraControle finds the boxes by them and silently
// skips a name it cannot find, so a renamed box would no longer be shown or hidden with the team's
// type.
QWidget *PaginaEquipe::criaAbaEquipe()
{
    auto *aba = new QWidget;
    auto *form = new QFormLayout(aba);
    form->addRow(QStringLiteral("Nome:"), texto(aba, QStringLiteral("edNome"), QStringLiteral("Nome")));
    m_tipo = new QComboBox(aba);
    m_tipo->setObjectName(QStringLiteral("cbTipo"));
    connect(m_tipo, &QComboBox::activated, this, [this] { tipoEscolhido(); });
    form->addRow(QStringLiteral("Tipo:"), m_tipo);
    form->addRow(QStringLiteral("Líder:"), lider(aba, QStringLiteral("cbLider")));
    form->addRow(marca(aba, QStringLiteral("chkVirtual"), QStringLiteral("Virtual"), QStringLiteral("Virtual")));
    form->addRow(marca(aba, QStringLiteral("chkExterna"), QStringLiteral("Externa"), QStringLiteral("Externa")));
    form->addRow(marca(aba, QStringLiteral("chkAtiva"), QStringLiteral("Ativa"), QStringLiteral("Ativa")));
    form->addRow(QStringLiteral("Data de criação:"), data(aba, QStringLiteral("dtInic"), QStringLiteral("DataInic")));
    form->addRow(QStringLiteral("Data de extinção:"), data(aba, QStringLiteral("dtFin"), QStringLiteral("DataFin")));

    // Both pages exist from the start, and Forma brings one forward by its object name, so
    // "Ministerio" and "Turma" must match what FormaPaginaEquipe gives in paginaNotebook.
    m_notebook = new QStackedWidget(aba);
    m_notebook->setObjectName(QStringLiteral("ntbkEquipe"));
    auto *ministerio = new QWidget;
    ministerio->setObjectName(QStringLiteral("Ministerio"));
    auto *fm = new QFormLayout(ministerio);
    fm->addRow(formatado(ministerio, QStringLiteral("fraDBRTEquipeMissao"), QStringLiteral("Missao"), QStringLiteral("Missão")));
    fm->addRow(formatado(ministerio, QStringLiteral("fraDBRTEquipeVisao"), QStringLiteral("Visao"), QStringLiteral("Visão")));
    fm->addRow(formatado(ministerio, QStringLiteral("fraDBRTEquipeValores"), QStringLiteral("Valores"), QStringLiteral("Valores")));
    auto *turma = new QWidget;
    turma->setObjectName(QStringLiteral("Turma"));
    auto *ft = new QFormLayout(turma);
    ft->addRow(QStringLiteral("Assunto:"), texto(turma, QStringLiteral("edAssunto"), QStringLiteral("Assunto")));
    ft->addRow(formatado(turma, QStringLiteral("fraDBRTFQuorvelleProgramaClasse"), QStringLiteral("Programa"),
                         QStringLiteral("Programa")));
    ft->addRow(QStringLiteral("Objetivo:"), Memo(turma, QStringLiteral("txtObjetivo"), QStringLiteral("Objetivo")));
    ft->addRow(QStringLiteral("Local:"), local(turma));
    ft->addRow(QStringLiteral("Última aula:"), texto(turma, QStringLiteral("edUltimaAula"), QStringLiteral("UltimaAula")));
    ft->addRow(marca(turma, QStringLiteral("chkEscolaBiblica"), QStringLiteral("Escola Bíblica"), QStringLiteral("EscolaBiblica")));
    ft->addRow(marca(turma, QStringLiteral("chkPlanilha"), QStringLiteral("Criar Planilha"), QStringLiteral("Planilha")));
    ft->addRow(marca(turma, QStringLiteral("chkAvaliacao"), QStringLiteral("Avaliação"), QStringLiteral("Avaliacao")));
    m_notebook->addWidget(ministerio);
    m_notebook->addWidget(turma);
    form->addRow(m_notebook);
    return aba;
}

// Name, leader and "Ativa" are bound here to the same fields as on the team tab. Mostra fills
// boxes by field, so both tabs show the same values.
QWidget *PaginaEquipe::criaAbaCelula()
{
    auto *aba = new QWidget;
    auto *form = new QFormLayout(aba);
    form->addRow(QStringLiteral("Nome:"), texto(aba, QStringLiteral("edNomeCelula"), QStringLiteral("Nome")));
    // The caption follows the settings: with the article "a" and the name "Célula" it reads "Líder
    // (participante da célula)".
    form->addRow(QStringLiteral("Líder (participante d") + m_settings.ArtigoDefCelula() + QLatin1Char(' ')
                     + m_settings.NomeCelulaSingular().toLower() + QStringLiteral(")"),
                 lider(aba, QStringLiteral("cbLiderCelula")));
    form->addRow(marca(aba, QStringLiteral("chkCelulaAtiva"), QStringLiteral("Ativa"), QStringLiteral("Ativa")));
    auto *local = new QLabel(QStringLiteral(" Local de reunião "), aba);
    local->setObjectName(QStringLiteral("gbLocal"));
    form->addRow(local);
    return aba;
}

// Browsing no team (a new one about to be made) leaves the boxes empty.
bool PaginaEquipe::temRegistro() const
{
    // While editing, an empty dataset still counts as a record, as when the very first team is
    // being typed in.
    return m_dm.cdsEquipes().Active() && (m_dm.EmEdicao() || !m_dm.cdsEquipes().IsEmpty());
}

// Fills everything from the record, in a fixed order: first the bound boxes, then the shape, then
// whatever reads m_forma. It may be called at any state change, with or without a record.
void PaginaEquipe::Mostra()
{
    m_carregando = true;
    // The types are read once, on the first call that finds the box empty, and must be there
    // before findData looks for the record's type further down.
    if (m_tipo->count() == 0) {
        for (const auto &tipo : m_dm.TiposDeEquipe())
            m_tipo->addItem(tipo.second, tipo.first);
    }
    const bool vazio = !temRegistro();
    // The leader and place boxes are in m_campos too, but no branch here fits a combo box;
    // carregaLideres and carregaLocais set them later.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QString valor = vazio ? QString() : m_dm.Texto(it.value());
        if (auto *e = qobject_cast<QLineEdit *>(it.key()))
            e->setText(valor);
        else if (auto *c = qobject_cast<QCheckBox *>(it.key()))
            c->setChecked(valor == QLatin1String("S"));
        else if (auto *m = qobject_cast<QPlainTextEdit *>(it.key()))
            m->setPlainText(valor);
    }
    for (CampoDaEquipe *link : std::as_const(m_formatados))
        emit link->ValueChanged();
    // Index -1 leaves the type box blank, both without a record and for a type that is not in the
    // list.
    m_tipo->setCurrentIndex(vazio ? -1 : m_tipo->findData(m_dm.Texto(QStringLiteral("TipoEquipe"))));
    m_carregando = false;
    Forma();
    for (CaixaDeDataEquipe *caixa : std::as_const(m_datas))
        caixa->Mostra(!vazio);
    carregaLideres();
    carregaLocais();
    // The team's code is passed only while the contributions tab is in the shape just computed;
    // otherwise the frame gets 0.
    m_contribuicoes->Mostra(m_forma.NomesDasAbas().contains(QStringLiteral("tsContribuicoesEquipes"))
                                ? m_dm.Campo(QStringLiteral("Codigo")).toInt()
                                : 0);
    // Emitted last, so listeners find the boxes, tabs and lists already up to date.
    emit mostrada();
}

// Collects what the shape depends on, rebuilds the tabs from the answer, then sets visibility and
// editing. Without a record the type and flags keep their defaults.
void PaginaEquipe::Forma()
{
    FormaPaginaEquipe::Entrada e;
    if (temRegistro()) {
        e.tipo = m_dm.Texto(QStringLiteral("TipoEquipe"));
        e.externa = m_dm.Texto(QStringLiteral("Externa")) == QLatin1String("S");
        e.avaliacao = m_dm.Texto(QStringLiteral("Avaliacao")) == QLatin1String("S");
        const int codigo = m_dm.Campo(QStringLiteral("Codigo")).toInt();
        // The permission is asked for a given team's code, so a team still being inserted is
        // refused before the question is put.
        e.contribuicoes = !m_dm.Incluindo()
            && m_permissoes.PossuiPermissaoHierarquica(QStringLiteral("Equipes - Consultar contribuições"), codigo);
    }
    e.navegando = !m_dm.EmEdicao();
    e.nomeCelula = m_settings.NomeCelulaSingular();
    m_forma = FormaPaginaEquipe::Para(e);

    // Remembered before clear, which forgets the current tab. clear removes the pages without
    // deleting them, so the pointers in m_paginasDasAbas stay valid for the tabs added next.
    QWidget *ativa = m_abas->currentWidget();
    m_abas->clear();
    for (const FormaPaginaEquipe::Aba &aba : m_forma.abas)
        m_abas->addTab(m_paginasDasAbas.value(aba.nome), aba.caption);
    // The user stays on the same tab if the new shape still has it; otherwise the first one added
    // is in front.
    if (ativa && m_abas->indexOf(ativa) >= 0)
        m_abas->setCurrentWidget(ativa);
    // Only the boxes named here follow the shape, so a new box that depends on the type must be
    // added to this list.
    for (const char *controle : {"edNome", "cbTipo", "cbLider", "chkVirtual", "chkExterna", "chkAtiva", "dtInic", "dtFin",
                                 "ntbkEquipe", "edAssunto", "txtObjetivo", "fraDBRTFQuorvelleProgramaClasse", "cbLocal",
                                 "edUltimaAula", "chkEscolaBiblica", "chkPlanilha", "chkAvaliacao", "fraDBRTEquipeMissao",
                                 "fraDBRTEquipeVisao", "fraDBRTEquipeValores", "edNomeCelula", "cbLiderCelula",
                                 "chkCelulaAtiva"})
        mostraControle(QString::fromLatin1(controle), m_forma.Mostra(QString::fromLatin1(controle)));
    if (!m_forma.paginaNotebook.isEmpty())
        m_notebook->setCurrentWidget(m_notebook->findChild<QWidget *>(m_forma.paginaNotebook));
    const bool editavel = m_dm.EmEdicao();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        // Text boxes become read-only, so their text can still be selected and copied while
        // browsing. Check boxes and combo boxes have no such mode and are disabled instead.
        if (auto *e2 = qobject_cast<QLineEdit *>(it.key()))
            e2->setReadOnly(!editavel);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(it.key()))
            m->setReadOnly(!editavel);
        else
            it.key()->setEnabled(editavel);
    }
    // The type box is bound to no entry of m_campos, so the loop above does not reach it.
    m_tipo->setEnabled(editavel);
    for (CaixaDeDataEquipe *caixa : std::as_const(m_datas))
        caixa->setReadOnly(!editavel);
    for (CampoDaEquipe *link : std::as_const(m_formatados))
        emit link->StateChanged();
}

// A box of a form row comes and goes with its caption.
void PaginaEquipe::mostraControle(const QString &nome, bool visivel)
{
    QWidget *w = findChild<QWidget *>(nome);
    if (!w)
        return;
    // The form is looked for in the parent's layout. indexOf makes sure the box is really in that
    // form before its row is touched; a box placed any other way is simply shown or hidden.
    auto *form = w->parentWidget() ? qobject_cast<QFormLayout *>(w->parentWidget()->layout()) : nullptr;
    if (form && form->indexOf(w) >= 0)
        form->setRowVisible(w, visivel);
    else
        w->setVisible(visivel);
}

// A cell made now meets in a variable place; a class group belongs to the Bible school.
void PaginaEquipe::tipoEscolhido()
{
    const QString tipo = m_tipo->currentData().toString();
    // Outside editing, or with no type chosen, the record is left alone.
    if (!m_dm.EmEdicao() || tipo.isEmpty())
        return;
    m_dm.SetCampo(QStringLiteral("TipoEquipe"), tipo);
    // "V" is given only to a team being inserted whose place kind is still empty, so changing the
    // type of an existing team keeps the kind it had.
    if (tipo == QLatin1String("C") && m_dm.Incluindo() && m_dm.Texto(QStringLiteral("TipoLocal")).isEmpty())
        m_dm.SetCampo(QStringLiteral("TipoLocal"), QStringLiteral("V"));
    if (tipo == QLatin1String("U"))
        m_dm.SetCampo(QStringLiteral("EscolaBiblica"), QStringLiteral("S"));
    // The boxes of the tabs the type brings (the cell's own name box) show the record.
    Mostra();
    // This comes after Mostra because the cell tab may have been added only now; a page outside
    // the tab widget cannot be made current.
    if (tipo == QLatin1String("C"))
        m_abas->setCurrentWidget(m_paginasDasAbas.value(QStringLiteral("tsCelula")));
}
