#pragma once

#include "people/ConfiguracaoHistorico.h"

#include <QDialog>

class QComboBox;
class QListWidget;

// "Configuração do Histórico Automático": the team types in a list and, for
// the chosen one, the four history types proposed on entering or leaving.
// Moving to another team type or "OK" saves a change; Esc drops it.
class TfrmConfiguraHistorico : public QDialog
{
    Q_OBJECT

public:
    TfrmConfiguraHistorico(ConfiguracaoHistorico &configuracao, const QString &titulo, QWidget *parent = nullptr);

    QListWidget *TiposEquipe() const { return m_equipes; }
    QComboBox *Caso(int caso) const { return m_casos[caso]; }
    void Ok();

private:
    void mostra(int linha);
    void salvaPendente();

    ConfiguracaoHistorico &m_configuracao;
    QVector<ConfiguracaoHistorico::TipoEquipe> m_tipos;
    int m_linha = -1;
    bool m_alterado = false;
    QListWidget *m_equipes = nullptr;
    std::array<QComboBox *, ConfiguracaoHistorico::kNumCasos> m_casos{};
};
