/*
 * Shows a person's numeric values in a grid and lets one row be inserted, changed or deleted
 * through m_numeros. recarrega reads the rows into m_lista and the grid in the same order, so a
 * grid row number is also an index into m_lista. carrega copies one row to the boxes and keeps its
 * code in m_codigoAtual, which the change, delete and cancel steps rely on. mudaEstado turns the
 * state into what is enabled and reports real changes of state to the listener.
 */
#include "people/framNumerosParticipante.h"

#include "core/security/TSessao.h"
#include "people/ControlesDoCadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfraNumerosParticipante::TfraNumerosParticipante(NumerosPorPeriodo &numeros, TSessao &sessao, QWidget *parent)
    : TfraAbaDaPessoa(parent), m_numeros(numeros), m_sessao(sessao)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_filtro = new QComboBox(this);
    m_filtro->setObjectName(QStringLiteral("dblcEscolheTipoNumerico"));
    form->addRow(QStringLiteral("Visualizar apenas"), m_filtro);
    layout->addLayout(form);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("DBGrid2"),
                                         {QStringLiteral("Informação"), QStringLiteral("Período"), QStringLiteral("Valor")});
    layout->addWidget(m_grade, 1);
    auto *linha = new QFormLayout;
    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("dblcNumerosTipo"));
    m_periodo = new QComboBox(this);
    m_periodo->setObjectName(QStringLiteral("dbcbNumerosPeriodo"));
    m_periodo->setEditable(true);
    m_valor = new QLineEdit(this);
    m_valor->setObjectName(QStringLiteral("dbedtNumerosValor"));
    auto *linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(m_tipo, 1);
    m_editaTipos = criaEditaTipos(QStringLiteral("btnTiposNumericos"),
                                  QStringLiteral("Chama a tela de cadastro de tipos de informação numéricos"));
    linhaTipo->addWidget(m_editaTipos);
    linha->addRow(QStringLiteral("Tipo de informação"), linhaTipo);
    linha->addRow(QStringLiteral("Período"), m_periodo);
    linha->addRow(QStringLiteral("Valor"), m_valor);
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "Novo"}, {&m_altera, "Altera"}, {&m_exclui, "Exclui"},
                                               {&m_salva, "Salva"}, {&m_cancela, " Cancela "}});
    layout->addLayout(botoes);
    connect(m_novo, &QPushButton::clicked, this, &TfraNumerosParticipante::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfraNumerosParticipante::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfraNumerosParticipante::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfraNumerosParticipante::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfraNumerosParticipante::Cancela);
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int l) {
        // Outside browsing a change of cell is ignored, since loading a row would overwrite what
        // is being typed.
        if (m_estado == Navegando)
            carrega(l);
    });
    // Choosing a kind lists only its rows; the row being edited stays.
    connect(m_filtro, &QComboBox::activated, this, [this] {
        if (m_estado == Navegando)
            recarrega(m_codigoAtual);
    });
    // Runs last because it touches the buttons and boxes made above. No listener is set yet, so
    // nothing is reported.
    mudaEstado(Navegando);
}

int TfraNumerosParticipante::filtro() const
{
    // Index 0 is the blank item and -1 an empty box before the first load; both mean no filter.
    return m_filtro->currentIndex() <= 0 ? 0 : m_filtro->currentData().toInt();
}

