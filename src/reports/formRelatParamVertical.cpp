/*
 * Provides one parameter dialog for many kinds of report. The constructor creates the controls
 * once and parks them on hidden sheets; FormShow moves those of the current kind to the visible
 * sheet, resets them and brings back the saved choices. Choices reach the shared
 * ParametrosDosRelatorios through entrega, and the lists narrow one another through restrictions
 * that read either the frames or those parameters. OK runs a prologue, then the branch registered
 * for the kind, and saves the choices. NaFolha decides throughout whether a control counts.
 */
#include "reports/formRelatParamVertical.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/QuorvelleApplication.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/PrologoDoDespacho.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/FiltrosSalvos.h"
#include "reports/framParametro.h"
#include "reports/framTipoParticipante.h"
#include "reports/pessoas/framVisualizarEstatisticas.h"
#include "core/mainsettings/TMainSettings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QMultiHash>
#include <QSet>

#include <exception>
#include <optional>

namespace {

const QString kSemRegistros = QStringLiteral(
    "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
    "retire algum filtro e tente novamente.");

// Two resources of the same name can be told apart by their number: "Projetor" with number 12
// shows as "Projetor (Nº Pat.: 12)". A number made of blanks counts as none.
QString nomeComPatrimonio(const QVariantMap &l)
{
    const QString pat = l.value(QStringLiteral("NumPat")).toString().trimmed();
    const QString nome = l.value(QStringLiteral("Nome")).toString();
    return pat.isEmpty() ? nome : nome + QStringLiteral(" (Nº Pat.: ") + pat + QLatin1Char(')');
}

// Shows the name followed by the type and the start date in brackets; without a type the brackets
// hold the date alone, with no stray dash.
QString nomeDoEvento(const QVariantMap &l)
{
    const QString tipo = l.value(QStringLiteral("NomeTipoEvento")).toString();
    const QString data = StoredDate::dateOf(l.value(QStringLiteral("DataInicial"))).toString(QStringLiteral("dd/MM/yyyy"));
    return l.value(QStringLiteral("Nome")).toString() + QStringLiteral("  (")
           + (tipo.isEmpty() ? data : tipo + QStringLiteral(" - ") + data) + QLatin1Char(')');
}

} // namespace

TfrmRelatParamVertical::TfrmRelatParamVertical(const Contexto &contexto, QWidget *parent)
    : QDialog(parent), m_ctx(contexto)
{
    setObjectName(QStringLiteral("frmRelatParamVertical"));
    auto *layout = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pcParametros"));
    m_tsParametros = new QWidget(m_paginas);
    m_tsParametros->setObjectName(QStringLiteral("tsParametros"));
    m_pilha = new QVBoxLayout(m_tsParametros);
    // The stretch stays at the end of the pile, because controls are later inserted by position
    // before it; it takes up the spare height so that they sit at the top.
    m_pilha->addStretch(1);
    m_paginas->addTab(m_tsParametros, QStringLiteral("Parâmetros"));
    layout->addWidget(m_paginas, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("btnCancela"));
    auto *sql = new QPushButton(QStringLiteral("SQL"), this);
    sql->setObjectName(QStringLiteral("btnSQL"));
    sql->hide();
    for (QPushButton *b : {m_ok, cancela, sql})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    connect(m_ok, &QPushButton::clicked, this, &TfrmRelatParamVertical::btnOKClick);
    // The hidden button shares the slot of OK, so it would run the same report branch.
    connect(sql, &QPushButton::clicked, this, &TfrmRelatParamVertical::btnOKClick);
    connect(cancela, &QPushButton::clicked, this, &TfrmRelatParamVertical::btnCancelaClick);

    // The controls come first and their home sheets are recorded as they are made. ligaPessoa
    // needs the person frame that criaTarefas creates, and InicializaPageControl goes through the
    // finished register, so both stand at the end.
    criaTarefas();
    criaEventos();
    criaPeriodo();
    criaRecursos();
    criaPessoas();
    criaEquipes();
    criaFuncoesEMusicas();
    criaCelulas();
    ligaPessoa();
    InicializaPageControl();
    setMinimumWidth(647);
}

TfrmRelatParamVertical::~TfrmRelatParamVertical() = default;

MessageService &TfrmRelatParamVertical::Mensagens() const
{
    return m_ctx.sessao.Mensagens();
}

// ------------------------------------------------------------------ controls

QWidget *TfrmRelatParamVertical::folha(const QString &nome)
{
    // A reference into the hash: the first request for a name inserts a null pointer, which the
    // lines below replace with the new sheet, and later requests get that same sheet. It is
    // hidden, so controls parked on it do not show.
    QWidget *&f = m_folhas[nome];
    if (!f) {
        f = new QWidget(this);
        f->setObjectName(nome);
        f->hide();
    }
    return f;
}

// Creates a choice frame, gives it its reader and its display text, and registers it under its
// name. The key column is what Chave returns later; for the frames built without one named,
// callers compare it as a code.
TfraParametro *TfrmRelatParamVertical::frame(const QString &nome, const QString &rotulo, const QString &folhaDe,
                                             const QString &sql, std::function<QString(const QVariantMap &)> texto,
                                             const QString &chave)
{
    auto *f = new TfraParametro(nome, rotulo, folha(folhaDe));
    JetConnection &db = m_ctx.sessao.Conexao();
    // The connection is captured by reference and the SQL by value. The query runs anew at each
    // call of the reader, so the connection has to live as long as the frame.
    f->SetLeitura(
        [&db, sql] {
            const JetRecordset rs = db.Query(sql);
            QVector<QVariantMap> linhas;
            linhas.reserve(rs.RecordCount());
            for (int r = 0; r < rs.RecordCount(); ++r) {
                QVariantMap l;
                // The whole row is kept under its column names, not just key and text, because
                // restrictions look at further columns such as CodGrupo or TipoFuncao. A column
                // dropped from a query would make them compare with an empty value.
                for (int c = 0; c < rs.columns().size(); ++c)
                    l.insert(rs.columns().at(c), rs.value(r, c));
                linhas.append(l);
            }
            return linhas;
        },
        chave, texto ? std::move(texto) : [chave](const QVariantMap &l) {
            // The text used when no function is given: a list keyed by Codigo shows Nome, while
            // one keyed by a text column, such as Tema or BairroCelula, shows the key itself.
            return l.value(chave == QLatin1String("Codigo") ? QStringLiteral("Nome") : chave).toString();
        });
    // Both registers are needed: m_controles finds the control by name, m_folhaDe tells
    // InicializaPageControl where to send it back. A control missing from the second would stay on
    // the visible sheet when the kind changes.
    m_controles.insert(nome, f);
    m_folhaDe.insert(nome, folhaDe);
    return f;
}

QGroupBox *TfrmRelatParamVertical::grupo(const QString &nome, const QString &titulo, const QString &folhaDe)
{
    auto *g = new QGroupBox(titulo, folha(folhaDe));
    g->setObjectName(nome);
    // The layout attaches itself to the box, and caixa, numero and others add to it through
    // g->layout().
    new QHBoxLayout(g);
    m_controles.insert(nome, g);
    m_folhaDe.insert(nome, folhaDe);
    return g;
}

QCheckBox *TfrmRelatParamVertical::caixa(QGroupBox *g, const QString &nome, const QString &texto, bool marcada)
{
    auto *c = new QCheckBox(texto, g);
    c->setObjectName(nome);
    // The state is set before the caller can connect anything to the box, so building the dialog
    // sets off none of the rules for toggling.
    c->setChecked(marcada);
    g->layout()->addWidget(c);
    return c;
}

// Two boxes of which one stays ticked: unticking one ticks the other.
void TfrmRelatParamVertical::par(QCheckBox *a, QCheckBox *b, const std::function<void()> &depois)
{
    // Both directions are connected, as either box can be the one that is unticked.
    for (auto [esta, outra] : {std::pair{a, b}, std::pair{b, a}}) {
        connect(esta, &QCheckBox::toggled, this, [esta, outra, depois] {
            // With only a ticked, unticking it leaves both off, so b is ticked here and depois
            // waits; the toggle of b then finds a box ticked and calls depois. The follow-up thus
            // runs once, with a valid pair.
            if (!esta->isChecked() && !outra->isChecked())
                outra->setChecked(true);
            else
                depois();
        });
    }
}

// Joins the letters of the ticked boxes in the order of the list, for example "NC" when the first
// and third status are ticked, and gives an empty text when none is. The restrictions test a row's
// letter against such a text.
QString TfrmRelatParamVertical::letras(const QList<QPair<QCheckBox *, QChar>> &caixas) const
{
    QString s;
    for (const auto &[c, letra] : caixas)
        if (c->isChecked())
            s += letra;
    return s;
}

