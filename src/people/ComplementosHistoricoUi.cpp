/*
 * Keeps two pairs of label and box in step with the chosen history type, index 0 for position 1
 * and index 1 for position 2. Atualiza empties the texts, so SetTextos has to come after it when
 * stored texts are to be shown.
 */
#include "people/ComplementosHistoricoUi.h"

#include "people/ComplementosHistorico.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void ComplementosHistoricoUi::Atualiza(JetConnection &db, const HistoricoParticipante::TipoHistorico &tipo, bool preenche)
{
    const QString kinds[2] = {tipo.tipoComp1, tipo.tipoComp2};
    const QString rotulos[2] = {tipo.nomeComp1, tipo.nomeComp2};
    for (int i = 0; i < 2; ++i) {
        QComboBox *caixa = m_caixas[i];
        caixa->setEditText(QString());
        const bool visivel = tipo.codigo > 0 && kinds[i] != QLatin1String(ComplementosHistorico::kInexistente);
        // An IX kind is refreshed even without preenche: Sugestoes gives it an empty list, which
        // clears the old items.
        if (preenche || kinds[i] == QLatin1String(ComplementosHistorico::kInexistente))
            if (const auto lista = ComplementosHistorico::Sugestoes(db, kinds[i], tipo.codigo, i + 1)) {
                caixa->clear();
                caixa->addItems(*lista);
                // Adding items to an empty box selects the first one, so the text is emptied
                // again.
                caixa->setEditText(QString());
            }
        m_rotulos[i]->setText(rotulos[i]);
        m_rotulos[i]->setVisible(visivel);
        caixa->setVisible(visivel);
    }
}

void ComplementosHistoricoUi::SetTextos(const QString &texto1, const QString &texto2)
{
    m_caixas[0]->setEditText(texto1);
    m_caixas[1]->setEditText(texto2);
}

HistoricoParticipante::Complemento ComplementosHistoricoUi::Complemento(int posicao) const
{
    const int i = posicao == 2 ? 1 : 0;
    // isHidden reports an explicit hide, so a box in a window or tab not on screen still counts as
    // shown.
    return {!m_caixas[i]->isHidden(), m_rotulos[i]->text(), m_caixas[i]->currentText()};
}

void ComplementosHistoricoUi::SetEditavel(bool editavel)
{
    for (QComboBox *c : m_caixas)
        c->setEnabled(editavel);
}