void TfraNumerosParticipante::recarrega(int codigoSelecionado)
{
    m_desatualizada = false;
    if (m_periodo->count() == 0)
        m_periodo->addItems(NumerosPorPeriodo::Periodos(m_sessao.DataHoraSistema().date().year()));
    // Kept as a code because clear() loses the choice and positions may shift. A kind that has
    // gone gives -1 from findData, raised to 0, so the blank item is chosen.
    const int escolhido = filtro();
    m_filtro->clear();
    m_tipo->clear();
    m_filtro->addItem(QString(), 0);
    for (const auto &t : m_numeros.Tipos()) {
        m_filtro->addItem(t.nome, t.codigo);
        m_tipo->addItem(t.nome, t.codigo);
    }
    m_filtro->setCurrentIndex(std::max(0, m_filtro->findData(escolhido)));
    m_lista = m_numeros.Valores(m_pessoa, filtro());
    QVector<QStringList> linhas;
    // The first row is the fallback when the wanted code is not listed. With codes 7, 9 and 12,
    // asking for 9 selects row 1 and asking for 0 selects row 0.
    int selecionada = m_lista.isEmpty() ? -1 : 0;
    for (const auto &v : m_lista) {
        if (v.codigo == codigoSelecionado)
            selecionada = int(linhas.size());
        linhas.append({v.nomeTipo, v.periodo, v.valor});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    // Called directly because the grid reports no change of cell when the same row stays current.
    carrega(selecionada);
}

void TfraNumerosParticipante::carrega(int linha)
{
    // A row outside the list, such as -1, loads an empty value and so clears the boxes.
    const NumerosPorPeriodo::Valor v = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : NumerosPorPeriodo::Valor{};
    m_codigoAtual = v.codigo;
    m_tipo->setCurrentIndex(m_tipo->findData(v.tipo));
    m_periodo->setEditText(v.periodo);
    m_valor->setText(v.valor);
    // The state stays the same, but the buttons also depend on m_lista and m_pessoa, which may
    // have changed.
    mudaEstado(m_estado);
}

void TfraNumerosParticipante::mudaEstado(Estado estado)
{
    // Compared before m_estado is overwritten, so that a mere refresh does not reach the listener.
    const bool mudou = estado != m_estado;
    m_estado = estado;
    const bool editando = estado != Navegando;
    m_novo->setEnabled(!editando && m_pessoa > 0);
    m_altera->setEnabled(!editando && !m_lista.isEmpty());
    m_exclui->setEnabled(!editando && !m_lista.isEmpty());
    m_editaTipos->setEnabled(!editando);
    m_salva->setEnabled(editando);
    m_cancela->setEnabled(editando);
    m_grade->setEnabled(!editando);
    m_tipo->setEnabled(editando);
    m_periodo->setEnabled(editando);
    m_valor->setReadOnly(!editando);
    if (mudou && m_aoMudarEstado)
        m_aoMudarEstado(int(estado));
}

void TfraNumerosParticipante::Novo()
{
    if (m_estado != Navegando || m_pessoa <= 0)
        return;
    carrega(-1);
    m_codigoAtual = 0;
    // "Visualizar apenas" presets the new row's kind.
    m_tipo->setCurrentIndex(filtro() ? m_tipo->findData(filtro()) : -1);
    mudaEstado(Incluindo);
}

void TfraNumerosParticipante::Altera()
{
    if (m_estado == Navegando && m_codigoAtual != 0)
        mudaEstado(Alterando);
}

bool TfraNumerosParticipante::Salva()
{
    if (m_estado == Navegando)
        return false;
    NumerosPorPeriodo::Valor v;
    // Code 0 marks a new row; a change carries the code of the loaded one.
    v.codigo = m_estado == Alterando ? m_codigoAtual : 0;
    v.tipo = m_tipo->currentIndex() < 0 ? 0 : m_tipo->currentData().toInt();
    v.periodo = m_periodo->currentText();
    v.valor = m_valor->text();
    NumerosPorPeriodo::Foco foco = NumerosPorPeriodo::Foco::Nenhum;
    const int codigo = m_numeros.Salva(m_pessoa, v, m_legenda ? m_legenda() : QString(), &foco);
    if (codigo == 0) {
        // Indexed by the value of Foco, so the order must follow that enum. Entry 0 is null and
        // moves no focus.
        QWidget *caixas[] = {nullptr, m_tipo, m_valor, m_periodo};
        if (QWidget *c = caixas[int(foco)])
            c->setFocus();
        // The state is still editing, so the typed values stay for another try.
        return false;
    }
    // Browsing comes first: recarrega ends by applying the current state to the boxes.
    mudaEstado(Navegando);
    recarrega(codigo);
    return true;
}

void TfraNumerosParticipante::Cancela()
{
    if (m_estado == Navegando)
        return;
    mudaEstado(Navegando);
    // After an insert the code is 0 and the first row is shown; after a change the same row
    // returns with its stored values.
    recarrega(m_codigoAtual);
}

void TfraNumerosParticipante::Exclui()
{
    // The code is tested before the deletion is asked for, and a refused deletion leaves the list
    // as it was.
    if (m_estado == Navegando && m_codigoAtual != 0 && m_numeros.Exclui(m_codigoAtual))
        recarrega(0);
}
