#include "reports/formRelatParamVertical.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "mainwindow/QuorvelleApplication.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/PrologoDoDespacho.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/TiposDeRelatorio.h"
#include "reports/framParametro.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString kSemRegistros = QStringLiteral(
    "O relatório selecionado não encontrou nenhum registro com os parâmetros escolhidos! Altere os parâmetros ou "
    "retire algum filtro e tente novamente.");

QString nomeComPatrimonio(const QVariantMap &l)
{
    const QString pat = l.value(QStringLiteral("NumPat")).toString().trimmed();
    const QString nome = l.value(QStringLiteral("Nome")).toString();
    return pat.isEmpty() ? nome : nome + QStringLiteral(" (Nº Pat.: ") + pat + QLatin1Char(')');
}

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
    connect(sql, &QPushButton::clicked, this, &TfrmRelatParamVertical::btnOKClick);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    criaTarefas();
    criaEventos();
    criaPeriodo();
    criaRecursos();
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
    QWidget *&f = m_folhas[nome];
    if (!f) {
        f = new QWidget(this);
        f->setObjectName(nome);
        f->hide();
    }
    return f;
}

TfraParametro *TfrmRelatParamVertical::frame(const QString &nome, const QString &rotulo, const QString &folhaDe,
                                             const QString &sql, std::function<QString(const QVariantMap &)> texto)
{
    auto *f = new TfraParametro(nome, rotulo, folha(folhaDe));
    JetConnection &db = m_ctx.sessao.Conexao();
    f->SetLeitura(
        [&db, sql] {
            const JetRecordset rs = db.Query(sql);
            QVector<QVariantMap> linhas;
            linhas.reserve(rs.RecordCount());
            for (int r = 0; r < rs.RecordCount(); ++r) {
                QVariantMap l;
                for (int c = 0; c < rs.columns().size(); ++c)
                    l.insert(rs.columns().at(c), rs.value(r, c));
                linhas.append(l);
            }
            return linhas;
        },
        QStringLiteral("Codigo"), texto ? std::move(texto) : [](const QVariantMap &l) {
            return l.value(QStringLiteral("Nome")).toString();
        });
    m_controles.insert(nome, f);
    m_folhaDe.insert(nome, folhaDe);
    return f;
}

QGroupBox *TfrmRelatParamVertical::grupo(const QString &nome, const QString &titulo, const QString &folhaDe)
{
    auto *g = new QGroupBox(titulo, folha(folhaDe));
    g->setObjectName(nome);
    new QHBoxLayout(g);
    m_controles.insert(nome, g);
    m_folhaDe.insert(nome, folhaDe);
    return g;
}

QCheckBox *TfrmRelatParamVertical::caixa(QGroupBox *g, const QString &nome, const QString &texto, bool marcada)
{
    auto *c = new QCheckBox(texto, g);
    c->setObjectName(nome);
    c->setChecked(marcada);
    g->layout()->addWidget(c);
    return c;
}

