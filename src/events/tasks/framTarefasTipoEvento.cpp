#include "events/tasks/framTarefasTipoEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/helpers/HourglassCursor.h"
#include "core/security/TSessao.h"
#include "events/tasks/formEscolheEntidade.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

TfraTarefasTipoEvento::TfraTarefasTipoEvento(TSessao &sessao, Escolhe escolhe, QWidget *parent)
    : QWidget(parent), m_sessao(sessao), m_ligacoes(sessao), m_escolhe(std::move(escolhe)),
      m_lista(new QListWidget(this)), m_tarefa(new QComboBox(this)),
      m_filtra(new QCheckBox(QStringLiteral("Filtra"), this))
{
    setObjectName(QStringLiteral("fraTarefasTipoEvento"));
    auto *barra = new QToolBar(this);
    m_novo = acao(QStringLiteral("tlbtnTarefaTipoEventoNovo"), QStringLiteral("Novo"), &TfraTarefasTipoEvento::novo);
    m_altera = acao(QStringLiteral("tlbtnTarefaTipoEventoAltera"), QStringLiteral("Altera"), &TfraTarefasTipoEvento::altera);
    m_exclui = acao(QStringLiteral("tlbtnTarefaTipoEventoExclui"), QStringLiteral("Exclui"), &TfraTarefasTipoEvento::exclui);
    m_salva = acao(QStringLiteral("tlbtnTarefaTipoEventoSalva"), QStringLiteral("Salva"), &TfraTarefasTipoEvento::salva);
    m_cancela = acao(QStringLiteral("tlbtnTarefaTipoEventoCancela"), QStringLiteral("Cancela"),
                     &TfraTarefasTipoEvento::cancela);
    for (QAction *a : {m_novo, m_altera, m_exclui, m_salva, m_cancela})
        barra->addAction(a);
    m_lista->setObjectName(QStringLiteral("dbgrdTarefasTipoEvento"));
    m_tarefa->setObjectName(QStringLiteral("dblcTarefaTipoEvento"));
    m_filtra->setObjectName(QStringLiteral("chkFiltraGrupoTarefa"));
    m_filtra->setToolTip(QStringLiteral("Quando marcado, permite a filtragem pelo grupo de tarefa selecionado"));
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Tarefa"), this);
    rotulo->setBuddy(m_tarefa);
    linha->addWidget(rotulo);
    linha->addWidget(m_tarefa, 1);
    linha->addWidget(m_filtra);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barra);
    layout->addLayout(linha);
    layout->addWidget(m_lista, 1);
    connect(m_filtra, &QCheckBox::clicked, this, &TfraTarefasTipoEvento::filtra);
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (m_estado == Estado::Navegando && linha >= 0 && linha < m_itens.size())
            m_tarefa->setCurrentIndex(qMax(0, m_tarefa->findData(m_itens.at(linha).codTipoTarefa)));
        setEstado(m_estado);
    });
    carregaTipos(0);
    setEstado(Estado::Navegando);
}

QAction *TfraTarefasTipoEvento::acao(const QString &nome, const QString &texto, void (TfraTarefasTipoEvento::*slot)())
{
    auto *a = new QAction(texto, this);
    a->setObjectName(nome);
    connect(a, &QAction::triggered, this, slot);
    return a;
}

void TfraTarefasTipoEvento::carregaTipos(int codGrupo)
{
    const QVariant atual = m_tarefa->currentData();
    m_tarefa->clear();
    m_tarefa->addItem(QString(), 0);
    const JetRecordset rs = codGrupo > 0
        ? m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM TiposTarefa WHERE CodGrupo = :g ORDER BY Nome"),
                                   {{QStringLiteral("g"), codGrupo}})
        : m_sessao.Conexao().Query(QStringLiteral("SELECT Codigo, Nome FROM TiposTarefa ORDER BY Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_tarefa->addItem(rs.text(i, 1), rs.value(i, 0).toInt());
    m_tarefa->setCurrentIndex(qMax(0, m_tarefa->findData(atual)));
}

void TfraTarefasTipoEvento::filtra(bool marcado)
{
    int grupo = 0;
    if (marcado) {
        grupo = m_escolhe ? m_escolhe(QStringLiteral("Grupos de tarefa"),
                                      QStringLiteral("Select Codigo, Nome from GruposTarefa"))
                          : TfrmEscolheEntidade::kNenhum;
        if (grupo == TfrmEscolheEntidade::kNenhum) {
            m_filtra->setChecked(false);
            return;
        }
    }
    carregaTipos(grupo);
}

void TfraTarefasTipoEvento::Mostra(int codTipoEvento)
{
    m_codTipoEvento = codTipoEvento;
    m_filtra->setChecked(false);
    carregaTipos(0);
    recarrega(-1);
}

void TfraTarefasTipoEvento::recarrega(int codTipoTarefa)
{
    m_itens = m_codTipoEvento > 0 ? m_ligacoes.Lista(m_codTipoEvento) : QVector<TarefasDoTipoEvento::Ligacao>();
    m_estado = Estado::Navegando;
    const QSignalBlocker bloqueio(m_lista);
    m_lista->clear();
    int atual = m_itens.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_itens.size(); ++i) {
        m_lista->addItem(m_itens.at(i).nome);
        if (m_itens.at(i).codTipoTarefa == codTipoTarefa)
            atual = i;
    }
    m_lista->setCurrentRow(atual);
    m_tarefa->setCurrentIndex(atual >= 0 ? qMax(0, m_tarefa->findData(m_itens.at(atual).codTipoTarefa)) : 0);
    setEstado(Estado::Navegando);
}

int TfraTarefasTipoEvento::atual() const
{
    const int linha = m_lista->currentRow();
    return linha >= 0 && linha < m_itens.size() ? m_itens.at(linha).codTipoTarefa : 0;
}

void TfraTarefasTipoEvento::setEstado(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Estado::Navegando;
    const bool temTipo = m_codTipoEvento > 0;
    m_novo->setEnabled(navegando && temTipo);
    m_altera->setEnabled(navegando && temTipo && atual() > 0);
    m_exclui->setEnabled(navegando && temTipo && atual() > 0);
    m_salva->setEnabled(!navegando);
    m_cancela->setEnabled(!navegando);
    m_tarefa->setEnabled(!navegando);
    m_lista->setEnabled(navegando);
}

void TfraTarefasTipoEvento::novo()
{
    if (!m_novo->isEnabled())
        return;
    m_tarefa->setCurrentIndex(0);
    setEstado(Estado::Incluindo);
    m_tarefa->setFocus();
}

void TfraTarefasTipoEvento::altera()
{
    if (m_altera->isEnabled())
        setEstado(Estado::Alterando);
}

void TfraTarefasTipoEvento::exclui()
{
    if (m_exclui->isEnabled() && m_ligacoes.Exclui(m_codTipoEvento, atual()))
        recarrega(-1);
}

void TfraTarefasTipoEvento::salva()
{
    if (m_estado == Estado::Navegando)
        return;
    HourglassCursor espera;
    const int escolhido = m_tarefa->currentData().toInt();
    const std::optional<int> anterior = m_estado == Estado::Alterando ? std::optional<int>(atual()) : std::nullopt;
    if (m_ligacoes.Grava(m_codTipoEvento, escolhido, anterior))
        recarrega(escolhido);
}

void TfraTarefasTipoEvento::cancela()
{
    recarrega(atual());
}
