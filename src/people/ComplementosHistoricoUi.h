#pragma once

#include "people/HistoricoParticipante.h"

class JetConnection;
class QComboBox;
class QLabel;

// The two complement boxes of a history type as the history dialog and the
// person page's history tab show them: each is filled from its kind, shown
// with its label exactly when its kind is not "IX", and read back.
class ComplementosHistoricoUi
{
public:
    ComplementosHistoricoUi(QLabel *rotulo1, QComboBox *caixa1, QLabel *rotulo2, QComboBox *caixa2)
        : m_rotulos{rotulo1, rotulo2}, m_caixas{caixa1, caixa2}
    {
    }

    // The complement refresh of a chosen type: texts emptied; the lists
    // filled only when preenche is true; the visibility by the kinds.
    void Atualiza(JetConnection &db, const HistoricoParticipante::TipoHistorico &tipo, bool preenche);
    void SetTextos(const QString &texto1, const QString &texto2);
    HistoricoParticipante::Complemento Complemento(int posicao) const;
    void SetEditavel(bool editavel);

private:
    QLabel *m_rotulos[2];
    QComboBox *m_caixas[2];
};