// Two boxes of which one stays ticked: unticking one ticks the other.
void TfrmRelatParamVertical::par(QCheckBox *a, QCheckBox *b, const std::function<void()> &depois)
{
    for (auto [esta, outra] : {std::pair{a, b}, std::pair{b, a}}) {
        connect(esta, &QCheckBox::toggled, this, [esta, outra, depois] {
            if (!esta->isChecked() && !outra->isChecked())
                outra->setChecked(true);
            else
                depois();
        });
    }
}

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
        return !NaFolha(grupoTarefa->objectName())
               || (grupoTarefa->TemChave() && l.value(QStringLiteral("CodGrupo")) == grupoTarefa->Chave());
    });
    const auto refazTipos = [tipo] {
        tipo->LimpaChave();
        tipo->Reaplica();
    };
    connect(grupoTarefa, &TfraParametro::fechouLista, this, refazTipos);
    connect(grupoTarefa, &TfraParametro::clicouFiltro, this, refazTipos);

    QGroupBox *ordem = grupo(QStringLiteral("grpbxOrdenaTarefa"), QStringLiteral(" Ordenar por "), ts);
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
    par(m_lidas, m_naoLidas, [] {});

    QGroupBox *status = grupo(QStringLiteral("grpbxStatusTarefa"), QStringLiteral(" Status "), ts);
    m_status = {{caixa(status, QStringLiteral("chkTarefaNaoIniciada"), QStringLiteral("Não iniciada"), true), 'N'},
                {caixa(status, QStringLiteral("chkTarefaEmAndamento"), QStringLiteral("Em andamento"), true), 'A'},
                {caixa(status, QStringLiteral("chkTarefaConcluida"), QStringLiteral("Concluída"), true), 'C'},
                {caixa(status, QStringLiteral("chkTarefaAdiada"), QStringLiteral("Adiada"), true), 'D'},
                {caixa(status, QStringLiteral("chkTarefaRejeitada"), QStringLiteral("Rejeitada"), true), 'R'}};
    QGroupBox *prioridade = grupo(QStringLiteral("grpbxPrioridade"), QStringLiteral(" Prioridade "), ts);
    m_prioridades = {{caixa(prioridade, QStringLiteral("chkPrioridadeBaixa"), QStringLiteral("Baixa"), true), '1'},
                     {caixa(prioridade, QStringLiteral("chkPrioridadeMedia"), QStringLiteral("Média"), true), '5'},
                     {caixa(prioridade, QStringLiteral("chkPrioridadeAlta"), QStringLiteral("Alta"), true), '9'}};

    TfraParametro *pessoa =
        frame(QStringLiteral("fraParamParticipante"), QStringLiteral(" Pessoas "), QStringLiteral("tsParticipantes"),
              QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Nome"));
    ParametrosDosRelatorios &p = m_ctx.parametros;
    m_entregas.insert(pessoa, {&p.FiltraPorParticipante, &p.ParamCodParticipante});
    const auto regraPessoa = [this, pessoa] { entrega(pessoa); };
    connect(pessoa, &TfraParametro::clicouFiltro, this, regraPessoa);
    connect(pessoa, &TfraParametro::fechouLista, this, regraPessoa);
}

void TfrmRelatParamVertical::criaEventos()
{
    const QString ts = QStringLiteral("tsEventos");
    frame(QStringLiteral("fraParamTipoEvento"), QStringLiteral(" Tipos de evento "), ts,
          QStringLiteral("SELECT Codigo, Nome FROM TiposEvento ORDER BY Nome"));
    TfraParametro *evento =
        frame(QStringLiteral("fraParamEvento"), QStringLiteral(" Eventos "), ts,
              QStringLiteral("SELECT Eventos.Codigo, Eventos.Nome, TiposEvento.Nome AS NomeTipoEvento, "
                             "Eventos.DataInicial, Eventos.DataFinal FROM Eventos LEFT JOIN TiposEvento ON "
                             "TiposEvento.Codigo = Eventos.CodTipoEvento ORDER BY TiposEvento.Nome, Eventos.DataInicial"),
              nomeDoEvento);
    evento->SetRestricao([this](const QVariantMap &l) { return restricaoDoEvento(l); });
    m_entregas.insert(evento, {nullptr, &m_ctx.parametros.ParamCodEvento});
    const auto regraEvento = [this, evento] { entrega(evento); };
    connect(evento, &TfraParametro::clicouFiltro, this, regraEvento);
    connect(evento, &TfraParametro::fechouLista, this, regraEvento);
    ligaTiposDeEvento();
}

