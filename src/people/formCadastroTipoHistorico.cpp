/*
 * Edits history types through the shared record flow, working from m_lista, a list read again from
 * the store after each save, cancel or deletion. recarrega fills the grid and picks a row, carrega
 * copies that row into the boxes, and atualizaEstados locks or unlocks them according to
 * m_editando. Grid rows and m_lista indexes must stay in the same order, since a row number is
 * used directly to find its record. Closing passes through done, which settles an unfinished edit
 * first.
 */
#include "people/formCadastroTipoHistorico.h"

#include "people/ComplementosHistorico.h"
#include "people/ControlesDoCadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmCadastroTipoHistorico::TfrmCadastroTipoHistorico(TiposHistorico &tipos, MessageService &messages,
                                                     const QString &palavraCelula, const QString &titulo, QWidget *parent)
    : TfrmCadastroSimples(messages, parent), m_tipos(tipos)
{
    setWindowTitle(titulo + QStringLiteral(" - Cadastro de Tipos de Histórico"));
    auto *layout = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "&Novo"}, {&m_altera, "&Altera"}, {&m_exclui, "&Exclui"},
                                               {&m_salva, "&Salva"}, {&m_cancela, " &Cancela "}});
    layout->addLayout(botoes);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdTabela"),
                                         {QStringLiteral("Nome"), QStringLiteral("Nome do complemento 1"),
                                          QStringLiteral("Nome do complemento 2")});
    layout->addWidget(m_grade, 1);
    auto *form = new QFormLayout;
    m_nome = new QLineEdit(this);
    m_nome->setMaxLength(50);
    form->addRow(QStringLiteral("Nome"), m_nome);
    const QVector<ComplementosHistorico::Tipo> tiposComp = ComplementosHistorico::Tipos(palavraCelula);
    for (int i = 0; i < 2; ++i) {
        m_nomesComp[i] = new QLineEdit(this);
        m_nomesComp[i]->setMaxLength(50);
        form->addRow(QStringLiteral("Nome do complemento %1").arg(i + 1), m_nomesComp[i]);
        m_tiposComp[i] = new QComboBox(this);
        m_tiposComp[i]->setObjectName(QStringLiteral("dblcTipoComp%1").arg(i + 1));
        // This entry stays at index 0: carrega falls back to it for an unmatched kind, and
        // tipoEscolhido takes index 0 to mean that nothing was chosen.
        m_tiposComp[i]->addItem(QString(), QString());  // no complement
        for (const ComplementosHistorico::Tipo &t : tiposComp)
            m_tiposComp[i]->addItem(t.nome, t.codigo);
        form->addRow(QStringLiteral("Tipo de Informação"), m_tiposComp[i]);
        // Closing the list and the arrow keys both choose.
        connect(m_tiposComp[i], &QComboBox::activated, this, [this, i] { tipoEscolhido(i); });
    }
    layout->addLayout(form);
    auto *fim = new QHBoxLayout;
    fim->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_fecha = new QPushButton(QStringLiteral("Cancela"), this);
    fim->addWidget(m_ok);
    fim->addWidget(m_fecha);
    layout->addLayout(fim);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Cancela comes first because reject leads to done, which asks for confirmation while
    // m_editando is set. Dropping the edit here closes the dialog without that question.
    connect(m_fecha, &QPushButton::clicked, this, [this] {
        Cancela();
        reject();
    });
    // Both calls need all the controls built: the first connects them, the second fills the grid
    // and the boxes and sets their states.
    ligaControles();
    recarrega(0);
}

void TfrmCadastroTipoHistorico::recarrega(int codigo)
{
    m_lista = m_tipos.Lista();
    QVector<QStringList> linhas;
    // After a deletion (no code) the cursor goes to the last row.
    int selecionada = int(m_lista.size()) - 1;
    for (const auto &t : m_lista) {
        // The size before the append is the row this record will get. With codes 4, 7 and 9 and
        // codigo 7, one row is already in linhas when 7 is met, so row 1 is selected.
        if (t.codigo == codigo)
            selecionada = int(linhas.size());
        linhas.append({t.nome, t.nomeComp1, t.nomeComp2});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    // Called directly so that the boxes follow the new list whether or not the grid reports a
    // change of cell. An empty list gives -1 here, which clears the boxes.
    carrega(selecionada);
}

void TfrmCadastroTipoHistorico::carrega(int linha)
{
    // A row outside the list, such as the -1 passed by Novo, yields a blank record instead of an
    // invalid access.
    const TiposHistorico::Tipo t = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : TiposHistorico::Tipo{};
    m_codigoAtual = t.codigo;
    m_nome->setText(t.nome);
    m_nomesComp[0]->setText(t.nomeComp1);
    m_nomesComp[1]->setText(t.nomeComp2);
    const QString tiposComp[] = {t.tipoComp1, t.tipoComp2};
    // findData gives -1 for a kind that is not offered, and qMax turns that into 0, the empty
    // entry.
    for (int i = 0; i < 2; ++i)
        m_tiposComp[i]->setCurrentIndex(qMax(0, m_tiposComp[i]->findData(tiposComp[i])));
    atualizaEstados();
}

void TfrmCadastroTipoHistorico::atualizaEstados()
{
    m_nome->setReadOnly(!m_editando);
    for (int i = 0; i < 2; ++i) {
        m_nomesComp[i]->setReadOnly(!m_editando);
        m_tiposComp[i]->setEnabled(m_editando);
    }
    // The dialog can't be accepted with "OK" during an edit; the record has to be saved or
    // cancelled first.
    m_ok->setEnabled(!m_editando);
    atualizaBotoes(!m_lista.isEmpty());
}

void TfrmCadastroTipoHistorico::tipoEscolhido(int i)
{
    // The kind's name serves as a default label only, so a label already typed is kept. Nothing is
    // filled in outside an edit.
    if (m_editando && m_nomesComp[i]->text().isEmpty() && m_tiposComp[i]->currentIndex() > 0)
        m_nomesComp[i]->setText(m_tiposComp[i]->currentText());
}

int TfrmCadastroTipoHistorico::grava()
{
    const int codigo = m_tipos.Salva({m_codigoAtual, m_nome->text(), m_nomesComp[0]->text(), m_nomesComp[1]->text(),
                                      m_tiposComp[0]->currentData().toString(), m_tiposComp[1]->currentData().toString()});
    if (codigo == 0)
        m_nome->setFocus();
    return codigo;
}

bool TfrmCadastroTipoHistorico::apaga()
{
    return m_tipos.Exclui(m_codigoAtual);
}

void TfrmCadastroTipoHistorico::done(int resultado)
{
    // accept, reject and Esc all arrive here. Returning early keeps the dialog open with the edit
    // intact; otherwise Cancela ends the edit before the base class closes the window.
    if (m_editando) {
        if (!confirmaFechar())
            return;
        Cancela();
    }
    QDialog::done(resultado);
}
