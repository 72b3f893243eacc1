#include "people/formCadastroTipoHistorico.h"

#include "core/services/MessageService.h"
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
    : QDialog(parent), m_tipos(tipos), m_messages(messages)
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
    connect(m_novo, &QPushButton::clicked, this, &TfrmCadastroTipoHistorico::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfrmCadastroTipoHistorico::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfrmCadastroTipoHistorico::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfrmCadastroTipoHistorico::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfrmCadastroTipoHistorico::Cancela);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_fecha, &QPushButton::clicked, this, [this] {
        Cancela();
        reject();
    });
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int l) {
        if (!m_editando)
            carrega(l);
    });
    recarrega(0);
}

void TfrmCadastroTipoHistorico::recarrega(int codigo)
{
    m_lista = m_tipos.Lista();
    QVector<QStringList> linhas;
    // After a deletion (no code) the cursor goes to the last row.
    int selecionada = int(m_lista.size()) - 1;
    for (const auto &t : m_lista) {
        if (t.codigo == codigo)
            selecionada = int(linhas.size());
        linhas.append({t.nome, t.nomeComp1, t.nomeComp2});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    carrega(selecionada);
}

void TfrmCadastroTipoHistorico::carrega(int linha)
{
    const TiposHistorico::Tipo t = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : TiposHistorico::Tipo{};
    m_codigoAtual = t.codigo;
    m_nome->setText(t.nome);
    m_nomesComp[0]->setText(t.nomeComp1);
    m_nomesComp[1]->setText(t.nomeComp2);
    const QString tiposComp[] = {t.tipoComp1, t.tipoComp2};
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
    m_ok->setEnabled(!m_editando);
    m_novo->setEnabled(!m_editando);
    m_grade->setEnabled(!m_editando);
    m_altera->setEnabled(!m_editando && !m_lista.isEmpty());
    m_exclui->setEnabled(!m_editando && !m_lista.isEmpty());
    m_salva->setEnabled(m_editando);
    m_cancela->setEnabled(m_editando);
}

void TfrmCadastroTipoHistorico::tipoEscolhido(int i)
{
    if (m_editando && m_nomesComp[i]->text().isEmpty() && m_tiposComp[i]->currentIndex() > 0)
        m_nomesComp[i]->setText(m_tiposComp[i]->currentText());
}

void TfrmCadastroTipoHistorico::Novo()
{
    if (m_editando)
        return;
    carrega(-1);
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

void TfrmCadastroTipoHistorico::Altera()
{
    if (m_editando || m_codigoAtual == 0)
        return;
    m_editando = true;
    atualizaEstados();
    m_nome->setFocus();
}

bool TfrmCadastroTipoHistorico::Salva()
{
    if (!m_editando)
        return false;
    const int codigo = m_tipos.Salva({m_codigoAtual, m_nome->text(), m_nomesComp[0]->text(), m_nomesComp[1]->text(),
                                      m_tiposComp[0]->currentData().toString(), m_tiposComp[1]->currentData().toString()});
    if (codigo == 0) {
        m_nome->setFocus();
        return false;
    }
    m_editando = false;
    recarrega(codigo);
    return true;
}

void TfrmCadastroTipoHistorico::Cancela()
{
    if (!m_editando)
        return;
    m_editando = false;
    recarrega(m_codigoAtual);
}

void TfrmCadastroTipoHistorico::Exclui()
{
    if (!m_editando && m_codigoAtual != 0 && m_tipos.Exclui(m_codigoAtual))
        recarrega(0);
}

void TfrmCadastroTipoHistorico::done(int resultado)
{
    if (m_editando) {
        if (m_messages.MessageDlg(QStringLiteral("Existe uma operação de inclusão ou alteração em andamento. Se você fechar "
                                                 "agora perderá os dados que estão sendo incluídos/alterados neste momento. "
                                                 "Deseja fechar mesmo assim?"),
                                  MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
            != MessageService::mrYes)
            return;
        Cancela();
    }
    QDialog::done(resultado);
}
