/*
 * Merges two sources, the history items and the membership movements, into one list of dated lines
 * and writes it out as a formatted document. Linhas turns both kinds into the same Linha shape and
 * sorts them by day; Monta calls it and only does the layout. Nothing is cached, so each call
 * reads the person's data again.
 */
#include "people/HistoricoPessoal.h"

#include "core/richtext/RtfPlainText.h"
#include "people/HistoricoParticipante.h"
#include "people/MovimentacaoParticipante.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Adds "label: text" only when there is something besides blanks, so callers can pass every field
// without testing it first.
void detalhe(QStringList &detalhes, const QString &rotulo, const QString &texto)
{
    if (!texto.trimmed().isEmpty())
        detalhes << rotulo + QStringLiteral(": ") + texto.trimmed();
}

} // namespace

HistoricoPessoal::HistoricoPessoal(HistoricoParticipante &historico, MovimentacaoParticipante &movimentacao,
                                   const QString &admissao, const QString &demissao)
    : m_historico(historico), m_movimentacao(movimentacao), m_admissao(admissao), m_demissao(demissao)
{
}

QVector<HistoricoPessoal::Linha> HistoricoPessoal::Linhas(int pessoa)
{
    // Items must be appended before movements, because the sort at the end keeps this order for
    // equal dates.
    QVector<Linha> linhas;
    for (const HistoricoParticipante::Item &item : m_historico.Itens(pessoa)) {
        const HistoricoParticipante::TipoHistorico tipo = m_historico.Tipo(item.tipo);
        Linha l{item.data, item.nomeTipo, {}};
        detalhe(l.detalhes, tipo.nomeComp1.isEmpty() ? QStringLiteral("Complemento") : tipo.nomeComp1, item.complemento);
        detalhe(l.detalhes, tipo.nomeComp2.isEmpty() ? QStringLiteral("Complemento 2") : tipo.nomeComp2, item.complemento2);
        // The detail may be stored formatted by older versions.
        detalhe(l.detalhes, QStringLiteral("Detalhamento"), RtfPlainText::FromStored(item.detalhamento.toUtf8()));
        linhas.append(l);
    }
    for (const MovimentacaoParticipante::Movimento &m : m_movimentacao.Movimentos(pessoa)) {
        // Any direction other than "A" is shown with the dismissal word.
        const QString sentido = m.sentido == QLatin1String("A") ? m_admissao : m_demissao;
        Linha l{m.data, sentido + QStringLiteral(" - ") + m.nomeTipo, {}};
        detalhe(l.detalhes, QStringLiteral("Igreja"), m.igreja);
        // The dash appears only between two filled parts: "Recife" and "PE" give "Recife - PE",
        // "PE" alone gives "PE", and two empty parts give an empty text that detalhe drops.
        const QString cidade = m.ufIgreja.isEmpty() || m.cidadeIgreja.isEmpty()
            ? m.cidadeIgreja + m.ufIgreja : m.cidadeIgreja + QStringLiteral(" - ") + m.ufIgreja;
        detalhe(l.detalhes, QStringLiteral("Cidade"), cidade);
        detalhe(l.detalhes, QStringLiteral("Pastor"), m.pastor);
        detalhe(l.detalhes, QStringLiteral("Convenção/Sínodo"), m.convencaoSinodo);
        detalhe(l.detalhes, QStringLiteral("Associação/Presbitério"), m.assocPresbit);
        detalhe(l.detalhes, QStringLiteral("Microrregião"), m.microregiao);
        // A number of 0 means no minutes were recorded, so it becomes an empty text and the detail
        // is left out.
        detalhe(l.detalhes, QStringLiteral("Nº da Ata"), m.numAta > 0 ? QString::number(m.numAta) : QString());
        if (m.externo == QLatin1String("S"))
            l.detalhes << QStringLiteral("Ocorrido em outra igreja (registro apenas histórico)");
        linhas.append(l);
    }
    // A stable sort: on the same day the items stay before the movements.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) { return a.data < b.data; });
    return linhas;
}

void HistoricoPessoal::Monta(int pessoa, const QString &nome, QTextDocument &documento)
{
    // The document is emptied first, so it can be reused for another person without leftovers.
    documento.clear();
    QTextCursor cursor(&documento);
    QTextCharFormat titulo;
    titulo.setFontWeight(QFont::Bold);
    titulo.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Histórico pessoal"), titulo);
    cursor.insertBlock();
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    // Passing a format of its own keeps the name from taking over the 14 points of the title.
    cursor.insertText(nome, negrito);
    const QVector<Linha> linhas = Linhas(pessoa);
    if (linhas.isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Nenhum item de histórico ou movimentação cadastrado."), QTextCharFormat());
    }
    QTextBlockFormat recuo;
    recuo.setIndent(1);
    for (const Linha &l : linhas) {
        // The first block stays empty as a gap and the second holds the line. The default format
        // is passed explicitly because a plain insertBlock would copy the indent of the previous
        // line's last detail.
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(l.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") + l.titulo, negrito);
        for (const QString &d : l.detalhes) {
            cursor.insertBlock(recuo);
            // The empty character format ends the bold of the heading above.
            cursor.insertText(d, QTextCharFormat());
        }
    }
}
