/*
 * Keeps a register of named terms over one data set, which holds the current record and whether an
 * insert or edit is pending. The toolbar commands act on that data set or on TermosLiturgia and
 * leave the redraw to the stateChanged and rowsChanged signals, which reach mostraAtual and,
 * through it, atualizaEstado. In the other direction, choosing a row moves the data set's record
 * and typing writes the Nome field, both depending on editando(). Closing during a pending entry
 * needs a confirmation and then cancels it.
 */
#include "music/formItensLiturgia.h"

#include "core/db/JetDatasetModel.h"
#include "core/richtext/TermosLiturgia.h"
#include "core/services/MessageService.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

// The five actions must exist before the first mostraAtual, because atualizaEstado looks each one
// up by name and uses the result without a null test.
TfrmItensLiturgia::TfrmItensLiturgia(TermosLiturgia &termos, MessageService &mensagens,
                                     const QString &tituloAplicacao, QWidget *parent)
    : QDialog(parent), m_termos(termos), m_mensagens(mensagens),
      m_modelo(new JetDatasetModel(&termos.cdsTiposItemLiturgia(), this)), m_lista(new QListView(this)),
      m_nome(new QLineEdit(this)), m_sair(new QPushButton(QStringLiteral("Sai&r"), this))
{
    setWindowTitle(tituloAplicacao + QStringLiteral(" - Cadastro de Termos"));
    m_termos.Abre();
    JetDataset &dados = m_termos.cdsTiposItemLiturgia();

    auto *barra = new QToolBar(this);
    barra->addAction(comando("actNovo", "&Novo", "Inclui termo para confecção da liturgia", &TfrmItensLiturgia::novo));
    barra->addAction(comando("actAltera", "&Altera", "Altera o termo para confecção da liturgia selecionado",
                             &TfrmItensLiturgia::altera));
    barra->addAction(comando("actExclui", "&Exclui", "Exclui o termo selecionado", &TfrmItensLiturgia::exclui));
    barra->addAction(comando("actSalva", "&Salva", "Salva o termo para confecção da liturgia incluído/alterado",
                             &TfrmItensLiturgia::salva));
    barra->addAction(comando("actCancela", "&Cancela",
                             "Cancela inclusão/alteração de termo para confecção da liturgia",
                             &TfrmItensLiturgia::cancela));

    m_lista->setObjectName(QStringLiteral("dbllTermoLiturgia"));
    m_lista->setModel(m_modelo);
    m_lista->setModelColumn(dados.fieldIndex(QStringLiteral("Nome")));
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_nome->setObjectName(QStringLiteral("dbedtTermoLiturgia"));
    // QLineEdit cuts text beyond this length, whether it is typed or set by code.
    m_nome->setMaxLength(100);
    m_sair->setToolTip(QStringLiteral("Fecha a tela"));
    connect(m_sair, &QPushButton::clicked, this, &QDialog::close);

    auto *termosBox = new QGroupBox(QStringLiteral("Termos cadastrados"), this);
    (new QVBoxLayout(termosBox))->addWidget(m_lista);
    auto *termoBox = new QGroupBox(QStringLiteral("Termo"), this);
    (new QVBoxLayout(termoBox))->addWidget(m_nome);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(m_sair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barra);
    layout->addWidget(termosBox, 1);
    layout->addWidget(termoBox);
    layout->addLayout(rodape);
    resize(420, 480);

    // Connected after setModel, since the view gets a new selection model there and a connection
    // to the earlier one would be lost.
    connect(m_lista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, &dados](const QModelIndex &atual) {
                // Rows count from 0 and records from 1, so choosing row 2 moves to record 3.
                // During an entry the record must stay where it is.
                if (atual.isValid() && !editando())
                    dados.SetRecNo(atual.row() + 1);
                mostraAtual();
            });
    // The dialog is the context object, so Qt drops these connections when it is destroyed, even
    // if the data set lives on in termos.
    connect(&dados, &JetDataset::stateChanged, this, [this] { mostraAtual(); });
    connect(&dados, &JetDataset::rowsChanged, this, [this] { mostraAtual(); });
    // textEdited fires for the user's typing but not for setText, so the refresh in mostraAtual
    // does not write back to the field.
    connect(m_nome, &QLineEdit::textEdited, this, [this, &dados](const QString &texto) {
        if (editando())
            dados.SetFieldValue(QStringLiteral("Nome"), texto);
    });
    mostraAtual();
    atualizaEstado();
}