void TfrmRelatParamVertical::ligaTiposDeEvento()
{
    TfraParametro *tipo = fraParamTipoEvento();
    TfraParametro *evento = fraParamEvento();
    ParametrosDosRelatorios &p = m_ctx.parametros;
    m_entregas.insert(tipo, {&p.FiltraPorTipoEvento, &p.ParamCodTipoEvento});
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
    if (NaFolha(tipo->objectName()) && tipo->Filtra() && tipo->TemChave()
        && l.value(QStringLiteral("NomeTipoEvento")).toString() != tipo->TextoMostrado())
        return false;
    if (NaFolha(QStringLiteral("grpbxPeriodo")) && m_chkFiltraPeriodo->isChecked()) {
        const QDateTime inicio = StoredDate::wallClock(m_ctx.parametros.ParamDataInic.date());
        const QDateTime fim = PrologoDoDespacho::FimDoDia(m_ctx.parametros.ParamDataFim.date());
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
    const QDate hoje = m_ctx.sessao.DataHoraSistema().date();
    const auto data = [this, g](const QString &nome, const QString &rotulo, const QDate &d) {
        g->layout()->addWidget(new QLabel(rotulo, g));
        auto *e = new QDateEdit(d, g);
        e->setObjectName(nome);
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setEnabled(false);
        g->layout()->addWidget(e);
        connect(e, &QDateEdit::dateChanged, this, &TfrmRelatParamVertical::periodoMudou);
        return e;
    };
    m_inicio = data(QStringLiteral("dtpckDataInicial"), QStringLiteral("Início:"), hoje.addMonths(-6));
    m_fim = data(QStringLiteral("dtpckDataFinal"), QStringLiteral("Fim:"), hoje.addMonths(6));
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
    ligaRecursos();
}

void TfrmRelatParamVertical::ligaRecursos()
{
    TfraParametro *grupoRec = fraParamGrupoRecurso();
    TfraParametro *tipo = fraParamTipoRecurso();
    TfraParametro *recurso = fraParamRecTec();
    ParametrosDosRelatorios &p = m_ctx.parametros;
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
        if (!filtra) {
            tipo->SetFiltra(false);
            recurso->SetFiltra(false);
        }
        regraGrupo();
        regraTipo();
        refazListas();
    });
    connect(tipo, &TfraParametro::clicouFiltro, this, [=] {
        recurso->SetFiltra(false);
        regraTipo();
        if (tipo->TemChave())
            recurso->LimpaChave();
        recurso->Reaplica();
    });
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
    const auto estados = [this, recurso, regraRecurso] {
        m_estadosDoRecurso = letras({{m_foraDeUso, 'S'}, {m_emUso, 'N'}});
        m_manutencao = letras({{m_manutencaoCx, 'S'}, {m_perfeito, 'N'}});
        recurso->LimpaChave();
        recurso->Reaplica();
        regraRecurso();
    };
    par(m_foraDeUso, m_emUso, estados);
    par(m_perfeito, m_manutencaoCx, estados);
}

bool TfrmRelatParamVertical::restricaoDoRecurso(const QVariantMap &l) const
{
    const ParametrosDosRelatorios &p = m_ctx.parametros;
    TfraParametro *tipo = fraParamTipoRecurso();
    TfraParametro *grupoRec = fraParamGrupoRecurso();
    if (NaFolha(tipo->objectName()) && tipo->Filtra() && l.value(QStringLiteral("CodTipo")).toInt() != p.ParamCodTipoRecTec)
        return false;
    if (NaFolha(grupoRec->objectName()) && grupoRec->Filtra()
        && l.value(QStringLiteral("CodGrupoRecurso")).toInt() != p.ParamCodGrupoRecTec)
        return false;
    return m_estadosDoRecurso.contains(l.value(QStringLiteral("ForaDeUso")).toString().left(1))
           && m_manutencao.contains(l.value(QStringLiteral("NecessitaManutencao")).toString().left(1));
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
    for (auto it = m_folhaDe.cbegin(); it != m_folhaDe.cend(); ++it) {
        QWidget *c = m_controles.value(it.key());
        m_pilha->removeWidget(c);
        c->setParent(folha(it.value()));
    }
}

void TfrmRelatParamVertical::FormShow()
{
    const quint8 tipo = m_ctx.parametros.TipoRelatChamado;
    setWindowTitle(tipo == TiposDeRelatorio::kFiltragemDeTarefas
                       ? m_ctx.tituloDoPrograma + QStringLiteral(" - Escolha de Parâmetros ")
                       : m_ctx.tituloDoPrograma);
    const HourglassCursor espera;
    m_ctx.parametros.ResetaParamsRelat(m_ctx.sessao.DataHoraSistema());
    for (auto it = m_controles.cbegin(); it != m_controles.cend(); ++it)
        if (auto *f = qobject_cast<TfraParametro *>(it.value()))
            f->SetFiltra(false);
    m_chkFiltraPeriodo->setChecked(false);
    InicializaPageControl();
    colocaControlesDoTipo();
    ajustaAltura();
}

// The window takes the height of the kind's controls, also when it
// shrinks; a hidden window's layout settles only as it is shown again.
void TfrmRelatParamVertical::ajustaAltura()
{
    layout()->activate();
    resize(width(), sizeHint().height());
}

