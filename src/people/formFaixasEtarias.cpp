#include "people/formFaixasEtarias.h"

#include "core/services/MessageService.h"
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
    : QDialog(parent), m_faixas(faixas), m_messages(messages)
{
    setWindowTitle(titulo + QStringLiteral(" - Faixas Etárias"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_nome = new QLineEdit(this);
    m_inicio = new QLineEdit(this);
    m_fim = new QLineEdit(this);
    for (QLineEdit *idade : {m_inicio, m_fim})
        idade->setValidator(new QIntValidator(0, 150, idade));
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
    connect(m_novo, &QPushButton::clicked, this, &TfrmFaixasEtarias::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfrmFaixasEtarias::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfrmFaixasEtarias::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfrmFaixasEtarias::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfrmFaixasEtarias::Cancela);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    m_grade = ControlesDoCadastro::Grade(this, QStringLiteral("dbgrdFaixas"),
                                         {QStringLiteral("Nome"), QStringLiteral("De"), QStringLiteral("Até")});
    layout->addWidget(m_grade, 1);
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!m_editando)
            carrega(linha);
    });
    recarrega(0);
}

void TfrmFaixasEtarias::recarrega(int codigo)
{
    m_lista = m_faixas.Lista();
    QVector<QStringList> linhas;
    int selecionada = m_lista.isEmpty() ? -1 : 0;
    for (const auto &f : m_lista) {
        if (f.codigo == codigo)
            selecionada = int(linhas.size());
        linhas.append({f.nome, f.inicio, f.fim});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    carrega(selecionada);
}

void TfrmFaixasEtarias::carrega(int linha)
{
    const FaixasEtarias::Faixa f = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : FaixasEtarias::Faixa{};
    m_codigoAtual = f.codigo;
    m_nome->setText(f.nome);
    m_inicio->setText(f.inicio);
    m_fim->setText(f.fim);
    atualizaEstados();
}

void TfrmFaixasEtarias::atualizaEstados()
{
    for (QLineEdit *e : {m_nome, m_inicio, m_fim})
        e->setReadOnly(!m_editando);
    m_novo->setEnabled(!m_editando);
    m_altera->setEnabled(!m_editando && !m_nome->text().isEmpty());
    m_exclui->setEnabled(!m_editando && !m_nome->text().isEmpty());
    m_salva->setEnabled(m_editando);
    m_cancela->setEnabled(m_editando);
    m_grade->setEnabled(!m_editando);
}

void TfrmFaixasEtarias::Novo()
{
    if (m_editando)
        return;
    m_codigoAtual = 0;
    for (QLineEdit *e : {m_nome, m_inicio, m_fim})
        e->clear();
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

void TfrmFaixasEtarias::Altera()
{
    if (m_editando || m_codigoAtual == 0)
        return;
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

bool TfrmFaixasEtarias::Salva()
{
    if (!m_editando)
        return false;
    FaixasEtarias::Foco foco = FaixasEtarias::Foco::Nenhum;
    const int codigo = m_faixas.Salva({m_codigoAtual, m_nome->text(), m_inicio->text(), m_fim->text()}, &foco);
    if (codigo == 0) {
        QLineEdit *caixas[] = {nullptr, m_nome, m_inicio, m_fim};
        if (QLineEdit *c = caixas[int(foco)])
            c->setFocus();
        return false;
    }
    m_editando = false;
    recarrega(codigo);
    return true;
}

void TfrmFaixasEtarias::Cancela()
{
    if (!m_editando)
        return;
    m_editando = false;
    recarrega(m_codigoAtual);
}

void TfrmFaixasEtarias::Exclui()
{
    if (m_editando || m_codigoAtual == 0)
        return;
    if (m_faixas.Exclui({m_codigoAtual, m_nome->text(), m_inicio->text(), m_fim->text()}))
        recarrega(0);
}

void TfrmFaixasEtarias::done(int resultado)
{
    if (m_editando) {
        if (m_messages.MessageDlg(QStringLiteral("Existe uma operação de inclusão ou alteração em andamento. Se você fechar "
                                                 "agora perderá os dados que estão sendo incluídos/alterados neste momento. "
                                                 "Deseja fechar mesmo assim?"),
                                  MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes)
            return;
        m_editando = false;
    }
    QDialog::done(resultado);
}
