#pragma once

#include <QDialog>

class QComboBox;
class TMainSettings;

// The bond chooser after a movement: "Novo vínculo:" among the person
// bonds, preset to "Membro" after an admission and "Desligado" otherwise.
class TfrmEscolheVinculo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolheVinculo(const TMainSettings &settings, QWidget *parent = nullptr);

    void SetTipoMov(const QString &sentido);
    // The chosen bond's code; empty for none.
    QString Escolhido() const;
    QComboBox *Vinculo() const { return m_vinculo; }

private:
    QComboBox *m_vinculo = nullptr;
};
