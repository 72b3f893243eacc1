#pragma once

#include "reports/pessoas/TdmRelatsPessoas.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;

// " Visualizar " of the statistics: "Totais gerais", then "Igreja" and
// "Congregações", each with a group of the eleven sections of its blocks.
// Every box starts ticked; unticking "Igreja" or "Congregações" unticks its
// group, ticking it again ticks nothing. The choices stay for the whole run.
class TfraVisualizarEstatisticas : public QWidget
{
    Q_OBJECT

public:
    explicit TfraVisualizarEstatisticas(QWidget *parent = nullptr);

    TdmRelatsPessoas::Escolhas Escolhas() const;

private:
    using Caixas = std::array<QCheckBox *, TdmRelatsPessoas::NumSecoes>;

    QGroupBox *secoes(const QString &nome, const QString &prefixo, Caixas &caixas, QCheckBox *chefe);
    static TdmRelatsPessoas::Secoes marcadas(const Caixas &caixas);

    QCheckBox *m_totaisGerais = nullptr;
    QCheckBox *m_igreja = nullptr;
    QCheckBox *m_congregacoes = nullptr;
    Caixas m_daIgreja{};
    Caixas m_dasCongregacoes{};
};
