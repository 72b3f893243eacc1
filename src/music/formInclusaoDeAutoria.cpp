/*
 * Edits the authorship lines of a song, with a combo that puts a registered author at the start of
 * the line. The base class keeps the list and its operations, while this class supplies the combo
 * and a check on new lines. The combo is enabled by aoEditar() and locked by aoLer(), and both set
 * it back to blank, so a choice counts for a single edit.
 */
#include "music/formInclusaoDeAutoria.h"

#include "core/services/MessageService.h"
#include "music/dtmHinarios.h"
#include "music/formIncluiAutores.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The check given to the base class captures this before the members of this class exist, so it
// must not run until the constructor has created m_autor.
TfrmInclusaoDeAutoria::TfrmInclusaoDeAutoria(TdmHinarios &dm, MessageService &mensagens, const QStringList &linhas,
                                             std::function<void(const QStringList &)> aoGravar, QWidget *parent)
    : TfrmListaDeLinhas(mensagens,
                        {QStringLiteral("Confirma a exclusão do item de autoria selecionado?"),
                         TListaDeLinhas::CaixaAposExcluir::PrimeiraLinha,
                         // A new line must name the author chosen for it, when one was.
                         [this](const QString &l) { return nomeiaOAutor(l); },
                         std::move(aoGravar)},
                        QStringLiteral("Autoria"), QStringLiteral("Nova autoria/autoria selecionada"), parent),
      m_dm(dm), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("frmInclusaoDeAutoria"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de Autoria"));
    m_autor = new QComboBox(this);
    m_autor->setObjectName(QStringLiteral("dblkpcbbAutor"));
    m_autores = new QPushButton(QStringLiteral("..."), this);
    m_autores->setToolTip(QStringLiteral("Chama a tela de cadastro de autores"));
    auto *linha = new QHBoxLayout;
    auto *insere = new QLabel(QStringLiteral("Insere autor"), this);
    insere->setBuddy(m_autor);
    linha->addWidget(insere);
    linha->addWidget(m_autor, 1);
    linha->addWidget(m_autores);
    AreaDeEscolha()->addLayout(linha);
    leAutores();
    connect(m_autor, &QComboBox::activated, this, [this] { autorEscolhido(); });
    connect(m_autores, &QPushButton::clicked, this, [this] {
        TfrmIncluiAutores autores(m_dm, m_mensagens, this);
        // The register may have changed whatever way its dialog was closed, so the authors are
        // read again without looking at the result.
        autores.exec();
        leAutores();
    });
    Carrega(linhas);
    aoLer();
}

void TfrmInclusaoDeAutoria::leAutores()
{
    m_autor->clear();
    // Index 0 is blank and means no author chosen; the other methods test for an index above 0.
    m_autor->addItem(QString(), 0);
    for (const TdmHinarios::Autor &a : m_dm.Autores())
        m_autor->addItem(a.Nome, a.Codigo);
    m_autor->setCurrentIndex(0);
}

// Refuses a line only while one is being included, an author is chosen and the text lacks the
// name. With "Autor X" chosen, "Letra" is refused and "Autor X, letra" passes. The comparison is
// case-sensitive.
bool TfrmInclusaoDeAutoria::nomeiaOAutor(const QString &linha) const
{
    const QString autor = m_autor->currentIndex() > 0 ? m_autor->currentText() : QString();
    if (Lista().Estado() != TListaDeLinhas::Operacao::Incluindo || autor.isEmpty() || linha.contains(autor))
        return true;
    m_mensagens.ShowMessage(QStringLiteral("Você não pode incluir uma linha sem autor!"));
    return false;
}

void TfrmInclusaoDeAutoria::autorEscolhido()
{
    if (m_autor->currentIndex() <= 0)
        return;
    // The name goes before what is already typed: choosing "Autor X" with "(letra)" in the box
    // gives "Autor X (letra)". A second choice is put before the first.
    edtLinha()->setText(m_autor->currentText() + QLatin1Char(' ') + edtLinha()->text());
    edtLinha()->setFocus();
}

void TfrmInclusaoDeAutoria::aoEditar(bool)
{
    m_autor->setEnabled(true);
    // Clears the earlier choice, which nomeiaOAutor() would otherwise demand in the next new line.
    m_autor->setCurrentIndex(0);
}

void TfrmInclusaoDeAutoria::aoLer()
{
    m_autor->setEnabled(false);
    m_autor->setCurrentIndex(0);
}
