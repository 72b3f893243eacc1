#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class ReativacaoEquipes;

// Brings back an inactive team: the inactive teams are listed when the
// dialog shows; "Reativar" reactivates the one chosen and closes, or drops
// the list down when none was chosen; "Cancela" closes.
class TfrmReativaEquipe : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmReativaEquipe(ReativacaoEquipes &reativacao, QWidget *parent = nullptr);

    void SetRotulo(const QString &texto);
    void Reativar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ReativacaoEquipes &m_reativacao;
    QLabel *m_rotulo = nullptr;
    QComboBox *m_equipes = nullptr;
};
