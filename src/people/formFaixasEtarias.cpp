/*
 * Edits the age bands through a grid and three text boxes, on top of the editing state and buttons
 * inherited from TfrmCadastroSimples. recarrega reads the bands into m_lista and fills the grid in
 * the same order; carrega then uses a grid row as an index into m_lista to fill the boxes. grava
 * and apaga send the current code and texts to m_faixas, which decides whether they are accepted.
 * Closing goes through done, which guards an edit in progress.
 */
#include "people/formFaixasEtarias.h"

#include "people/ControlesDoCadastro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmFaixasEtarias::TfrmFaixasEtarias(FaixasEtarias &faixas, MessageService &messages, const QString &titulo, QWidget *parent)
    : TfrmCadastroSimples(messages, parent), m_faixas(faixas)
{
    setWindowTitle(titulo + QStringLiteral(" - Faixas Etárias"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_nome = new QLineEdit(this);
    m_inicio = new QLineEdit(this);
    m_fim = new QLineEdit(this);
    for (QLineEdit *idade : {m_inicio, m_fim})
        idade->setValidator(new QIntValidator(0, 150, idade));
    // The validator limits typing to whole ages from 0 to 150, but text() can still be empty when
    // grava reads it. It also holds back returnPressed until the text is acceptable, so Enter in
    // an empty start box does not move on.
    form->addRow(QStringLiteral("Nome:"), m_nome);
    form->addRow(QStringLiteral("De:"), m_inicio);
    auto *ate = new QHBoxLayout;
    ate->addWidget(m_fim);
    ate->addWidget(new QLabel(QStringLiteral("anos"), this));
    form->addRow(QStringLiteral("Até:"), ate);
    layout->addLayout(form);
    // Enter moves to the next box.
    connect(m_nome, &QLineEdit::returnPressed, m_inicio, qOverload<>(&QWidget::setFocus));
    connect(m_inicio, &QLineEdit::returnPressed, m_fim, qOverload<>(&QWidget::setFocus));
    auto *botoes = new QHBoxLayout;
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "Novo"}, {&m_altera, "Altera"}, {&m_exclui, "Exclui"},
                                               {&m_salva, "Salva"}, {&m_cancela, "Cancela"}});
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setAutoDefault(false);
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdFaixas"),
                                         {QStringLiteral("Nome"), QStringLiteral("De"), QStringLiteral("Até")});
    layout->addWidget(m_grade, 1);
    ligaControles();
    // Comes last, since it fills the grid and boxes created above. When no band has code 0, the
    // first one is selected.
    recarrega(0);
}

void TfrmFaixasEtarias::recarrega(int codigo)
{
    m_lista = m_faixas.Lista();
    QVector<QStringList> linhas;
    int selecionada = m_lista.isEmpty() ? -1 : 0;
    for (const auto &f : m_lista) {
        // The size before the append is the row this band will get: for codes 4, 7, 9 and codigo 7
        // it is 1. A code no longer listed leaves the first row selected, and an empty list gives
        // -1.
        if (f.codigo == codigo)
            selecionada = int(linhas.size());
        linhas.append({f.nome, f.inicio, f.fim});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    carrega(selecionada);
}

void TfrmFaixasEtarias::carrega(int linha)
{
    // A row outside the list, such as -1, loads a blank band instead of reading past the end.
    const FaixasEtarias::Faixa f = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : FaixasEtarias::Faixa{};
    m_codigoAtual = f.codigo;
    m_nome->setText(f.nome);
    m_inicio->setText(f.inicio);
    m_fim->setText(f.fim);
    // Goes last because the state of the buttons depends on the name just put in the box.
    atualizaEstados();
}

void TfrmFaixasEtarias::atualizaEstados()
{
    for (QLineEdit *e : {m_nome, m_inicio, m_fim})
        e->setReadOnly(!m_editando);
    atualizaBotoes(!m_nome->text().isEmpty());
}

int TfrmFaixasEtarias::grava()
{
    FaixasEtarias::Foco foco = FaixasEtarias::Foco::Nenhum;
    const int codigo = m_faixas.Salva({m_codigoAtual, m_nome->text(), m_inicio->text(), m_fim->text()}, &foco);
    if (codigo == 0) {
        // Indexed by the number of the Foco value, so the order here must follow that enumeration;
        // entry 0 is null and moves no focus.
        QLineEdit *caixas[] = {nullptr, m_nome, m_inicio, m_fim};
        if (QLineEdit *c = caixas[int(foco)])
            c->setFocus();
    }
    return codigo;
}

bool TfrmFaixasEtarias::apaga()
{
    return m_faixas.Exclui({m_codigoAtual, m_nome->text(), m_inicio->text(), m_fim->text()});
}

// QDialog's accept and reject both end here, so "Sair", Esc and the window's close button get the
// same question. A refusal returns before the base call and the window stays open with the edit
// intact.
void TfrmFaixasEtarias::done(int resultado)
{
    if (m_editando) {
        if (!confirmaFechar())
            return;
        m_editando = false;
    }
    QDialog::done(resultado);
}
