/*
 * Lists the addresses found for a postal code in a grid and copies the chosen one into m_dm. The
 * caller sets the mode, the person's code and the postal code, then calls Atualiza, as none of
 * those setters reads the list again. Atualiza turns the check boxes into options, keeps the
 * result in m_lista and mirrors it row by row in the grid. Importa uses the grid's current row as
 * an index into that same m_lista, so the two must stay in the same order.
 */
#include "people/formEscolheLogradouro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's columns: caption and the list's column.
const std::pair<const char *, const char *> kColunas[] = {
    {"Nome", "Nome"},     {"Logradouro", "Logradouro"}, {"Número", "Numero"}, {"Complemento", "Complemento"},
    {"Bairro", "Bairro"}, {"Cidade", "Cidade"},         {"UF", "UF"},         {"Pais", "Pais"},
    {"Nº identificador", "NumID"}};

} // namespace

TfrmEscolheLogradouro::TfrmEscolheLogradouro(JetConnection &db, TdmParticipantes &dm, QWidget *parent)
    : QDialog(parent), m_db(db), m_dm(dm)
{
    SetTituloAplicacao(QStringLiteral("QUORVELLE"));
    auto *layout = new QVBoxLayout(this);
    m_grade = new QTableWidget(this);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_grade, 1);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { Importa(); });

    auto *visualizar = new QGroupBox(QStringLiteral(" Visualizar "), this);
    auto *grupo = new QVBoxLayout(visualizar);
    m_visualiza = new QCheckBox(QStringLiteral("Visualiza pessoas"), visualizar);
    m_visualiza->setChecked(true);
    m_distintos = new QCheckBox(QStringLiteral("Endereços distintos"), visualizar);
    m_familiares = new QCheckBox(QStringLiteral("Somente familiares"), visualizar);
    for (QCheckBox *c : {m_visualiza, m_distintos, m_familiares})
        grupo->addWidget(c);
    layout->addWidget(visualizar);
    m_numero = new QCheckBox(QStringLiteral("Importar nº e complemento"), this);
    m_numero->setChecked(true);
    m_nomeEmpresa = new QCheckBox(QStringLiteral("Importar nome da empresa"), this);
    m_nomeEmpresa->setChecked(true);
    layout->addWidget(m_numero);
    layout->addWidget(m_nomeEmpresa);
    // The clicked signal comes from the user and not from setChecked, so presetting a box in code
    // leaves the list as it is. m_nomeEmpresa is not in this loop: its state counts when opcoes()
    // next runs, at the latest in Importa.
    for (QCheckBox *c : {m_visualiza, m_distintos, m_familiares, m_numero})
        connect(c, &QCheckBox::clicked, this, [this] { Atualiza(); });

    auto *botoes = new QHBoxLayout;
    auto *importa = new QPushButton(QStringLiteral("Importa"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    connect(importa, &QPushButton::clicked, this, [this] { Importa(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addStretch(1);
    botoes->addWidget(importa);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    // Must come after the check boxes are created, since it changes their text and visibility.
    SetEhEmpresa(false);
}

void TfrmEscolheLogradouro::SetTituloAplicacao(const QString &titulo)
{
    setWindowTitle(titulo + QStringLiteral(" - Escolha de Logradouro"));
}

// Changes the labels and the visible boxes but not the rows: Atualiza must follow for the list to
// match the new mode.
void TfrmEscolheLogradouro::SetEhEmpresa(bool empresa)
{
    m_empresa = empresa;
    m_visualiza->setText(empresa ? QStringLiteral("Visualiza empresas") : QStringLiteral("Visualiza pessoas"));
    m_familiares->setVisible(!empresa);
    m_nomeEmpresa->setVisible(empresa);
}

EscolheLogradouro::Opcoes TfrmEscolheLogradouro::opcoes() const
{
    EscolheLogradouro::Opcoes o;
    o.empresa = m_empresa;
    o.visualizaPessoas = m_visualiza->isChecked();
    o.distintos = m_distintos->isChecked();
    // A box hidden by SetEhEmpresa keeps its tick, so the mode is tested as well. m_nomeEmpresa
    // starts ticked, for instance, yet importaNomeEmpresa stays false for a person.
    o.somenteFamiliares = !m_empresa && m_familiares->isChecked();
    o.importaNumero = m_numero->isChecked();
    o.importaNomeEmpresa = m_empresa && m_nomeEmpresa->isChecked() && m_visualiza->isChecked();
    return o;
}

void TfrmEscolheLogradouro::Atualiza()
{
    m_lista = EscolheLogradouro::Lista(m_db, opcoes(), m_codigo, m_cep);
    QStringList titulos;
    QList<int> colunas;
    for (const auto &[titulo, coluna] : kColunas) {
        // A column absent from the result is left out of both lists, which keeps them parallel:
        // without "Nome", grid column 0 shows "Logradouro".
        const int at = m_lista.columnIndex(QString::fromLatin1(coluna));
        if (at < 0)
            continue;
        titulos << QString::fromUtf8(titulo);
        colunas << at;
    }
    m_grade->clear();
    // The column count goes before the labels, because labels are applied only to columns that
    // exist.
    m_grade->setColumnCount(int(colunas.size()));
    m_grade->setHorizontalHeaderLabels(titulos);
    m_grade->setRowCount(m_lista.RecordCount());
    for (int r = 0; r < m_lista.RecordCount(); ++r)
        for (int c = 0; c < colunas.size(); ++c)
            m_grade->setItem(r, c, new QTableWidgetItem(m_lista.value(r, colunas.at(c)).toString()));
    // Gives Importa a current row at once; with an empty list there is none and Importa returns
    // without closing.
    if (m_lista.RecordCount() > 0)
        m_grade->selectRow(0);
}

void TfrmEscolheLogradouro::Importa()
{
    const int linha = m_grade->currentRow();
    if (linha < 0 || linha >= m_lista.RecordCount())
        return;
    EscolheLogradouro::Importa(m_dm, m_lista, linha, opcoes());
    accept();
}