// Makes the action a child of the dialog rather than of the toolbar, because acao() searches only
// the dialog's direct children.
QAction *TfrmItensLiturgia::comando(const char *nome, const char *caption, const char *hint,
                                    void (TfrmItensLiturgia::*executa)())
{
    auto *action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(nome));
    action->setToolTip(QString::fromUtf8(hint));
    connect(action, &QAction::triggered, this, executa);
    return action;
}

// Gives null for a name that no action has.
QAction *TfrmItensLiturgia::acao(const QString &nome) const
{
    return findChild<QAction *>(nome, Qt::FindDirectChildrenOnly);
}

bool TfrmItensLiturgia::editando() const
{
    const JetDataset::State estado = m_termos.cdsTiposItemLiturgia().state();
    return estado == JetDataset::State::Insert || estado == JetDataset::State::Edit;
}

// The controls are not refreshed here; that is left to the data set's signals.
void TfrmItensLiturgia::novo()
{
    m_termos.cdsTiposItemLiturgia().Insert();
    m_nome->setFocus();
}

void TfrmItensLiturgia::altera()
{
    m_termos.cdsTiposItemLiturgia().Edit();
    m_nome->setFocus();
}

void TfrmItensLiturgia::exclui()
{
    m_termos.Exclui();
}

void TfrmItensLiturgia::salva()
{
    // Replaces the text written at each keystroke, so " Hino " is stored as "Hino". It comes
    // before Salva so that the trimmed name is the one handed over.
    m_termos.cdsTiposItemLiturgia().SetFieldValue(QStringLiteral("Nome"), m_nome->text().trimmed());
    m_termos.Salva([this] { m_nome->setFocus(); });
}

void TfrmItensLiturgia::cancela()
{
    m_termos.cdsTiposItemLiturgia().Cancel();
}

// The list's current row and the name box follow the data set's current term.
void TfrmItensLiturgia::mostraAtual()
{
    JetDataset &dados = m_termos.cdsTiposItemLiturgia();
    if (!editando()) {
        // Record 3 is row 2. A RecNo of 0 gives row -1 and an invalid index, and the list is then
        // left as it is.
        const QModelIndex indice = m_modelo->index(dados.RecNo() - 1, m_lista->modelColumn());
        // Setting the index fires currentRowChanged, whose handler calls this method again; the
        // comparison ends that round trip.
        if (indice.isValid() && m_lista->currentIndex() != indice)
            m_lista->setCurrentIndex(indice);
    }
    // During an entry the field is shown even when RecNo is 0; with neither a record nor an entry
    // the box is emptied.
    m_nome->setText(dados.RecNo() > 0 || editando() ? dados.FieldValue(QStringLiteral("Nome")).toString() : QString());
    atualizaEstado();
}

// Reading and editing enable opposite sets of controls: with the list and the exit button off, a
// pending entry is ended by saving, cancelling or closing the window.
void TfrmItensLiturgia::atualizaEstado()
{
    const bool edita = editando();
    // IsEmpty is tested first, so no field is read from an empty set.
    const bool temNome = !m_termos.cdsTiposItemLiturgia().IsEmpty()
                      && !m_termos.cdsTiposItemLiturgia().FieldValue(QStringLiteral("Nome")).toString().isEmpty();
    m_nome->setReadOnly(!edita);
    m_lista->setEnabled(!edita);
    acao(QStringLiteral("actNovo"))->setEnabled(!edita);
    acao(QStringLiteral("actAltera"))->setEnabled(!edita && temNome);
    acao(QStringLiteral("actExclui"))->setEnabled(!edita && temNome);
    acao(QStringLiteral("actSalva"))->setEnabled(edita);
    acao(QStringLiteral("actCancela"))->setEnabled(edita);
    m_sair->setEnabled(!edita);
}

// The exit button is disabled during an entry, but the title bar and Esc, through reject(), still
// arrive here.
void TfrmItensLiturgia::closeEvent(QCloseEvent *event)
{
    if (editando()) {
        if (!ConfirmaFecharComOperacaoEmAndamento(m_mensagens)) {
            event->ignore();
            return;
        }
        // The data set belongs to termos, not to the dialog, so the entry is cancelled rather than
        // left pending after the window closes.
        m_termos.cdsTiposItemLiturgia().Cancel();
    }
    // The base closeEvent is not called: it would call reject(), which here calls close() again.
    event->accept();
}

// Enter moves to the next control; F1 opens the help page.
void TfrmItensLiturgia::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps Enter from QDialog, which would press the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_F1 && m_ajuda) {
        m_ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
