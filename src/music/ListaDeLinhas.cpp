/*
 * Keeps an editable list of lines as a small state machine: Novo or Altera leaves the reading
 * state, and Grava or Cancela returns to it. Selection and box text are normally set together by
 * Seleciona. Changes live in memory until Grava or OK hands the whole list to the gravaMemo
 * callback, so a deletion or a move alone does not write the memo.
 */
#include "music/ListaDeLinhas.h"

#include "core/services/MessageService.h"

#include <QRegularExpression>

using M = MessageService;

TListaDeLinhas::TListaDeLinhas(MessageService &mensagens, Opcoes opcoes)
    : m_mensagens(mensagens), m_opcoes(std::move(opcoes))
{
}

QStringList TListaDeLinhas::Separa(const QString &memo)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    // Empty parts are skipped, so "a\r\n\r\nb" gives two lines and a blank line in the memo does
    // not survive a round trip through Junta.
    return memo.split(quebra, Qt::SkipEmptyParts);
}

QString TListaDeLinhas::Junta(const QStringList &linhas) { return linhas.join(QStringLiteral("\r\n")); }

void TListaDeLinhas::Carrega(const QStringList &linhas)
{
    m_linhas = linhas;
    m_operacao = Operacao::Lendo;
    Seleciona(m_linhas.isEmpty() ? -1 : 0);
}

void TListaDeLinhas::Seleciona(int indice)
{
    // Every index outside the list becomes -1 with an empty box. Callers rely on this for an empty
    // list, where selecionaUltima passes 0 - 1.
    m_selecionada = (indice >= 0 && indice < m_linhas.size()) ? indice : -1;
    m_caixa = m_selecionada >= 0 ? m_linhas.at(m_selecionada) : QString();
}

QString TListaDeLinhas::NomeDaOperacao() const
{
    switch (m_operacao) {
    case Operacao::Incluindo:
        return QStringLiteral("Incluindo");
    case Operacao::Alterando:
        return QStringLiteral("Alterando");
    case Operacao::Lendo:
        break;
    }
    return QStringLiteral("Lendo");
}

void TListaDeLinhas::Novo()
{
    // The selection is left as it was; Grava appends in this state and does not look at it.
    m_operacao = Operacao::Incluindo;
    m_caixa.clear();
}

bool TListaDeLinhas::haSelecao() const
{
    if (m_linhas.isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Não existe nenhum item na lista!"));
        return false;
    }
    if (m_selecionada < 0) {
        m_mensagens.ShowMessage(QStringLiteral("Não existe nenhum item selecionado!"));
        return false;
    }
    return true;
}

bool TListaDeLinhas::Altera()
{
    if (!haSelecao())
        return false;
    m_operacao = Operacao::Alterando;
    return true;
}

bool TListaDeLinhas::Exclui()
{
    if (!haSelecao())
        return false;
    if (!m_opcoes.perguntaExclusao.isEmpty()
        && m_mensagens.MessageDlg(m_opcoes.perguntaExclusao, M::DlgType::Confirmation, M::mbYes | M::mbNo) != M::mrYes)
        return false;
    m_linhas.removeAt(m_selecionada);
    const QString primeira = m_linhas.isEmpty() ? QString() : m_linhas.first();
    selecionaUltima();
    // This must follow selecionaUltima, which fills the box itself. Box and selection may then
    // differ: deleting B from A, B, C selects C, while the box shows A or nothing.
    m_caixa = m_opcoes.caixaAposExcluir == CaixaAposExcluir::PrimeiraLinha ? primeira : QString();
    return true;
}

bool TListaDeLinhas::Grava(const QString &linha)
{
    // A refused line returns before the state changes, so the edit stays open and can be corrected
    // or cancelled.
    if (Lendo())
        return false;
    if (linha.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode incluir uma linha vazia!"));
        return false;
    }
    if (m_opcoes.aceitaLinha && !m_opcoes.aceitaLinha(linha))
        return false;
    if (m_operacao == Operacao::Incluindo)
        m_linhas << linha;
    else
        m_linhas[m_selecionada] = linha;
    // The state is back to reading before the callback runs, so a callback that looks at the
    // editor sees the edit as finished.
    m_operacao = Operacao::Lendo;
    if (m_opcoes.gravaMemo)
        m_opcoes.gravaMemo(m_linhas);
    selecionaUltima();
    return true;
}

void TListaDeLinhas::Cancela()
{
    // There is nothing to undo in the list, because Grava is the first to touch it during an edit.
    m_operacao = Operacao::Lendo;
    selecionaUltima();
}

void TListaDeLinhas::selecionaUltima() { Seleciona(int(m_linhas.size()) - 1); }

void TListaDeLinhas::move(int passo)
{
    const int destino = m_selecionada + passo;
    // The test for no selection is needed on its own: with -1 and a step of 1 the target would be
    // 0, a valid index.
    if (!Lendo() || m_selecionada < 0 || destino < 0 || destino >= m_linhas.size())
        return;
    m_linhas.swapItemsAt(m_selecionada, destino);
    Seleciona(destino);
}

void TListaDeLinhas::Sobe() { move(-1); }

void TListaDeLinhas::Desce() { move(1); }

void TListaDeLinhas::OK()
{
    if (m_opcoes.gravaMemo)
        m_opcoes.gravaMemo(m_linhas);
}
