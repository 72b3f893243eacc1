#pragma once

#include "core/settings/FontSetting.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QFontComboBox;

// The font of one of the tools, as the local settings editor shows it: name,
// colour (the plain colours and the system's), size and style.
class TfraFonte : public QGroupBox
{
    Q_OBJECT

public:
    explicit TfraFonte(const QString &titulo, QWidget *parent = nullptr);

    void Carrega(const FontSetting &fonte);
    // A size typed that is no whole number keeps the size loaded.
    FontSetting Fonte() const;

private:
    void escolheCor(int cor);

    QFontComboBox *m_nome;
    QComboBox *m_cor;
    QComboBox *m_tamanho;
    QCheckBox *m_negrito;
    QCheckBox *m_italico;
    QCheckBox *m_sublinhado;
    int m_tamanhoCarregado = 10;
};