void TfrmRelatParamVertical::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ajustaAltura();
}

void TfrmRelatParamVertical::colocaControlesDoTipo()
{
    const TipoDeRelatorio *tipo = TiposDeRelatorio::DoTipo(m_ctx.parametros.TipoRelatChamado);
    if (!tipo)
        return;
    QStringList controles = tipo->controles;
    if (tipo->tipo == TiposDeRelatorio::kFiltragemDeTarefas && m_naPaginaDoEvento)
        controles.removeAll(QStringLiteral("fraParamEvento"));
    int posicao = 0;
    for (const QString &nome : TiposDeRelatorio::OrdemDosControles()) {
        QWidget *c = m_controles.value(nome);
        if (!c || !controles.contains(nome))
            continue;
        c->setParent(m_tsParametros);
        m_pilha->insertWidget(posicao++, c);
        c->show();
    }
    qobject_cast<QGroupBox *>(m_controles.value(QStringLiteral("grpbxPeriodo")))->setTitle(tipo->legendaPeriodo);
    fraParamParticipante()->SetRotulo(tipo->rotuloParticipante);
    fraParamTipoTarefa()->Reaplica();
}

int TfrmRelatParamVertical::Mostra()
{
    FormShow();
    return exec();
}

bool TfrmRelatParamVertical::NaFolha(const QString &controle) const
{
    const QWidget *c = m_controles.value(controle);
    return c && c->parentWidget() == m_tsParametros;
}

QStringList TfrmRelatParamVertical::ControlesNaFolha() const
{
    QStringList nomes;
    for (int i = 0; i < m_pilha->count(); ++i)
        if (QWidget *w = m_pilha->itemAt(i)->widget())
            nomes << w->objectName();
    return nomes;
}

TfraParametro *TfrmRelatParamVertical::Frame(const QString &nome) const
{
    return qobject_cast<TfraParametro *>(m_controles.value(nome));
}

int TfrmRelatParamVertical::OrdemTarefa() const
{
    return m_ordemPrioridade->isChecked() ? 2 : m_ordemInicio->isChecked() ? 1 : 0;
}

CriteriosDeTarefa TfrmRelatParamVertical::CriteriosEscolhidos() const
{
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
    PrologoDoDespacho::Escolhas e;
    e.periodoMarcado = m_chkFiltraPeriodo->isChecked();
    e.periodoNaFolha = NaFolha(QStringLiteral("grpbxPeriodo"));
    e.inicio = m_inicio->date();
    e.fim = m_fim->date();
    PrologoDoDespacho::Executa(m_ctx.parametros, e, m_ctx.sessao.DataHoraSistema());
    const RamosDeRelatorio::Ramo *ramo = m_ctx.ramos.DoTipo(m_ctx.parametros.TipoRelatChamado);
    if (!ramo)
        return;
    const HourglassCursor espera;
    try {
        (*ramo)(*this);
    } catch (const std::exception &erro) {
        Mensagens().MessageDlg(QuorvelleApplication::MensagemDe(erro), MessageService::DlgType::Error,
                               MessageService::mbOK);
    }
}

// A frame's rule: its flag follows its box; ticked, its code is the chosen
// key (-9999 without one); unticked, the code keeps the last run's value.
void TfrmRelatParamVertical::entrega(TfraParametro *f)
{
    const auto it = m_entregas.constFind(f);
    if (it == m_entregas.cend())
        return;
    if (it->flag)
        *it->flag = f->Filtra();
    if (f->Filtra())
        *it->codigo = f->CodigoEscolhido();
}

void TfrmRelatParamVertical::EntregaFiltros()
{
    for (const QString &nome : ControlesNaFolha()) {
        if (TfraParametro *f = Frame(nome)) {
            if (!f->Filtra())
                f->LimpaChave();
            entrega(f);
        }
    }
}

bool TfrmRelatParamVertical::TestaNumRegRelatorio(int registros, const std::function<void()> &imprime)
{
    if (registros <= 0) {
        Mensagens().ShowMessage(kSemRegistros);
        return false;
    }
    imprime();
    return true;
}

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
    if (event->key() == Qt::Key_F1 && m_ctx.ajuda) {
        const HourglassCursor espera;
        m_ctx.ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
