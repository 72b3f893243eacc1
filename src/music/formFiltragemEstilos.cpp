/*
 * Offers one check box per style category and, on OK, hands the checked states to the shared
 * FiltroDeEstilos. Cancelling leaves that filter as it was.
 */
#include "music/formFiltragemEstilos.h"

#include "music/FiltroDeEstilos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFiltragemDeEstilos::TfrmFiltragemDeEstilos(FiltroDeEstilos &filtro, QWidget *parent)
    : QDialog(parent), m_filtro(filtro)
{
    setObjectName(QStringLiteral("frmFiltragemDeEstilos"));
    setWindowTitle(QStringLiteral("Filtragem de Estilos"));
    auto *grupo = new QGroupBox(QStringLiteral(" Estilos "), this);
    auto *caixas = new QVBoxLayout(grupo);
    // Boxes are appended in the order of Categorias(), so a box's index is its category's index.
    // They start checked, but the filter is not told until OK.
    for (const auto &[letra, legenda] : FiltroDeEstilos::Categorias()) {
        auto *c = new QCheckBox(legenda, grupo);
        c->setChecked(true);
        caixas->addWidget(c);
        m_caixas << c;
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancela = new QPushButton(QStringLiteral("Cancela"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, [this] {
        // One flag per box, in category order: first and third checked out of three gives true,
        // false, true. The filter is set before accept(), so it is already up to date when the
        // dialog closes.
        QVector<bool> marcadas;
        for (const QCheckBox *c : m_caixas)
            marcadas << c->isChecked();
        m_filtro.Define(marcadas);
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}
