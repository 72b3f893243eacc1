/*
 * Shows a TListaDeLinhas in a window: the list object holds the lines, the selection and the
 * reading or editing state, and the widgets mirror it. A command changes the list first and then
 * calls Atualiza, which copies the state back into the controls. Derived editors take part through
 * virtual hooks, aoEditar and aoLer around an entry, mostraLinha and linhaParaGravar between a
 * stored line and the boxes. The flag m_atualizando keeps the changes made by Atualiza from being
 * taken for the user's own.
 */
#include "music/formListaDeLinhas.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The toolbar creates and owns the action; the object name lets it be found by name.
QAction *acao(QToolBar *barra, const QString &nome, const QString &texto, const QString &dica)
{
    QAction *a = barra->addAction(texto);
    a->setObjectName(nome);
    a->setToolTip(dica);
    return a;
}

} // namespace

// Ends without calling Atualiza, so the controls first reflect the list when Carrega runs. A
// virtual hook called from here would not reach a derived editor's override either.
TfrmListaDeLinhas::TfrmListaDeLinhas(MessageService &mensagens, TListaDeLinhas::Opcoes opcoes,
                                     const QString &rotuloLista, const QString &rotuloCaixa, QWidget *parent)
    : QDialog(parent), m_lista(mensagens, std::move(opcoes))
{
    auto *barra = new QToolBar(this);
    m_novo = acao(barra, QStringLiteral("tlbtnNovo"), QStringLiteral("Novo"), QStringLiteral("Novo registro"));
    m_altera = acao(barra, QStringLiteral("tlbtnAltera"), QStringLiteral("Altera"),
                    QStringLiteral("Altera registro selecionado"));
    m_exclui = acao(barra, QStringLiteral("tlbtnExclui"), QStringLiteral("Exclui"),
                    QStringLiteral("Exclui registro selecionado"));
    m_grava = acao(barra, QStringLiteral("tlbtnGrava"), QStringLiteral("Grava"),
                   QStringLiteral("Salva registro incluído ou alterado"));
    m_cancela = acao(barra, QStringLiteral("tlbtnCancela"), QStringLiteral(" Cancela "),
                     QStringLiteral("Cancela inclusão ou alteração de registro"));

    // Stays empty, and takes no widget of its own, until a derived editor fills it through
    // AreaDeEscolha().
    m_escolha = new QVBoxLayout;
    m_linhas = new QListWidget(this);
    m_linhas->setObjectName(QStringLiteral("lstLinhas"));
    m_caixa = new QLineEdit(this);
    m_caixa->setObjectName(QStringLiteral("edtLinha"));
    m_sobe = new QPushButton(QStringLiteral("▲"), this);
    m_sobe->setToolTip(QStringLiteral("Desloca linha para cima"));
    m_desce = new QPushButton(QStringLiteral("▼"), this);
    m_desce->setToolTip(QStringLiteral("Desloca linha para baixo"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_fecha = new QPushButton(QStringLiteral("Cancela"), this);

    auto *movimento = new QVBoxLayout;
    movimento->addStretch();
    movimento->addWidget(m_sobe);
    movimento->addWidget(m_desce);
    movimento->addStretch();
    auto *lista = new QHBoxLayout;
    lista->addWidget(m_linhas, 1);
    lista->addLayout(movimento);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_fecha);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barra);
    layout->addLayout(m_escolha);
    const auto rotulo = [this](const QString &texto, QWidget *campo) {
        auto *r = new QLabel(texto, this);
        r->setBuddy(campo);
        return r;
    };
    layout->addWidget(rotulo(rotuloCaixa, m_caixa));
    layout->addWidget(m_caixa);
    layout->addWidget(rotulo(rotuloLista, m_linhas));
    layout->addLayout(lista, 1);
    layout->addLayout(botoes);
    resize(560, 420);

    connect(m_novo, &QAction::triggered, this, &TfrmListaDeLinhas::novo);
    connect(m_altera, &QAction::triggered, this, &TfrmListaDeLinhas::altera);
    connect(m_exclui, &QAction::triggered, this, &TfrmListaDeLinhas::exclui);
    connect(m_grava, &QAction::triggered, this, &TfrmListaDeLinhas::grava);
    connect(m_cancela, &QAction::triggered, this, &TfrmListaDeLinhas::cancela);
    connect(m_sobe, &QPushButton::clicked, this, [this] {
        m_lista.Sobe();
        Atualiza();
    });
    connect(m_desce, &QPushButton::clicked, this, [this] {
        m_lista.Desce();
        Atualiza();
    });
    // Both tests matter. Refilling the list in Atualiza also emits this signal, and without the
    // flag clear() would pass row -1 on to Seleciona. Outside reading, a row change must not
    // disturb the entry in progress.
    connect(m_linhas, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (m_atualizando || !m_lista.Lendo())
            return;
        m_lista.Seleciona(linha);
        Atualiza();
    });
    // The list's OK runs before accept() closes the window; the other button goes straight to
    // reject(), so it is not run then.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_lista.OK();
        accept();
    });
    connect(m_fecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmListaDeLinhas::Carrega(const QStringList &linhas)
{
    m_lista.Carrega(linhas);
    Atualiza();
}

// Can be called at any time, since it only reads the list's state. The flag stays set to the end
// because the widgets emit their signals during these very calls.
void TfrmListaDeLinhas::Atualiza()
{
    m_atualizando = true;
    // During an entry the box holds what the user is typing, and a redraw would overwrite it, so
    // lines and box are refilled only while reading.
    if (m_lista.Lendo()) {
        m_linhas->clear();
        m_linhas->addItems(m_lista.Linhas());
        m_linhas->setCurrentRow(m_lista.Selecionada());
        mostraLinha(m_lista.Caixa());
    }
    m_linhas->setEnabled(m_lista.Lendo());
    // The box opens for typing only when an entry is in progress and the editor lets its lines be
    // typed.
    m_caixa->setReadOnly(m_lista.Lendo() || !caixaDigitavel());
    m_novo->setEnabled(m_lista.PodeNovo());
    m_altera->setEnabled(m_lista.PodeAlterar());
    m_exclui->setEnabled(m_lista.PodeExcluir());
    m_grava->setEnabled(m_lista.PodeGravar());
    m_cancela->setEnabled(m_lista.PodeCancelar());
    m_ok->setEnabled(m_lista.PodeOK());
    m_sobe->setEnabled(m_lista.PodeSubir());
    m_desce->setEnabled(m_lista.PodeDescer());
    m_atualizando = false;
}

void TfrmListaDeLinhas::mostraLinha(const QString &linha) { m_caixa->setText(linha); }

QString TfrmListaDeLinhas::linhaParaGravar() const { return m_caixa->text(); }

// The box is cleared by hand because Atualiza leaves it alone outside reading. The hook runs after
// Atualiza, so what an editor sets on its controls is not undone by the refresh.
void TfrmListaDeLinhas::novo()
{
    m_lista.Novo();
    m_caixa->clear();
    Atualiza();
    aoEditar(true);
    m_caixa->setFocus();
}

void TfrmListaDeLinhas::altera()
{
    // On a refusal nothing changes. Otherwise the box still shows the selected line from the last
    // refresh, and that text becomes the starting point of the change.
    if (!m_lista.Altera())
        return;
    Atualiza();
    aoEditar(false);
    m_caixa->setFocus();
}

// The row selected and the text shown afterwards are the ones the list reports through
// Selecionada() and Caixa().
void TfrmListaDeLinhas::exclui()
{
    m_lista.Exclui();
    Atualiza();
}

void TfrmListaDeLinhas::grava()
{
    // A refused line leaves the entry open with its text intact. The line is read before aoLer,
    // because that hook may reset the choosers an editor builds it from.
    if (!m_lista.Grava(linhaParaGravar()))
        return;
    aoLer();
    Atualiza();
}

// Once the list is reading again, Atualiza replaces the abandoned text with the list's own
// Caixa().
void TfrmListaDeLinhas::cancela()
{
    m_lista.Cancela();
    aoLer();
    Atualiza();
}