void TfrmRelatParamVertical::criaTarefas()
{
    const QString ts = QStringLiteral("tsProjetos");
    TfraParametro *tipo = frame(QStringLiteral("fraParamTipoTarefa"), QStringLiteral(" Tipos de Tarefa "), ts,
                                QStringLiteral("SELECT Codigo, Nome, CodGrupo FROM TiposTarefa ORDER BY Nome"));
    TfraParametro *grupoTarefa = frame(QStringLiteral("fraParamGrupoTarefa"), QStringLiteral(" Grupos de Tarefa "), ts,
                                       QStringLiteral("SELECT Codigo, Nome FROM GruposTarefa ORDER BY Nome"));
    // While the group frame is on the sheet, the types are those of the chosen group.
    tipo->SetRestricao([this, grupoTarefa](const QVariantMap &l) {
        // With the group frame on the sheet and no group chosen, no type passes, so the list stays
        // empty until a group is picked.
        return !NaFolha(grupoTarefa->objectName())
               || (grupoTarefa->TemChave() && l.value(QStringLiteral("CodGrupo")) == grupoTarefa->Chave());
    });
    // The key goes first, since a type chosen under the former group may not belong to the new
    // one; then the list is filtered again.
    const auto refazTipos = [tipo] {
        tipo->LimpaChave();
        tipo->Reaplica();
    };
    connect(grupoTarefa, &TfraParametro::fechouLista, this, refazTipos);
    connect(grupoTarefa, &TfraParametro::clicouFiltro, this, refazTipos);

    QGroupBox *ordem = grupo(QStringLiteral("grpbxOrdenaTarefa"), QStringLiteral(" Ordenar por "), ts);
    // The radio buttons share the group box as parent, which is what makes Qt let just one of them
    // be on.
    const auto radio = [ordem](const QString &nome, const QString &texto) {
        auto *r = new QRadioButton(texto, ordem);
        r->setObjectName(nome);
        ordem->layout()->addWidget(r);
        return r;
    };
    m_ordemStatus = radio(QStringLiteral("rdbtnOrdenaStatus"), QStringLiteral("Status"));
    m_ordemInicio = radio(QStringLiteral("rdbtnOrdenaInicioPrevisto"), QStringLiteral("Início previsto"));
    m_ordemPrioridade = radio(QStringLiteral("rdbtnOrdenaPrioridade"), QStringLiteral("Prioridade"));
    m_ordemStatus->setChecked(true);

    QGroupBox *aceitacao = grupo(QStringLiteral("grpbxTarefasAceitacao"), QStringLiteral(" Selecionar "), ts);
    m_lidas = caixa(aceitacao, QStringLiteral("chkTarefaLida"), QStringLiteral("Já lidas"), false);
    m_naoLidas = caixa(aceitacao, QStringLiteral("chkTarefaAindaNaoLida"), QStringLiteral("Ainda não lidas"), true);
    // Nothing has to follow a change here, as the two boxes are read only when CriteriosEscolhidos
    // is called.
    par(m_lidas, m_naoLidas, [] {});

    QGroupBox *status = grupo(QStringLiteral("grpbxStatusTarefa"), QStringLiteral(" Status "), ts);
    // The letters are what the task criteria carry: with every status ticked, letras gives
    // "NACDR".
    m_status = {{caixa(status, QStringLiteral("chkTarefaNaoIniciada"), QStringLiteral("Não iniciada"), true), 'N'},
                {caixa(status, QStringLiteral("chkTarefaEmAndamento"), QStringLiteral("Em andamento"), true), 'A'},
                {caixa(status, QStringLiteral("chkTarefaConcluida"), QStringLiteral("Concluída"), true), 'C'},
                {caixa(status, QStringLiteral("chkTarefaAdiada"), QStringLiteral("Adiada"), true), 'D'},
                {caixa(status, QStringLiteral("chkTarefaRejeitada"), QStringLiteral("Rejeitada"), true), 'R'}};
    QGroupBox *prioridade = grupo(QStringLiteral("grpbxPrioridade"), QStringLiteral(" Prioridade "), ts);
    m_prioridades = {{caixa(prioridade, QStringLiteral("chkPrioridadeBaixa"), QStringLiteral("Baixa"), true), '1'},
                     {caixa(prioridade, QStringLiteral("chkPrioridadeMedia"), QStringLiteral("Média"), true), '5'},
                     {caixa(prioridade, QStringLiteral("chkPrioridadeAlta"), QStringLiteral("Alta"), true), '9'}};

    // frame registers the control as usual, but the reader it installs is replaced right below,
    // because the list of people depends on the team chosen at the time.
    TfraParametro *pessoa =
        frame(QStringLiteral("fraParamParticipante"), QStringLiteral(" Pessoas "), QStringLiteral("tsParticipantes"),
              QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
    // Rebuilt at each drop-down: the members of the chosen team, or everybody.
    pessoa->SetLeitura([this] { return leParticipantes(); }, QStringLiteral("Codigo"),
                       [](const QVariantMap &l) { return l.value(QStringLiteral("Nome")).toString(); });
}

void TfrmRelatParamVertical::criaEventos()
{
    const QString ts = QStringLiteral("tsEventos");
    grupoDeRadios(QStringLiteral("grpbxMostrarNaAgenda"), QStringLiteral(" Mostrar "), ts,
                  {{"rdbtnTodosEventos", QStringLiteral("Todos os eventos")},
                   {"rdbtnEventosDaAgenda", QStringLiteral("Eventos incluídos na agenda")}},
                  0);
    QCheckBox *subeventos = caixa(qobject_cast<QGroupBox *>(m_controles.value(QStringLiteral("grpbxMostrarNaAgenda"))),
                                  QStringLiteral("chkIncluiSubeventos"), QStringLiteral("Inclui subeventos"), false);
    connect(subeventos, &QCheckBox::toggled, this, &TfrmRelatParamVertical::periodoMudou);
    frame(QStringLiteral("fraParamTipoEvento"), QStringLiteral(" Tipos de evento "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM TiposEvento ORDER BY Nome"));
    TfraParametro *evento =
        frame(QStringLiteral("fraParamEvento"), QStringLiteral(" Eventos "), ts,
              QStringLiteral("SELECT Eventos.Codigo, Eventos.Nome, TiposEvento.Nome AS NomeTipoEvento, "
                             "Eventos.DataInicial, Eventos.DataFinal FROM Eventos LEFT JOIN TiposEvento ON "
                             "TiposEvento.Codigo = Eventos.CodTipoEvento ORDER BY TiposEvento.Nome, Eventos.DataInicial"),
              nomeDoEvento);
    // Reads the type frame and the period at the moment of filtering, so whatever changes either
    // of them has to call Reaplica on the event frame.
    evento->SetRestricao([this](const QVariantMap &l) { return restricaoDoEvento(l); });
    // There is no flag to set for the event: its tick decides only whether the code is delivered.
    m_entregas.insert(evento, {nullptr, &m_ctx.parametros.ParamCodEvento});
    const auto regraEvento = [this, evento] { entrega(evento); };
    connect(evento, &TfraParametro::clicouFiltro, this, regraEvento);
    connect(evento, &TfraParametro::fechouLista, this, regraEvento);
    // Comes last because it looks up both the type and the event frame.
    ligaTiposDeEvento();
}

void TfrmRelatParamVertical::ligaTiposDeEvento()
{
    TfraParametro *tipo = fraParamTipoEvento();
    TfraParametro *evento = fraParamEvento();
    ParametrosDosRelatorios &p = m_ctx.parametros;
    m_entregas.insert(tipo, {&p.FiltraPorTipoEvento, &p.ParamCodTipoEvento});
    // The order matters: the type is delivered, an event of perhaps another type is dropped, the
    // list is narrowed, and the event is delivered last so that the parameters do not keep the
    // code just cleared.
    const auto regra = [this, tipo, evento] {
        entrega(tipo);
        if (tipo->TemChave())
            evento->LimpaChave();
        evento->Reaplica();
        entrega(evento);
    };
    connect(tipo, &TfraParametro::clicouFiltro, this, regra);
    connect(tipo, &TfraParametro::fechouLista, this, regra);
}

bool TfrmRelatParamVertical::restricaoDoEvento(const QVariantMap &l) const
{
    TfraParametro *tipo = fraParamTipoEvento();
    // Compared by name, because the event rows carry the type's name and not its code. A ticked
    // type without a choice does not narrow the list.
    if (NaFolha(tipo->objectName()) && tipo->Filtra() && tipo->TemChave()
        && l.value(QStringLiteral("NomeTipoEvento")).toString() != tipo->TextoMostrado())
        return false;
    // The event must lie wholly within the period. The upper limit is the end of the last day, so
    // an event that ends that evening still passes, and an event that lacks a valid start or end
    // is left out while the period is ticked. The limits come from the parameters, which
    // periodoMudou fills beforehand.
    if (NaFolha(QStringLiteral("grpbxPeriodo")) && m_chkFiltraPeriodo->isChecked()) {
        const QDateTime inicio = StoredDate::wallClock(m_ctx.parametros.ParamDataInic.date());
        const QDateTime fim = PeriodoDeAniversario::FimDoDia(m_ctx.parametros.ParamDataFim.date());
        const QDateTime de = StoredDate::wallClock(l.value(QStringLiteral("DataInicial")));
        const QDateTime ate = StoredDate::wallClock(l.value(QStringLiteral("DataFinal")));
        if (!de.isValid() || de < inicio || !ate.isValid() || ate > fim)
            return false;
    }
    return true;
}

void TfrmRelatParamVertical::criaPeriodo()
{
    QGroupBox *g = grupo(QStringLiteral("grpbxPeriodo"), QStringLiteral(" Período "), QStringLiteral("tsEventos"));
    m_chkFiltraPeriodo = caixa(g, QStringLiteral("chkFiltraPeriodo"), QStringLiteral("Filtra"), false);
    // Today comes from the session's clock and not from the computer's own, and the period opens
    // at six months to either side of it.
    const QDate hoje = m_ctx.sessao.DataHoraSistema().date();
    const auto data = [this, g](const QString &nome, const QString &rotulo, const QDate &d) {
        auto *l = new QLabel(rotulo, g);
        g->layout()->addWidget(l);
        auto *e = new QDateEdit(d, g);
        l->setBuddy(e);
        e->setObjectName(nome);
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // The dates can be edited only while the period is ticked; the handler below switches
        // them.
        e->setEnabled(false);
        g->layout()->addWidget(e);
        // Connected after the date is set, so creating the first editor does not call periodoMudou
        // while the second one does not exist yet.
        connect(e, &QDateEdit::dateChanged, this, &TfrmRelatParamVertical::periodoMudou);
        return e;
    };
    m_inicio = data(QStringLiteral("dtpckDataInicial"), QStringLiteral("Início:"), hoje.addMonths(-6));
    m_fim = data(QStringLiteral("dtpckDataFinal"), QStringLiteral("Fim:"), hoje.addMonths(6));
    // The new period is delivered before the event frame is opened again, since the event
    // restriction reads its limits from the parameters.
    connect(m_chkFiltraPeriodo, &QCheckBox::toggled, this, [this](bool marcado) {
        m_inicio->setEnabled(marcado);
        m_fim->setEnabled(marcado);
        periodoMudou();
        // An event chosen outside the period no longer stands.
        TfraParametro *evento = fraParamEvento();
        if (marcado && NaFolha(evento->objectName())) {
            evento->Abre();
            if (evento->Linhas() == 0)
                evento->LimpaChave();
        }
    });
}

// Brings the period into the parameters and filters the events again. The dates are written only
// while the box is ticked, so unticking it changes the flag and leaves the former dates in place.
// They must be written before Reaplica, which uses them through restricaoDoEvento.
void TfrmRelatParamVertical::periodoMudou()
{
    ParametrosDosRelatorios &p = m_ctx.parametros;
    p.FiltraPorPeriodo = m_chkFiltraPeriodo->isChecked();
    if (p.FiltraPorPeriodo) {
        p.ParamDataInic = StoredDate::wallClock(m_inicio->date());
        p.ParamDataFim = StoredDate::wallClock(m_fim->date());
    }
    fraParamEvento()->Reaplica();
}

void TfrmRelatParamVertical::criaRecursos()
{
    const QString ts = QStringLiteral("tsRecursos");
    frame(QStringLiteral("fraParamGrupoRecurso"), QStringLiteral(" Grupos de recurso material "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM GruposRecursoTecnico ORDER BY Nome"));
    frame(QStringLiteral("fraParamTipoRecurso"), QStringLiteral(" Tipos de recurso material "), ts,
          QStringLiteral("SELECT Codigo, Nome, CodGrupoRecurso FROM TiposRecursoTecnico ORDER BY Nome"));
    // ForaDeUso, CodTipo, NecessitaManutencao and CodGrupoRecurso are not displayed;
    // restricaoDoRecurso needs them. The left join keeps resources that have no type.
    frame(QStringLiteral("fraParamRecTec"), QStringLiteral(" Recursos materiais "), ts,
          QStringLiteral("SELECT RecursosTecnicos.Codigo, RecursosTecnicos.Nome, RecursosTecnicos.ForaDeUso, "
                         "RecursosTecnicos.CodTipo, RecursosTecnicos.NecessitaManutencao, "
                         "TiposRecursoTecnico.CodGrupoRecurso, RecursosTecnicos.NumPat FROM RecursosTecnicos LEFT JOIN "
                         "TiposRecursoTecnico ON TiposRecursoTecnico.Codigo = RecursosTecnicos.CodTipo "
                         "ORDER BY RecursosTecnicos.Nome"),
          nomeComPatrimonio);
    QGroupBox *estados = grupo(QStringLiteral("grpbxEstadoRecTec"), QStringLiteral(" Estados do recurso  "), ts);
    m_foraDeUso = caixa(estados, QStringLiteral("chkForaDeUso"), QStringLiteral("Fora de uso"), true);
    m_emUso = caixa(estados, QStringLiteral("chkEmUso"), QStringLiteral("Em uso"), true);
    m_perfeito = caixa(estados, QStringLiteral("chkPerfeito"), QStringLiteral("Perfeito"), true);
    m_manutencaoCx = caixa(estados, QStringLiteral("chkNecManutencao"), QStringLiteral("Nec. Manutenção"), true);
    // Needs the three frames and the four state boxes to exist.
    ligaRecursos();
}

// Links group, type and resource as a cascade: a change higher up clears what was chosen below it,
// delivers the codes and filters the lists again. The codes have to be delivered before the lists
// are filtered, because restricaoDoRecurso compares with the parameters and not with the frames.
void TfrmRelatParamVertical::ligaRecursos()
{
    TfraParametro *grupoRec = fraParamGrupoRecurso();
    TfraParametro *tipo = fraParamTipoRecurso();
    TfraParametro *recurso = fraParamRecTec();
    ParametrosDosRelatorios &p = m_ctx.parametros;
    // Types are narrowed only by a group that is on the sheet, ticked and chosen; in other cases
    // the whole list passes.
    tipo->SetRestricao([this, grupoRec](const QVariantMap &l) {
        return !(NaFolha(grupoRec->objectName()) && grupoRec->Filtra() && grupoRec->TemChave())
               || l.value(QStringLiteral("CodGrupoRecurso")) == grupoRec->Chave();
    });
    recurso->SetRestricao([this](const QVariantMap &l) { return restricaoDoRecurso(l); });
    m_entregas.insert(grupoRec, {&p.FiltraPorGrupoRecTec, &p.ParamCodGrupoRecTec});
    m_entregas.insert(tipo, {&p.FiltraPorTipoRecTec, &p.ParamCodTipoRecTec});
    m_entregas.insert(recurso, {&p.FiltraPorRecTec, &p.ParamCodRecTecnico});
    const auto regraGrupo = [this, grupoRec] { entrega(grupoRec); };
    const auto regraTipo = [this, tipo] { entrega(tipo); };
    const auto regraRecurso = [this, recurso] { entrega(recurso); };
    const auto refazListas = [tipo, recurso] {
        tipo->Reaplica();
        recurso->Reaplica();
    };
    connect(grupoRec, &TfraParametro::fechouLista, this, [=] {
        // The type and the resource chosen before may belong to another group, so they are dropped
        // before their rules deliver the codes.
        if (grupoRec->Filtra()) {
            tipo->LimpaChave();
            recurso->LimpaChave();
        }
        regraGrupo();
        regraTipo();
        regraRecurso();
        refazListas();
    });
    connect(grupoRec, &TfraParametro::clicouFiltro, this, [=](bool filtra) {
        if (grupoRec->TemChave())
            tipo->LimpaChave();
        // Unticking the group also unticks the two filters below it, so no narrower filter
        // outlives the wider one.
        if (!filtra) {
            tipo->SetFiltra(false);
            recurso->SetFiltra(false);
        }
        regraGrupo();
        regraTipo();
        refazListas();
    });
    connect(tipo, &TfraParametro::clicouFiltro, this, [=] {
        // A click on the type's box, in either direction, ends the filter by a single resource.
        recurso->SetFiltra(false);
        regraTipo();
        if (tipo->TemChave())
            recurso->LimpaChave();
        recurso->Reaplica();
    });
    // Choosing a type drops the resource and delivers it again, so that the code of a resource of
    // another type does not stay in the parameters.
    connect(tipo, &TfraParametro::fechouLista, this, [=] {
        regraTipo();
        if (tipo->TemChave())
            recurso->LimpaChave();
        regraRecurso();
        recurso->Reaplica();
    });
    connect(recurso, &TfraParametro::clicouFiltro, this, [=] {
        recurso->Reaplica();
        regraRecurso();
    });
    connect(recurso, &TfraParametro::fechouLista, this, regraRecurso);
    // Turns the state boxes into letters: with just "Em uso" ticked, m_estadosDoRecurso is "N".
    // The chosen resource is cleared because it may no longer be in the list.
    const auto estados = [this, recurso, regraRecurso] {
        m_estadosDoRecurso = letras({{m_foraDeUso, 'S'}, {m_emUso, 'N'}});
        m_manutencao = letras({{m_manutencaoCx, 'S'}, {m_perfeito, 'N'}});
        recurso->LimpaChave();
        recurso->Reaplica();
        regraRecurso();
    };
    // One box of each pair stays ticked, so neither text of letters ends up empty, which would
    // hide nearly the whole list.
    par(m_foraDeUso, m_emUso, estados);
    par(m_perfeito, m_manutencaoCx, estados);
}

bool TfrmRelatParamVertical::restricaoDoRecurso(const QVariantMap &l) const
{
    const ParametrosDosRelatorios &p = m_ctx.parametros;
    TfraParametro *tipo = fraParamTipoRecurso();
    TfraParametro *grupoRec = fraParamGrupoRecurso();
    // Compares with the delivered code, so a ticked type without a choice, delivered as -9999,
    // matches no resource and leaves the list empty. The group below follows the same rule.
    if (NaFolha(tipo->objectName()) && tipo->Filtra() && l.value(QStringLiteral("CodTipo")).toInt() != p.ParamCodTipoRecTec)
        return false;
    if (NaFolha(grupoRec->objectName()) && grupoRec->Filtra()
        && l.value(QStringLiteral("CodGrupoRecurso")).toInt() != p.ParamCodGrupoRecTec)
        return false;
    // The first letter of each column is looked up among the ticked letters, and both have to
    // match: a resource in use that needs maintenance passes with 'N' in the first text and 'S' in
    // the second.
    return m_estadosDoRecurso.contains(l.value(QStringLiteral("ForaDeUso")).toString().left(1))
           && m_manutencao.contains(l.value(QStringLiteral("NecessitaManutencao")).toString().left(1));
}

// ------------------------------------------------------------------ people, teams, music, cells

QGroupBox *TfrmRelatParamVertical::grupoDeCaixas(const QString &nome, const QString &titulo, const QString &folhaDe,
                                                 const QList<std::tuple<const char *, QString, bool>> &caixas)
{
    QGroupBox *g = grupo(nome, titulo, folhaDe);
    for (const auto &[n, texto, marcada] : caixas)
        caixa(g, QString::fromLatin1(n), texto, marcada);
    return g;
}

QGroupBox *TfrmRelatParamVertical::grupoDeRadios(const QString &nome, const QString &titulo, const QString &folhaDe,
                                                 const QList<std::pair<const char *, QString>> &radios, int marcado)
{
    QGroupBox *g = grupo(nome, titulo, folhaDe);
    for (int i = 0; i < radios.size(); ++i) {
        auto *r = new QRadioButton(radios.at(i).second, g);
        r->setObjectName(QString::fromLatin1(radios.at(i).first));
        // marcado is an index into the list, counted from 0; the buttons exclude one another
        // because they share the box as parent.
        r->setChecked(i == marcado);
        g->layout()->addWidget(r);
    }
    return g;
}

QSpinBox *TfrmRelatParamVertical::numero(QGroupBox *g, const char *nome, const QString &rotulo, int de, int ate, int valor)
{
    auto *e = new QSpinBox(g);
    // The label is made after the spin box, so that it can be its buddy, but joins the layout
    // first and so stands to its left.
    if (!rotulo.isEmpty()) {
        auto *l = new QLabel(rotulo, g);
        l->setBuddy(e);
        g->layout()->addWidget(l);
    }
    e->setObjectName(QString::fromLatin1(nome));
    // The range goes before the value, because a spin box starts with 0 to 99 and cuts values to
    // its range: a year of 2005 set first would become 99 and then 1900.
    e->setRange(de, ate);
    e->setValue(valor);
    g->layout()->addWidget(e);
    return e;
}

void TfrmRelatParamVertical::criaPessoas()
{
    m_painel = new TfraTipoParticipante(m_ctx.sessao.Conexao(), m_ctx.settings, folha(QStringLiteral("tsTipoParticipante")));
    // The panel is not built by frame or grupo, so it is entered by hand in both registers;
    // without this it could be neither placed on the sheet nor sent back.
    m_controles.insert(m_painel->objectName(), m_painel);
    m_folhaDe.insert(m_painel->objectName(), QStringLiteral("tsTipoParticipante"));
    connect(m_painel, &TfraTipoParticipante::limpouFiltros, this, &TfrmRelatParamVertical::limpaFiltrosDaFolha);
    const QString tp = QStringLiteral("tsTipoParticipante"), ts = QStringLiteral("tsParticipantes");
    grupoDeRadios(QStringLiteral("grpbxOrdenaInfoContato"), QStringLiteral(" Ordenar por "), tp,
                  {{"rdbtnOrdenaNome", QStringLiteral("Nome")}, {"rdbtnOrdenaNumID", QStringLiteral("Nº Identificador")},
                   {"rdbtnOrdenaCodContribuinte", QStringLiteral("Código de Contribuinte")}},
                  0);
    QGroupBox *mostra = grupoDeRadios(QStringLiteral("grpbxContribFamMostra"), QStringLiteral(" Mostrar "), tp,
                                      {{"rdbtnTodosLideres", QStringLiteral("Todos os líderes familiares")},
                                       {"rdbtnLideresMembros", QStringLiteral("Apenas líderes familiares membros")}},
                                      1);
    // The settings may be absent, in which case a default word is used. The captions are formed
    // from it: "Ativo" gives "Ativos" and "Não ativos".
    const QString ativo = m_ctx.settings ? m_ctx.settings->VinculoAtivo() : QStringLiteral("Ativo");
    caixa(mostra, QStringLiteral("chkContribFamAtivos"), ativo + QLatin1Char('s'), true);
    caixa(mostra, QStringLiteral("chkContribFamNaoAtivos"), QStringLiteral("Não ") + ativo.toLower() + QLatin1Char('s'), false);
    criaListasDePessoas();
    QGroupBox *sentido = grupoDeCaixas(QStringLiteral("grpbxSentidoMovimento"), QStringLiteral(" Sentido "), ts,
                                       {{"chkDemissao", m_ctx.settings ? m_ctx.settings->MovDemissao() : QStringLiteral("Demissão"), true},
                                        {"chkAdmissao", m_ctx.settings ? m_ctx.settings->MovAdmissao() : QStringLiteral("Admissão"), true}});
    // The boxes are looked up by object name within their group, so the names here must match
    // those in the list above.
    par(sentido->findChild<QCheckBox *>(QStringLiteral("chkDemissao")), sentido->findChild<QCheckBox *>(QStringLiteral("chkAdmissao")),
        [] {});
    criaComplementos();
    grupoDeRadios(QStringLiteral("grpbxParentesco"), QStringLiteral(" Parentesco "), ts,
                  {{"rdbtnFamiliaCompleta", QStringLiteral("Família completa")},
                   {"rdbtnEsposaEFilhos", QStringLiteral("Esposa e filhos")}},
                  1);
    for (const auto &[nome, titulo, de, ate] :
         {std::tuple{"grpbxIdadePai", " Faixa etária do lider familiar ", "JvSpinEditIdadePaiInicial", "JvSpinEditIdadePaiFinal"},
          std::tuple{"grpbxAnosDeCasados", " Anos de casados ", "JvSpinEditAnosCasadosInicial", "JvSpinEditAnosCasadosFinal"}}) {
        QGroupBox *g = grupo(QString::fromLatin1(nome), QString::fromUtf8(titulo), ts);
        // mid(5) drops the "grpbx" of the group's name, so grpbxIdadePai gets a box named
        // chkFiltraIdadePai.
        caixa(g, QStringLiteral("chkFiltra") + QString::fromLatin1(nome).mid(5), QStringLiteral("Filtra"), false);
        // The full range of 0 to 150 is the starting choice.
        numero(g, de, QStringLiteral("De"), 0, 150, 0);
        numero(g, ate, QStringLiteral("até"), 0, 150, 150);
        g->layout()->addWidget(new QLabel(QStringLiteral("anos"), g));
    }
    grupoDeRadios(QStringLiteral("grbxOrdenaListagemEnd"), QStringLiteral(" Ordena por "), ts,
                  {{"rdbtnOrdenaEndereco", QStringLiteral("Endereço")}, {"rdbtnOrdenaEndNome", QStringLiteral("Nome")}}, 1);
    grupoDeRadios(QStringLiteral("grbxOrdenaAniv"), QStringLiteral(" Ordena por "), ts,
                  {{"rdbtnOrdenaDiaMes", QStringLiteral("Dia/Mês")}, {"rdbtnOrdenaAnivNome", QStringLiteral("Nome")}}, 1);
    QGroupBox *docs = grupoDeCaixas(QStringLiteral("grpbxGeracaoDeDocumentos"), QStringLiteral(" Após gerar de documentos "), ts,
                                    {{"chkDocumentoSalva", QStringLiteral("Salvar"), true},
                                     {"chkDocumentoImprime", QStringLiteral("Imprimir"), true},
                                     {"chkDocumentosAbrirPasta", QStringLiteral("Abrir pasta ao final"), true}});
    auto *salvar = docs->findChild<QCheckBox *>(QStringLiteral("chkDocumentoSalva"));
    auto *imprimir = docs->findChild<QCheckBox *>(QStringLiteral("chkDocumentoImprime"));
    auto *abrir = docs->findChild<QCheckBox *>(QStringLiteral("chkDocumentosAbrirPasta"));
    // A document has to be saved or printed. Unticking "Salvar" therefore ticks "Imprimir", and it
    // also switches off the opening of the folder; ticking it again enables that box but does not
    // tick it.
    connect(salvar, &QCheckBox::toggled, this, [salvar, imprimir, abrir](bool marcado) {
        abrir->setEnabled(marcado);
        if (!marcado) {
            abrir->setChecked(false);
            imprimir->setChecked(true);
        }
    });
    // The other half of the rule. Ticking a box does nothing here, so the two handlers cannot keep
    // calling each other.
    connect(imprimir, &QCheckBox::toggled, this, [salvar](bool marcado) {
        if (!marcado)
            salvar->setChecked(true);
    });
    grupoDeCaixas(QStringLiteral("grpbxTipoContrib"), QStringLiteral(" Tipo de contribuinte "), ts,
                  {{"chkRegular", QStringLiteral("Regular"), true}, {"chkDizimista", QStringLiteral("Dizimista"), true},
                   {"chkEventual", QStringLiteral("Eventual"), true}, {"chkNaoContribui", QStringLiteral("Não contribui"), true}});
}

void TfrmRelatParamVertical::criaListasDePessoas()
{
    const QString ts = QStringLiteral("tsParticipantes");
    frame(QStringLiteral("fraParamTipoMovimento"), QStringLiteral(" Motivo "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM TiposMovimento ORDER BY Nome"));
    // The names and kinds of the two complements are read along with the type, because
    // colocaComplementos takes them from the chosen row.
    TfraParametro *historico =
        frame(QStringLiteral("fraParamTipoHistorico"), QStringLiteral(" Tipos de Evento de Histórico "), ts,
              QStringLiteral("SELECT Codigo, Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2 FROM TiposHistorico ORDER BY Nome"));
    connect(historico, &TfraParametro::fechouLista, this, &TfrmRelatParamVertical::colocaComplementos);
    connect(historico, &TfraParametro::clicouFiltro, this, &TfrmRelatParamVertical::colocaComplementos);
    frame(QStringLiteral("fraParamPessoasFisicas"), QStringLiteral(" Pessoas "), QStringLiteral("tsEquipes"),
          QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE TipoPessoa = 'F' ORDER BY Nome"));
}

void TfrmRelatParamVertical::criaComplementos()
{
    for (int i = 0; i < 2; ++i) {
        // The controls are numbered from 1 and the arrays from 0, so m_complemento[0] is
        // grpbxFiltraComplemento1.
        const QString n = QString::number(i + 1);
        QGroupBox *g = grupo(QStringLiteral("grpbxFiltraComplemento") + n, QStringLiteral(" Complemento ") + n + QLatin1Char(' '),
                             QStringLiteral("tsParticipantes"));
        QCheckBox *filtra = caixa(g, QStringLiteral("chkFiltraComplemento") + n, QStringLiteral("Filtra"), false);
        auto *texto = new QComboBox(g);
        texto->setObjectName(QStringLiteral("cbComplemento") + n);
        texto->setEditable(true);
        texto->setEnabled(false);
        g->layout()->addWidget(texto);
        // Unticking also empties the text, so a value typed earlier does not linger in a disabled
        // field.
        connect(filtra, &QCheckBox::toggled, this, [texto](bool marcado) {
            texto->setEnabled(marcado);
            if (marcado)
                texto->setFocus();
            else
                texto->setEditText(QString());
        });
        m_complemento[i] = g;
        m_textoComplemento[i] = texto;
    }
}

// The complements of the chosen history type stand below its frame, each
// with the names its kind offers; a kind "IX" has none.
void TfrmRelatParamVertical::colocaComplementos()
{
    TfraParametro *historico = fraParamTipoHistorico();
    // Gives -1 when the history frame is not on the sheet, and then both complements go back to
    // their hidden sheet. The index stays valid during the loop, because the complements stand
    // below the frame and removing them does not shift it.
    int posicao = m_pilha->indexOf(historico);
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        const QString tipo = historico->Campo(QStringLiteral("TipoComp") + n).toString();
        QGroupBox *g = m_complemento[i];
        // Taken out in every case and inserted again if needed, so a complement cannot be in the
        // pile twice or keep an old position.
        m_pilha->removeWidget(g);
        if (posicao < 0 || !historico->TemChave() || tipo == QLatin1String("IX") || tipo.isEmpty()) {
            g->setParent(folha(QStringLiteral("tsParticipantes")));
            continue;
        }
        g->setTitle(QLatin1Char(' ') + historico->Campo(QStringLiteral("NomeComp") + n).toString() + QLatin1Char(' '));
        g->setParent(m_tsParametros);
        // Raised before use: the first complement lands directly below the frame and the second
        // below that, or directly below the frame when the first one has none to show.
        m_pilha->insertWidget(++posicao, g);
        // A widget becomes invisible when it changes its parent, so it has to be shown again.
        g->show();
        // The history table's columns are Complemento and Complemento2, so the first complement
        // goes without a number.
        preencheComplemento(m_textoComplemento[i], tipo, QStringLiteral("Complemento") + (i == 0 ? QString() : n));
    }
    ajustaAltura();
}

void TfrmRelatParamVertical::preencheComplemento(QComboBox *combo, const QString &tipo, const QString &coluna)
{
    // Maps the complement kind to the TipoEquipe letter used in the query; a new team kind needs
    // an entry here, or it falls through to an empty list.
    static const QHash<QString, QString> equipes = {
        {"CS", "A"}, {"CR", "L"}, {"DP", "R"}, {"DR", "W"}, {"ES", "G"}, {"CL", "C"}, {"TU", "U"}, {"GD", "D"},
        {"GT", "T"}, {"GM", "M"}, {"MN", "N"}, {"OS", "S"}, {"PR", "P"}, {"PI", "I"}, {"SI", "E"}};
    // The values are complete SQL conditions on Participantes, taken from this table and not from
    // what the user types.
    static const QHash<QString, QString> pessoas = {
        {"PF", "TipoPessoa = 'F'"}, {"PJ", "TipoPessoa = 'J'"}, {"IG", "CodVinculo = 'I'"},
        {"IC", "CodVinculo IN ('I', 'W', 'G')"}, {"SM", "CodVinculo = 'S'"}, {"AS", "CodVinculo = 'A'"},
        {"CV", "CodVinculo = 'X'"}, {"FR", "CodVinculo = 'R'"}, {"CG", "CodVinculo IN ('W', 'G')"}};
    // These kinds also offer texts already recorded in the history for the same type. "TL" has no
    // other source, so its list consists of those texts alone.
    static const QStringList comRegistrados = {"PF", "PJ", "IG", "IC", "TL"};
    QStringList partes;
    QVariantMap valores{{QStringLiteral("tipo"), fraParamTipoHistorico()->Chave()}};
    if (pessoas.contains(tipo))
        partes << QStringLiteral("SELECT Nome FROM Participantes WHERE ") + pessoas.value(tipo);
    else if (tipo == QLatin1String("EQ"))
        partes << QStringLiteral("SELECT Nome FROM Equipes");
    else if (equipes.contains(tipo)) {
        partes << QStringLiteral("SELECT Nome FROM Equipes WHERE TipoEquipe = :letra");
        valores.insert(QStringLiteral("letra"), equipes.value(tipo));
    } else if (tipo == QLatin1String("BB"))
        partes << QStringLiteral("SELECT Nome FROM Bibliografias");
    else if (tipo == QLatin1String("RM"))
        partes << QStringLiteral("SELECT Nome FROM RecursosTecnicos");
    else if (tipo == QLatin1String("FN"))
        partes << QStringLiteral("SELECT Funcoes.Nome FROM Funcoes INNER JOIN TiposFuncao ON TiposFuncao.Codigo = Funcoes.TipoFuncao "
                                 "WHERE TiposFuncao.Grupo = 2");
    else if (tipo == QLatin1String("QU"))
        partes << QStringLiteral("SELECT Nome FROM Funcoes");
    else if (tipo == QLatin1String("PT"))
        partes << QStringLiteral("SELECT Nome FROM Projetos");
    if (comRegistrados.contains(tipo))
        partes << QStringLiteral("SELECT DISTINCT %1 AS Nome FROM Historico WHERE CodTipoHistorico = :tipo").arg(coluna);
    // The kind "EV" has a query of its own because its events are sorted by date. For the others
    // the parts are joined with UNION ALL, and the outer DISTINCT removes a name that occurs both
    // in a table and in the history.
    QString sql = tipo == QLatin1String("EV")
                      ? QStringLiteral("SELECT Nome FROM Eventos WHERE Nome <> '' ORDER BY DataInicial, Nome")
                      : QStringLiteral("SELECT DISTINCT Nome FROM (") + partes.join(QStringLiteral(" UNION ALL "))
                            + QStringLiteral(") AS Itens WHERE Nome <> '' ORDER BY Nome");
    combo->clear();
    // An unknown kind leaves the list empty; going on would run a query with nothing between its
    // brackets.
    if (partes.isEmpty() && tipo != QLatin1String("EV"))
        return;
    // The value is dropped when the SQL does not name it, as for "EQ", so that values and
    // placeholders agree.
    if (!sql.contains(QLatin1String(":tipo")))
        valores.remove(QStringLiteral("tipo"));
    const JetRecordset rs = m_ctx.sessao.Conexao().Query(sql, valores);
    for (int r = 0; r < rs.RecordCount(); ++r)
        combo->addItem(rs.text(r, 0));
    // Filling an empty combo box selects its first item; the text is cleared so that no name
    // appears to be chosen.
    combo->setEditText(QString());
}

void TfrmRelatParamVertical::criaEquipes()
{
    const QString ts = QStringLiteral("tsEquipes");
    // Run first, so that the letters of the team types are ready when the team frame gets its
    // restriction. The handlers it connects use the team frame, but they run only once a box is
    // toggled.
    criaTiposEquipe();
    TfraParametro *equipe =
        frame(QStringLiteral("fraParamEquipe"), QStringLiteral(" Equipes "), ts,
              QStringLiteral("SELECT Codigo, Nome, TipoEquipe, DataInic, DataFin, CodEquipePai FROM Equipes ORDER BY Nome"));
    equipe->SetRestricao([this](const QVariantMap &l) { return restricaoDaEquipe(l); });
    TfraParametro *inicial = frame(QStringLiteral("fraParamEquipeInicial"), QStringLiteral(" A partir de "), ts,
                                   QStringLiteral("SELECT Codigo, CodEquipePai, Nome FROM Equipes ORDER BY Nome"));
    // The three options have no parent at first; they are handed to the starting team's frame,
    // which shows them beside its own controls.
    m_incluiFilhas = new QCheckBox(QStringLiteral("Inclui eq. filhas"));
    m_incluiFilhas->setObjectName(QStringLiteral("chkIncluiEquipesFilhas"));
    m_semFuncao = new QCheckBox(QStringLiteral("Pessoas sem função"));
    m_semFuncao->setObjectName(QStringLiteral("chkPessoasSemFuncao"));
    m_comFuncao = new QCheckBox(QStringLiteral("Pessoas com função"));
    m_comFuncao->setObjectName(QStringLiteral("chkPessoasComFuncao"));
    for (QCheckBox *c : {m_incluiFilhas, m_semFuncao, m_comFuncao}) {
        c->setChecked(true);
        inicial->AdicionaAoLado(c);
        // Hidden until mostraOpcoesDeEquipe finds that the report kind uses them.
        c->hide();
    }
    connect(inicial, &TfraParametro::clicouFiltro, this, &TfrmRelatParamVertical::mostraOpcoesDeEquipe);
    frame(QStringLiteral("fraParamBibliografias"), QStringLiteral(" Bibliografias "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM Bibliografias ORDER BY Nome"));
    QGroupBox *mesAno = grupo(QStringLiteral("grpbxMesAno"), QString(), ts);
    numero(mesAno, "JvSpinEditMes", QStringLiteral("Mês:"), 1, 12, 1);
    numero(mesAno, "JvSpinEditAno", QStringLiteral("Ano:"), 1900, 2100, 2005);
    grupoDeCaixas(QStringLiteral("grpbxEquipesAtivas"), QString(), ts, {{"chkApenasTurmasAtivas", QStringLiteral("Apenas turmas ativas"), true}});
    ligaEquipe();
}

void TfrmRelatParamVertical::criaTiposEquipe()
{
    QGroupBox *g = grupo(QStringLiteral("grpbxTipoEquipe"), QStringLiteral(" Tipos de equipe "), QStringLiteral("tsEquipes"));
    // grupo has already installed a row layout, and a widget takes no second one, so it is deleted
    // before the grid is attached.
    delete g->layout();
    auto *grade = new QGridLayout(g);
    grade->setVerticalSpacing(0);
    const std::pair<const char *, char> tipos[] = {
        {"Grp. musical", 'M'}, {"Coral", 'L'}, {"Dança", 'D'}, {"Teatro", 'T'}, {"Som", 'S'}, {"Multimídia", 'I'},
        {"Classe", 'A'}, {"Professores", 'P'}, {"Célula", 'C'}, {"Sociedade Interna", 'E'}, {"Fornecedores", 'F'},
        {"Turma", 'U'}, {"Outros", 'O'}, {"Departamento", 'R'}, {"Diretoria", 'W'}, {"Ministério", 'N'}, {"Projeto", 'J'},
        {"Propósito", 'Z'}, {"Escola", 'G'}, {"Distrito", 'X'}, {"Coordenadoria", 'K'}, {"Área", 'H'},
        {"Superintendência", 'Y'}, {"Supervisão", 'V'}};
    for (const auto &[texto, letra] : tipos) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), g);
        c->setObjectName(QStringLiteral("chkTipoEquipe") + QLatin1Char(letra));
        c->setChecked(true);
        // Taken before the box is appended, so it is the box's own index: the eighth box has 7 and
        // goes to row 1, column 1 of the grid of six columns.
        const int i = int(m_caixasTipoEquipe.size());
        grade->addWidget(c, i / 6, i % 6);
        m_caixasTipoEquipe.append({c, QLatin1Char(letra)});
        // A change of types drops the chosen team, which may no longer be listed, and filters the
        // team frame with the new letters.
        connect(c, &QCheckBox::toggled, this, [this] {
            m_tiposEquipe = letras(m_caixasTipoEquipe);
            fraParamEquipe()->LimpaChave();
            fraParamEquipe()->Reaplica();
        });
    }
    // The boxes were ticked before their handlers were connected, so the first set of letters is
    // worked out here.
    m_tiposEquipe = letras(m_caixasTipoEquipe);
    // Read once, after the boxes are in place: the 24 of them fill four rows, and both buttons
    // share the next one.
    const int linha = grade->rowCount();
    for (const auto &[nome, texto, marca] : {std::tuple{"btnMarcaTodosTiposEquipe", "Marca todos", true},
                                            std::tuple{"btnDesmarcaTodosTiposEquipe", "Desmarca todos", false}}) {
        auto *b = new QPushButton(QString::fromUtf8(texto), g);
        b->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(b, linha, marca ? 4 : 5);
        // Boxes that change state run their handler one by one, so the letters and the team list
        // are up to date when the loop ends.
        connect(b, &QPushButton::clicked, this, [this, marcar = marca] {
            for (const auto &[c, letra] : m_caixasTipoEquipe)
                c->setChecked(marcar);
        });
    }
}

void TfrmRelatParamVertical::criaFuncoesEMusicas()
{
    TfraParametro *tipo = frame(QStringLiteral("fraParametroTiposFuncao"), QStringLiteral(" Tipos de qualificação "),
                                QStringLiteral("tsFuncoes"),
                                QStringLiteral("SELECT Codigo, Nome, ExecucaoMusical, Grupo FROM TiposFuncao ORDER BY Nome"));
    TfraParametro *funcao = frame(QStringLiteral("fraParamFuncao"), QStringLiteral(" Qualificação "), QStringLiteral("tsFuncoes"),
                                  QStringLiteral("SELECT Codigo, Nome, TipoFuncao FROM Funcoes ORDER BY Nome"));
    // With the type filter ticked but nothing chosen, no function passes; with it unticked or off
    // the sheet, the whole list does.
    funcao->SetRestricao([this, tipo](const QVariantMap &l) {
        return !(NaFolha(tipo->objectName()) && tipo->Filtra())
               || (tipo->TemChave() && l.value(QStringLiteral("TipoFuncao")).toInt() == tipo->Chave().toInt());
    });
    const QString ts = QStringLiteral("tsMusicas");
    // Themes have no code, so the text is both the key and what is shown.
    TfraParametro *tema = frame(QStringLiteral("fraParamTema"), QStringLiteral(" Temas "), ts,
                                QStringLiteral("SELECT DISTINCT Tema FROM Temas ORDER BY Tema"), {}, QStringLiteral("Tema"));
    QGroupBox *tiposMusica = grupo(QStringLiteral("grpbxTipoMusica"), QStringLiteral(" Tipos de música "), ts);
    m_caixasTipoMusica = {{caixa(tiposMusica, QStringLiteral("chkCanticos"), QStringLiteral("Cânticos"), true), 'C'},
                          {caixa(tiposMusica, QStringLiteral("chkHinos"), QStringLiteral("Hinos"), true), 'H'},
                          {caixa(tiposMusica, QStringLiteral("chkOutros"), QStringLiteral("Outros"), true), 'O'}};
    TfraParametro *musica = frame(QStringLiteral("fraParamMusica"), QStringLiteral(" Músicas "), ts,
                                  QStringLiteral("SELECT Codigo, Nome, Tipo FROM Musicas ORDER BY Nome"));
    musica->SetRestricao([this](const QVariantMap &l) {
        const QString t = l.value(QStringLiteral("Tipo")).toString();
        // The empty test is needed because a text is said to contain the empty one: a song without
        // a type would pass whatever the boxes say.
        return !t.isEmpty() && m_tiposMusica.contains(t);
    });
    for (const auto &[c, letra] : m_caixasTipoMusica)
        connect(c, &QCheckBox::toggled, this, [this, musica] {
            m_tiposMusica = letras(m_caixasTipoMusica);
            musica->LimpaChave();
            musica->Reaplica();
        });
    frame(QStringLiteral("fraParamAutores"), QStringLiteral(" Autores "), ts,
          QStringLiteral("SELECT Nome FROM Autores ORDER BY Nome"), {}, QStringLiteral("Nome"));
    ParametrosDosRelatorios &p = m_ctx.parametros;
    ligaFamilia(tipo, &p.FiltraPorTipoFuncao, &p.ParamCodTipoFuncao);
    ligaFamilia(funcao, &p.FiltraPorFuncao, &p.ParamCodFuncao);
    ligaFamilia(musica, &p.FiltraPorMusica, &p.ParamCodMusica);
    // The theme is delivered as text. No address is given for a code, and entrega looks at the
    // text address first.
    ligaFamilia(tema, &p.FiltraPorTema, nullptr, &p.ParamTema);
    // Connected after the family rule of the type, so its parameters are already delivered when
    // the functions are filtered again.
    const auto refazFuncoes = [tipo, funcao] {
        if (tipo->TemChave())
            funcao->LimpaChave();
        funcao->Reaplica();
    };
    connect(tipo, &TfraParametro::fechouLista, this, refazFuncoes);
    connect(tipo, &TfraParametro::clicouFiltro, this, refazFuncoes);
    connect(funcao, &TfraParametro::clicouFiltro, this, [funcao] { funcao->Reaplica(); });
}

void TfrmRelatParamVertical::criaCelulas()
{
    const QString ts = QStringLiteral("tsCelulas");
    // Offers those who lead a cell now together with those recorded as leaders in the history of
    // cell multiplications, so somebody who no longer leads can still be chosen.
    frame(QStringLiteral("fraParamLideresCelulas"), QStringLiteral(" Líder "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE Codigo IN (SELECT CodLider FROM Equipes WHERE "
                         "TipoEquipe = 'C') OR Codigo IN (SELECT CodLiderNaMultiplicacao FROM HistoricoMultiplicacaoCelula) "
                         "ORDER BY Nome"));
    frame(QStringLiteral("fraParamBairroReuniaoCelula"), QStringLiteral(" Bairro "), ts,
          QStringLiteral("SELECT DISTINCT BairroCelula FROM Equipes WHERE TipoEquipe = 'C' AND BairroCelula <> '' "
                         "ORDER BY BairroCelula"),
          {}, QStringLiteral("BairroCelula"));
    QGroupBox *dia = grupo(QStringLiteral("grpbxDiaSemanaCelula"), QStringLiteral(" Dia da semana "), ts);
    QCheckBox *filtraDia = caixa(dia, QStringLiteral("chkFiltraDiaSemanaCelula"), QStringLiteral("Filtra"), false);
    auto *dias = new QComboBox(dia);
    dias->setObjectName(QStringLiteral("dblcDiaDaSemanaCelula"));
    // The cells' weekdays by the names their report prints ("Domingo", "2ª feira" ... "Sábado").
    for (int d = 1; d <= 7; ++d)
        dias->addItem(ConsultasDeTurmas::NomeDoDiaDaSemana(QString::number(d)), QString::number(d));
    // Adding the first item selected it; this takes the selection away, so the filter starts
    // without a day.
    dias->setCurrentIndex(-1);
    dias->setEnabled(false);
    dia->layout()->addWidget(dias);
    connect(filtraDia, &QCheckBox::toggled, dias, &QWidget::setEnabled);
    frame(QStringLiteral("fraParamCelulas"), QStringLiteral(" Células "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE TipoEquipe = 'C' ORDER BY Nome"));
    QGroupBox *dataInicial = grupo(QStringLiteral("grpbxDataInicial"), QStringLiteral(" Data Inicial "), ts);
    QCheckBox *filtraData = caixa(dataInicial, QStringLiteral("chkFiltraDataInicial"), QStringLiteral("Filtra"), false);
    auto *data = new QDateEdit(m_ctx.sessao.DataHoraSistema().date(), dataInicial);
    data->setObjectName(QStringLiteral("dtpckDataInicialEBD"));
    data->setCalendarPopup(true);
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dataInicial->layout()->addWidget(data);
    connect(filtraData, &QCheckBox::toggled, this, &TfrmRelatParamVertical::periodoMudou);
    QGroupBox *minimo = grupo(QStringLiteral("grpbxNumMinPresencasEBD"), QStringLiteral(" Nº Mínimo de Presenças "), ts);
    numero(minimo, "JvSpinEditNumMinPresencas", QString(), 1, 100, 10);
    QGroupBox *aluno = grupoDeCaixas(QStringLiteral("grpbxTipoAluno"), QStringLiteral(" Tipo de Aluno "), ts,
                                     {{"chkMatriculados", QStringLiteral("Matriculados"), true},
                                      {"chkVisitantes", QStringLiteral("Visitantes"), true},
                                      {"chkProfessores", QStringLiteral("Professores"), true}});
    // Students of one sort or the other have to remain selected; the box for teachers is free and
    // takes no part in the pair.
    par(aluno->findChild<QCheckBox *>(QStringLiteral("chkMatriculados")), aluno->findChild<QCheckBox *>(QStringLiteral("chkVisitantes")),
        [] {});
    QGroupBox *estatisticas = grupo(QStringLiteral("grpbxEstatVisualizar"), QStringLiteral(" Visualizar "), QStringLiteral("tsEstatisticas"));
    estatisticas->layout()->addWidget(new TfraVisualizarEstatisticas(estatisticas));
}

// The family rule of a frame: its flag follows its box, its value the choice.
void TfrmRelatParamVertical::ligaFamilia(TfraParametro *f, bool *flag, int *codigo, QString *texto)
{
    // The addresses point into the shared parameters, so these must outlive the dialog.
    m_entregas.insert(f, {flag, codigo, texto});
    const auto regra = [this, f] { entrega(f); };
    connect(f, &TfraParametro::clicouFiltro, this, regra);
    connect(f, &TfraParametro::fechouLista, this, regra);
}

void TfrmRelatParamVertical::ligaEquipe()
{
    TfraParametro *equipe = fraParamEquipe();
    ParametrosDosRelatorios &p = m_ctx.parametros;
    ligaFamilia(equipe, &p.FiltraPorEquipe, &p.ParamCodEquipe);
    // The list of people depends on whether the team filter is on, so it is read again when that
    // box is clicked.
    connect(equipe, &TfraParametro::clicouFiltro, this, [this] { fraParamParticipante()->Abre(); });
    // A team chosen clears the person, except where the person is sought within it.
    connect(equipe, &TfraParametro::fechouLista, this, [this, equipe] {
        const quint8 tipo = m_ctx.parametros.TipoRelatChamado;
        if (equipe->TemChave() && NaFolha(QStringLiteral("fraParamParticipante")) && tipo != 70 && tipo != 72)
            fraParamParticipante()->LimpaChave();
    });
}

bool TfrmRelatParamVertical::restricaoDaEquipe(const QVariantMap &l) const
{
    const QString tipoEquipe = l.value(QStringLiteral("TipoEquipe")).toString();
    // The type boxes count only while they are on the sheet. A team without a type is refused
    // then, as the empty text would be found in whatever letters are ticked.
    if (NaFolha(QStringLiteral("grpbxTipoEquipe")) && (tipoEquipe.isEmpty() || !m_tiposEquipe.contains(tipoEquipe)))
        return false;
    const quint8 tipo = m_ctx.parametros.TipoRelatChamado;
    // For these kinds of report the period also narrows the teams. The dates are read from the
    // editors themselves, not from the parameters.
    static const QVector<quint8> peloPeriodo = {37, 39, 44, 45, 46, 66};
    if (peloPeriodo.contains(tipo) && NaFolha(QStringLiteral("grpbxPeriodo")) && m_chkFiltraPeriodo->isChecked()) {
        const QDateTime de = StoredDate::wallClock(l.value(QStringLiteral("DataInic")));
        const QDateTime ate = StoredDate::wallClock(l.value(QStringLiteral("DataFin")));
        // An open end does not exclude a team: one without a final date passes if it starts within
        // the period. This differs from the event list, where both dates are required.
        if ((de.isValid() && de < StoredDate::wallClock(m_inicio->date()))
            || (ate.isValid() && ate > PeriodoDeAniversario::FimDoDia(m_fim->date())))
            return false;
    }
    // The kinds listed first accept teams of type 'U', the next ones those of type 'C', and for
    // the remaining kinds the type is not narrowed further. A new report about either sort has to
    // be added to its list.
    static const QVector<quint8> turmas = {37, 38, 39, 42, 44, 45, 46, 69, 70, 71, 74, 75, 76};
    static const QVector<quint8> celulas = {40, 41, 65, 66, 72, 73};
    if (turmas.contains(tipo))
        return tipoEquipe == QLatin1String("U");
    return !celulas.contains(tipo) || tipoEquipe == QLatin1String("C");
}

void TfrmRelatParamVertical::ligaPessoa()
{
    TfraParametro *pessoa = fraParamParticipante();
    ParametrosDosRelatorios &p = m_ctx.parametros;
    m_entregas.insert(pessoa, {&p.FiltraPorParticipante, &p.ParamCodParticipante});
    connect(pessoa, &TfraParametro::fechouLista, this, [this, pessoa] { entrega(pessoa); });
    connect(pessoa, &TfraParametro::clicouFiltro, this, [this, pessoa](bool filtra) {
        // While limpaFiltrosDaFolha is at work, a change of this box must not deliver anything or
        // start another round of clearing.
        if (m_limpandoFiltros)
            return;
        entrega(pessoa);
        // The rest concerns the people panel, so without it on the sheet delivering the person is
        // enough.
        if (!NaFolha(m_painel->objectName()))
            return;
        // One person and the general filters exclude each other: the panel is disabled while the
        // person is ticked and enabled again afterwards.
        m_painel->setEnabled(!filtra);
        // A tick that comes from the saved choices neither shows the message nor clears the
        // filters that were restored along with it.
        if (filtra && !m_restaurando) {
            Mensagens().ShowMessage(QStringLiteral(
                "Você decidiu escolher apenas uma pessoa em sua filtragem. Desta forma, O QUORVELLE irá limpar todos os "
                "filtros selecionados até o momento."));
            m_painel->LimpaFiltros();
            limpaFiltrosDaFolha();
        }
    });
}

// The person list: the members of the chosen team while the team frame
// filters (not for a student's attendance, who is sought among all), else everybody.
QVector<QVariantMap> TfrmRelatParamVertical::leParticipantes() const
{
    TfraParametro *equipe = fraParamEquipe();
    // The team counts only if its frame is on the sheet, ticked and has a choice; otherwise the
    // full list of people is read.
    const bool daEquipe = NaFolha(equipe->objectName()) && equipe->Filtra() && equipe->TemChave()
                          && m_ctx.parametros.TipoRelatChamado != 70;
    const JetRecordset rs =
        daEquipe ? m_ctx.sessao.Conexao().Query(
                       QStringLiteral("SELECT DISTINCT Participantes.Codigo, Participantes.Nome FROM Participantes INNER JOIN "
                                      "EquipesXParticipantes ON Participantes.Codigo = EquipesXParticipantes.CodParticipante "
                                      "WHERE EquipesXParticipantes.CodEquipe = :equipe ORDER BY Participantes.Nome"),
                       {{QStringLiteral("equipe"), equipe->Chave()}})
                 : m_ctx.sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
    QVector<QVariantMap> linhas;
    linhas.reserve(rs.RecordCount());
    // Both queries return the code and then the name, which is why the columns can be read by
    // position.
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append({{QStringLiteral("Codigo"), rs.value(r, 0)}, {QStringLiteral("Nome"), rs.value(r, 1)}});
    return linhas;
}

// The rest of "Limpa Filtros": the frames on the sheet but the person's, the
// starting team and the period unticked, the team options ticked.
void TfrmRelatParamVertical::limpaFiltrosDaFolha()
{
    // Set for the whole run, so that the handler of the person frame returns at once if it is
    // called in between.
    m_limpandoFiltros = true;
    // The names are collected before the loop starts, so a handler that takes complements out of
    // the pile does not disturb it.
    for (const QString &nome : ControlesNaFolha())
        if (TfraParametro *f = Frame(nome); f && f != fraParamParticipante())
            f->SetFiltra(false);
    if (NaFolha(QStringLiteral("grpbxPeriodo")))
        m_chkFiltraPeriodo->setChecked(false);
    // Options hidden for the current kind are left as they are.
    for (QCheckBox *c : {m_semFuncao, m_comFuncao, m_incluiFilhas})
        if (c->isVisible())
            c->setChecked(true);
    m_limpandoFiltros = false;
}

// The team options stand over the starting team's frame for the kinds that use them.
void TfrmRelatParamVertical::mostraOpcoesDeEquipe(bool mostra)
{
    // The kind may be unknown, which gives null and hides the options. A known kind lists them by
    // object name, so these names and those in TiposDeRelatorio have to agree.
    const TipoDeRelatorio *tipo = TiposDeRelatorio::DoTipo(m_ctx.parametros.TipoRelatChamado);
    const bool naFolha = NaFolha(QStringLiteral("fraParamEquipeInicial"));
    for (QCheckBox *c : {m_incluiFilhas, m_semFuncao, m_comFuncao})
        c->setVisible(mostra && naFolha && tipo && tipo->controles.contains(c->objectName()));
}

// ------------------------------------------------------------------ show

void TfrmRelatParamVertical::SetTitulo(const QString &titulo)
{
    m_titulo = titulo;
    m_paginas->setTabText(0, titulo);
}

void TfrmRelatParamVertical::InicializaPageControl()
{
    m_paginas->setCurrentIndex(0);
    // Sends each registered control, the complements included, back to its hidden sheet. From then
    // on NaFolha is false for them, and colocaControlesDoTipo starts from an empty pile.
    for (auto it = m_folhaDe.cbegin(); it != m_folhaDe.cend(); ++it) {
        QWidget *c = m_controles.value(it.key());
        m_pilha->removeWidget(c);
        c->setParent(folha(it.value()));
    }
}

// Prepares the dialog for the kind in TipoRelatChamado: parameters and filters are reset, the
// controls are exchanged, and the lists and captions that depend on the kind are renewed. The
// order counts, since the restrictions ask which controls are on the sheet.
void TfrmRelatParamVertical::FormShow()
{
    const quint8 tipo = m_ctx.parametros.TipoRelatChamado;
    const bool filtragem = tipo == TiposDeRelatorio::kFiltragemDeTarefas || tipo == TiposDeRelatorio::kFiltragemDePessoas
                           || tipo == TiposDeRelatorio::kCartas;
    setWindowTitle(filtragem ? m_ctx.tituloDoPrograma + QStringLiteral(" - Escolha de Parâmetros ") : m_ctx.tituloDoPrograma);
    const TMainSettings *s = m_ctx.settings;
    m_painel->SetNomesDaIgreja(s ? s->NomeIgreja() : QStringLiteral("Localmente"),
                               s ? s->Congregacao() : QStringLiteral("Congregação"));
    const HourglassCursor espera;
    // Whatever happens while the kind is laid out, its saved choices come back.
    struct Restaura
    {
        TfrmRelatParamVertical &form;
        // Runs as the function is left, also through an exception, and therefore after the
        // defaults set below, which the saved choices may replace. Being declared after the wait
        // cursor, it is destroyed first, so the cursor lasts until the choices are back.
        ~Restaura() { form.RecuperaConfigParticipantes(); }
    } restaura{*this};
    Frame(QStringLiteral("fraParamCelulas"))->SetRotulo(s ? s->NomeCelulaPlural() : QStringLiteral(" Células "));
    // The parameters go back to their defaults before the new kind delivers into them, so nothing
    // from the previous report is left over.
    m_ctx.parametros.ResetaParamsRelat(m_ctx.sessao.DataHoraSistema());
    // Goes through the whole register and not just the visible sheet, so a frame that is off the
    // sheet now does not come back ticked with another kind.
    for (auto it = m_controles.cbegin(); it != m_controles.cend(); ++it)
        if (auto *f = qobject_cast<TfraParametro *>(it.value()))
            f->SetFiltra(false);
    m_chkFiltraPeriodo->setChecked(false);
    InicializaPageControl();
    m_painel->PreencheEnderecos();
    colocaControlesDoTipo();
    // The birthday lists open with their period ticked.
    if (tipo == 1 || tipo == 2)
        m_chkFiltraPeriodo->setChecked(true);
    // Comes after the controls are placed, as it asks whether the starting team's frame is on the
    // sheet.
    mostraOpcoesDeEquipe(true);
    // The team list is read again for each kind, because restricaoDaEquipe depends on the kind of
    // report.
    if (NaFolha(QStringLiteral("fraParamEquipe")))
        fraParamEquipe()->Abre();
    fraParamEquipe()->SetRotulo(TiposDeRelatorio::RotuloEquipe(tipo, s ? s->NomeCelulaPlural() : QStringLiteral("Células")));
    ajustaAltura();
}

// Adds up the preferred heights of the controls on the sheet, plus 45 for the rest. A widget that
// is not in the register is looked up on the sheet by its name.
int TfrmRelatParamVertical::AlturaNecessaria() const
{
    int altura = 40;
    for (const QString &nome : ControlesNaFolha())
        if (const QWidget *c = m_controles.value(nome, m_tsParametros->findChild<QWidget *>(nome)))
            altura += c->sizeHint().height();
    return altura + 5;
}

// The window takes the size of the kind's controls, also when it
// shrinks; a hidden window's layout settles only as it is shown again.
void TfrmRelatParamVertical::ajustaAltura()
{
    // Applies pending layout changes first; otherwise sizeHint could still describe the controls
    // of the previous kind.
    layout()->activate();
    // The designed width, or what the people panel needs beyond it.
    resize(qMax(minimumWidth(), sizeHint().width()), sizeHint().height());
    // Centred on the screen, as each kind's size is its own.
    if (const QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        // Half of the free space goes to each side: on an area 1047 wide, a window of 647 starts
        // 200 from the left. A window larger than the area starts at its edge, so its title bar
        // stays in reach.
        move(area.x() + qMax(0, (area.width() - width()) / 2), area.y() + qMax(0, (area.height() - height()) / 2));
    }
}

void TfrmRelatParamVertical::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ajustaAltura();
}

void TfrmRelatParamVertical::colocaControlesDoTipo()
{
    const TipoDeRelatorio *tipo = TiposDeRelatorio::DoTipo(m_ctx.parametros.TipoRelatChamado);
    // An unknown kind leaves the sheet empty.
    if (!tipo)
        return;
    QStringList controles = tipo->controles;
    // The task filter opened from an event's page has its event given already, so that frame is
    // left out.
    if (tipo->tipo == TiposDeRelatorio::kFiltragemDeTarefas && m_naPaginaDoEvento)
        controles.removeAll(QStringLiteral("fraParamEvento"));
    int posicao = 0;
    // The order on the sheet comes from the common list, whatever order the kind names its
    // controls in. Names without a control are passed over.
    for (const QString &nome : TiposDeRelatorio::OrdemDosControles()) {
        QWidget *c = m_controles.value(nome);
        if (!c || !controles.contains(nome))
            continue;
        // The change of parent is what makes NaFolha true; it also hides the control, hence the
        // show below.
        c->setParent(m_tsParametros);
        m_pilha->insertWidget(posicao++, c);
        c->show();
    }
    qobject_cast<QGroupBox *>(m_controles.value(QStringLiteral("grpbxPeriodo")))->setTitle(TiposDeRelatorio::LegendaPeriodo(tipo->tipo));
    fraParamParticipante()->SetRotulo(TiposDeRelatorio::RotuloParticipante(tipo->tipo));
    // The task types can be filtered only now, as their restriction depends on whether the group
    // frame was placed.
    fraParamTipoTarefa()->Reaplica();
}

// The dialog is laid out before it becomes visible, and the result is that of exec.
int TfrmRelatParamVertical::Mostra()
{
    FormShow();
    return exec();
}

bool TfrmRelatParamVertical::NaFolha(const QString &controle) const
{
    // Asks for the parent and not for visibility, so the answer also holds while the dialog itself
    // is hidden, as it is during FormShow.
    const QWidget *c = m_controles.value(controle);
    return c && c->parentWidget() == m_tsParametros;
}

QStringList TfrmRelatParamVertical::ControlesNaFolha() const
{
    QStringList nomes;
    // Top to bottom as shown. The stretch at the end has no widget and is passed over.
    for (int i = 0; i < m_pilha->count(); ++i)
        if (QWidget *w = m_pilha->itemAt(i)->widget())
            nomes << w->objectName();
    return nomes;
}

TfraParametro *TfrmRelatParamVertical::Frame(const QString &nome) const
{
    // Gives null for a name that is unknown and also for one that belongs to a group box, so
    // callers can use it to pick out the frames.
    return qobject_cast<TfraParametro *>(m_controles.value(nome));
}

int TfrmRelatParamVertical::OrdemTarefa() const
{
    // 0 stands for the status, 1 for the planned start and 2 for the priority; 0 is also the
    // result if no button is on.
    return m_ordemPrioridade->isChecked() ? 2 : m_ordemInicio->isChecked() ? 1 : 0;
}

CriteriosDeTarefa TfrmRelatParamVertical::CriteriosEscolhidos() const
{
    // 0 stands for no filter. A frame that is ticked but has no choice gives 0 as well, and so
    // does one that belongs to another kind and is off the sheet.
    const auto escolhido = [this](TfraParametro *f) {
        return NaFolha(f->objectName()) && f->Filtra() && f->TemChave() ? f->Chave().toInt() : 0;
    };
    CriteriosDeTarefa c;
    c.status = letras(m_status);
    c.prioridades = letras(m_prioridades);
    c.lidas = letras({{m_lidas, 'S'}, {m_naoLidas, 'N'}});
    c.evento = escolhido(fraParamEvento());
    c.executor = escolhido(fraParamParticipante());
    c.tipo = escolhido(fraParamTipoTarefa());
    c.grupo = escolhido(fraParamGrupoTarefa());
    return c;
}

// ------------------------------------------------------------------ dispatcher

void TfrmRelatParamVertical::btnOKClick()
{
    // The choices are copied into a plain structure, so the prologue works without the dialog's
    // controls.
    PrologoDoDespacho::Escolhas e;
    const CriteriosDePessoas faixa = m_painel->Criterios();
    e.faixaMarcada = faixa.FiltraFaixa;
    e.idadeInicial = faixa.IdadeInicial;
    e.idadeFinal = faixa.IdadeFinal;
    e.periodoMarcado = m_chkFiltraPeriodo->isChecked();
    e.periodoNaFolha = NaFolha(QStringLiteral("grpbxPeriodo"));
    e.inicio = m_inicio->date();
    e.fim = m_fim->date();
    // Runs before the branch, which finds the parameters prepared.
    PrologoDoDespacho::Executa(m_ctx.parametros, e, m_ctx.sessao.DataHoraSistema());
    const RamosDeRelatorio::Ramo *ramo = m_ctx.ramos.DoTipo(m_ctx.parametros.TipoRelatChamado);
    // A kind without a branch still has its choices saved. The dialog is not closed here.
    if (!ramo) {
        SalvaConfigParticipantes();
        return;
    }
    // The error text is kept and shown after the block, when the wait cursor is gone and the
    // choices have been saved. The exception does not travel on into Qt's event loop, which is not
    // made to carry it.
    std::optional<QString> falha;
    {
        const HourglassCursor espera;
        try {
            (*ramo)(*this);
        } catch (const std::exception &erro) {
            falha = QuorvelleApplication::MensagemDe(erro);
        }
        // Whatever way the branch ended, the choices are kept for the next time.
        SalvaConfigParticipantes();
    }
    if (falha)
        Mensagens().MessageDlg(*falha, MessageService::DlgType::Error, MessageService::mbOK);
}

void TfrmRelatParamVertical::btnCancelaClick()
{
    reject();
}

// "Cancela", Esc and the close box: the people filter's own rule first.
void TfrmRelatParamVertical::reject()
{
    // The callback is optional and is told before the dialog closes.
    if (m_ctx.parametros.TipoRelatChamado == TiposDeRelatorio::kFiltragemDePessoas && m_ctx.cancelouFiltragemDePessoas)
        m_ctx.cancelouFiltragemDePessoas();
    QDialog::reject();
}

CriteriosDePessoas TfrmRelatParamVertical::CriteriosDePessoasEscolhidos() const
{
    CriteriosDePessoas c = m_painel->Criterios();
    TfraParametro *pessoa = fraParamParticipante();
    // Kept apart from the code: a ticked person without a choice gives PessoaMarcada true and
    // Pessoa kNenhum, so the caller can tell this from no filter.
    c.PessoaMarcada = NaFolha(pessoa->objectName()) && pessoa->Filtra();
    c.Pessoa = c.PessoaMarcada && pessoa->TemChave() ? pessoa->Chave().toInt() : CriteriosDePessoas::kNenhum;
    // Like the function in CriteriosEscolhidos, but here kNenhum and not 0 means that nothing was
    // chosen.
    const auto escolhido = [this](TfraParametro *f) {
        return NaFolha(f->objectName()) && f->Filtra() && f->TemChave() ? f->Chave().toInt() : CriteriosDePessoas::kNenhum;
    };
    c.Equipe = escolhido(fraParamEquipe());
    c.EquipeInicial = escolhido(fraParamEquipeInicial());
    c.IncluiEquipesFilhas = m_incluiFilhas->isChecked();
    c.PessoasSemFuncao = m_semFuncao->isChecked();
    c.PessoasComFuncao = m_comFuncao->isChecked();
    // The tree of teams is read from the database only if a starting team is chosen and its
    // sub-teams are wanted.
    if (c.EquipeInicial != CriteriosDePessoas::kNenhum && c.IncluiEquipesFilhas)
        c.EquipesAbaixo = equipesAbaixo(c.EquipeInicial);
    return c;
}

// The team and every team below it, as far as the tree of teams goes
// (teams hung on no parent, 0, are not part of it).
QList<int> TfrmRelatParamVertical::equipesAbaixo(int equipe) const
{
    const JetRecordset rs = m_ctx.sessao.Conexao().Query(
        QStringLiteral("SELECT Codigo, CodEquipePai FROM Equipes WHERE CodEquipePai <> 0 AND CodEquipePai IS NOT NULL"));
    // filhas leads from a parent to its teams, and naArvore holds the teams that have a parent.
    // One query is enough, as the tree is then followed in memory.
    QMultiHash<int, int> filhas;
    QSet<int> naArvore;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        filhas.insert(rs.value(r, 1).toInt(), rs.value(r, 0).toInt());
        naArvore.insert(rs.value(r, 0).toInt());
    }
    // With team 2 under 1 and team 3 under 2, a start at 2 gives 2 and 3. A start at 1 gives the
    // same two, because 1 has no parent and so is not in naArvore.
    QList<int> achadas, pendentes{equipe};
    QSet<int> vistas;
    while (!pendentes.isEmpty()) {
        const int e = pendentes.takeFirst();
        // A team reached a second time is skipped, so teams that name each other as parent do not
        // keep the loop running.
        if (vistas.contains(e))
            continue;
        vistas.insert(e);
        if (naArvore.contains(e))
            achadas << e;
        pendentes << filhas.values(e);
    }
    return achadas;
}

// A frame's rule: its flag follows its box; ticked, its code is the chosen
// key (-9999 without one); unticked, the code keeps the last run's value.
void TfrmRelatParamVertical::entrega(TfraParametro *f)
{
    // Frames without an entry, such as those of the task types, are read directly from the dialog
    // and deliver nothing here.
    const auto it = m_entregas.constFind(f);
    if (it == m_entregas.cend())
        return;
    // Set even when the box is off, so the report sees that the filter was withdrawn.
    if (it->flag)
        *it->flag = f->Filtra();
    if (!f->Filtra())
        return;
    // A text filter without a choice delivers an empty text, where a code filter delivers the
    // number that stands for no choice.
    if (it->texto)
        *it->texto = f->TemChave() ? f->Chave().toString() : QString();
    else
        *it->codigo = f->CodigoEscolhido();
}

void TfrmRelatParamVertical::EntregaFiltros()
{
    for (const QString &nome : ControlesNaFolha()) {
        if (TfraParametro *f = Frame(nome)) {
            // An unticked frame loses its choice, so ticking it later starts without a value;
            // entrega then passes on only its flag.
            if (!f->Filtra())
                f->LimpaChave();
            entrega(f);
        }
    }
}

const QString &TfrmRelatParamVertical::MensagemSemRegistros()
{
    return kSemRegistros;
}

// Calls imprime only if there is something to print. The result tells the caller whether it was
// called, and a negative count is treated like 0.
bool TfrmRelatParamVertical::TestaNumRegRelatorio(int registros, const std::function<void()> &imprime)
{
    if (registros <= 0) {
        Mensagens().ShowMessage(kSemRegistros);
        return false;
    }
    imprime();
    return true;
}

// Returns true when the branch should stop: the frame is ticked but nothing was chosen. The user
// is told which filter is meant, and its list opens for the choice.
bool TfrmRelatParamVertical::ParametroAtivoEstaNulo(TfraParametro &f)
{
    if (!f.Filtra() || f.TemChave())
        return false;
    Mensagens().ShowMessage(QStringLiteral("Você escolheu filtrar por \"") + f.Rotulo().trimmed()
                            + QStringLiteral("\", mas esqueceu de escolher o valor!"));
    f.AbreLista();
    return true;
}

bool TfrmRelatParamVertical::FaltaEvento()
{
    // Here the event is required, so a missing tick is no excuse: an unticked frame gets its tick,
    // while a ticked one opens its list.
    TfraParametro *evento = fraParamEvento();
    if (evento->TemChave())
        return false;
    Mensagens().ShowMessage(QStringLiteral("Você precisa escolher um evento!"));
    if (evento->Filtra())
        evento->AbreLista();
    else
        evento->SetFiltra(true);
    return true;
}

void TfrmRelatParamVertical::keyPressEvent(QKeyEvent *event)
{
    // Without a help function F1 goes on to QDialog like other keys, which keeps Esc and Enter
    // working.
    if (event->key() == Qt::Key_F1 && m_ctx.ajuda) {
        const HourglassCursor espera;
        m_ctx.ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------------------ saved filters

namespace {

// Collects the controls whose state is kept between runs. Saving and restoring both use this list,
// so a control added here is covered by both.
FiltrosSalvos::Alvo alvoDe(const TfrmRelatParamVertical &f)
{
    TfraTipoParticipante *painel = f.grpbxTipoParticipante();
    FiltrosSalvos::Alvo a;
    a.opcoesDeEquipe = {f.chkPessoasSemFuncao(), f.chkPessoasComFuncao(), f.chkIncluiEquipesFilhas()};
    a.painel = painel;
    a.folha = f.tsParametros();
    a.congregacao = painel->CaixasDeCongregacao();
    for (QRadioButton *r : painel->RadiosDoNome())
        a.nome << r;
    a.igreja = painel->dblcIgrejaCongrega();
    // Restoring may need the other list of churches before a church can be selected, so the switch
    // is handed over as a function. It holds the panel's address and is valid only while the
    // dialog exists.
    a.listaIgrejas = [painel](bool congregacoes) {
        painel->ListaIgrejas(congregacoes ? TfraTipoParticipante::Igrejas::Congregacoes : TfraTipoParticipante::Igrejas::Igrejas);
    };
    a.periodo = f.chkFiltraPeriodo();
    a.inicio = f.dtpckDataInicial();
    a.fim = f.dtpckDataFinal();
    return a;
}

} // namespace

void TfrmRelatParamVertical::SalvaConfigParticipantes()
{
    // Without a file name the choices are not kept, and restoring below is skipped under the same
    // condition.
    if (m_ctx.arquivoDeFiltros.isEmpty())
        return;
    QString erro;
    // A failed save is reported and nothing more; the report has already run by then.
    if (!FiltrosSalvos(m_ctx.arquivoDeFiltros).Salva(alvoDe(*this), &erro))
        Mensagens().ShowMessage(QStringLiteral("Não foi possível guardar os filtros escolhidos em \"") + m_ctx.arquivoDeFiltros
                                + QStringLiteral("\": ") + erro);
}

void TfrmRelatParamVertical::RecuperaConfigParticipantes()
{
    if (m_ctx.arquivoDeFiltros.isEmpty())
        return;
    // Set around the restoring, so that a saved tick on the person does not bring up the message
    // and clear the filters just restored.
    m_restaurando = true;
    FiltrosSalvos(m_ctx.arquivoDeFiltros).Recupera(alvoDe(*this));
    m_restaurando = false;
}
