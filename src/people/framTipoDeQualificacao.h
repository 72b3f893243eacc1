#pragma once

#include <QGroupBox>

class QButtonGroup;

// The kind radio group " Tipo " of a qualification item: the 29 kinds in the
// captions and order of a new item, each button carrying its kind code.
class TfraTipoDeQualificacao : public QGroupBox
{
    Q_OBJECT

public:
    explicit TfraTipoDeQualificacao(QWidget *parent = nullptr);

    // The kind chosen; 0 for none.
    int Tipo() const;
    // Chooses a kind (0 or an unknown code: none), without telling.
    void SetTipo(int tipo);
    // Brings the group forward after a refusal.
    void Foca();

    QButtonGroup *Botoes() const { return m_tipos; }

signals:
    // The user chose a kind.
    void escolhido(int tipo);

private:
    QButtonGroup *m_tipos;
};
