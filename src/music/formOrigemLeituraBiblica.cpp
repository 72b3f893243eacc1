/*
 * Edits Bible references with one line per book, on top of TfrmListaDeLinhas. The chooser is
 * filled once from LivrosBiblicos and is enabled from aoEditar until aoLer. Choosing a book runs
 * RecusaDoLivro on the lines and the box, then either shows the refusal or begins the line with
 * the abbreviation.
 */
#include "music/formOrigemLeituraBiblica.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmOrigemLeituraBiblica::TfrmOrigemLeituraBiblica(TSessao &sessao, GravaOrigem grava, QWidget *parent)
    : TfrmListaDeLinhas(sessao.Mensagens(), {{}, TListaDeLinhas::CaixaAposExcluir::Vazia, {}, std::move(grava)},
                        QStringLiteral("Referências bíblicas"), QStringLiteral("Referência"), parent),
      m_sessao(sessao)
{
    setObjectName(QStringLiteral("frmOrigemLeituraBiblica"));
    setWindowTitle(QStringLiteral("Cadastro de Leitura Bíblica"));
    m_livro = new QComboBox(this);
    m_livro->setObjectName(QStringLiteral("dblkpcbbLivro"));
    // Index 0 stands for no book: aoEditar and aoLer return to it, and livroEscolhido ignores its
    // empty data.
    m_livro->addItem(QString(), QString());
    const JetRecordset livros =
        sessao.Conexao().Query(QStringLiteral("SELECT Sigla, Nome FROM LivrosBiblicos ORDER BY Nome"));
    // Shows the name, column 1, and keeps the abbreviation, column 0, as the item's data.
    for (const QVector<QVariant> &r : livros.rows())
        m_livro->addItem(r.at(1).toString(), r.at(0).toString());
    auto *linha = new QHBoxLayout;
    auto *livro = new QLabel(QStringLiteral("Livro"), this);
    livro->setBuddy(m_livro);
    linha->addWidget(livro);
    linha->addWidget(m_livro, 1);
    AreaDeEscolha()->addLayout(linha);
    // activated fires only on the user's choice, so resetting the index by code does not begin a
    // line.
    connect(m_livro, &QComboBox::activated, this, [this] { livroEscolhido(); });
    // Called here because the base constructor cannot reach this override; the chooser thus starts
    // disabled.
    aoLer();
}

// The box is tested first, and even a single blank in it counts as text. With "Gn 1.1-5" among the
// lines, choosing "Gn" is refused.
QString TfrmOrigemLeituraBiblica::RecusaDoLivro(const QStringList &linhas, const QString &linhaAtual,
                                                const QString &sigla)
{
    if (!linhaAtual.isEmpty())
        return QStringLiteral("Você só poderá inserir um livro com a linha vazia.");
    for (const QString &l : linhas)
        if (l.contains(sigla))
            return QStringLiteral("O livro escolhido já foi incluído em alguma das linhas. Você deverá colocar todos os "
                                  "versículos de um mesmo livro na mesma linha.");
    return {};
}

void TfrmOrigemLeituraBiblica::livroEscolhido()
{
    const QString sigla = m_livro->currentData().toString();
    if (sigla.isEmpty())
        return;
    const QString recusa = RecusaDoLivro(Lista().Linhas(), edtLinha()->text(), sigla);
    if (!recusa.isEmpty()) {
        m_sessao.Mensagens().ShowMessage(recusa);
        return;
    }
    // "Gn" becomes "Gn ", and end(false) puts the caret after the blank without selecting, ready
    // for the chapter.
    edtLinha()->setText(sigla + QLatin1Char(' '));
    edtLinha()->setFocus();
    edtLinha()->end(false);
}

void TfrmOrigemLeituraBiblica::aoEditar(bool incluindo)
{
    m_livro->setEnabled(true);
    m_livro->setCurrentIndex(0);
    if (incluindo)
        m_livro->setFocus();
}

// setText works even on a read-only box, so disabling the chooser is what keeps a book out of it
// while reading.
void TfrmOrigemLeituraBiblica::aoLer()
{
    m_livro->setEnabled(false);
    m_livro->setCurrentIndex(0);
}
