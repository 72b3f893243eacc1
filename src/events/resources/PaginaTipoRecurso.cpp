/*
 * Shows and edits one type of material resource. The name and the shareable mark are bound to
 * fields of the data module by m_campos, while the group is handled here: a click writes
 * CodGrupoRecurso, and Mostra checks the button whose id equals that field. The signal tipoMudou
 * leads to Mostra, which also creates the group buttons when there are none yet.
 */
#include "events/resources/PaginaTipoRecurso.h"

#include "events/resources/LigacaoDeCampos.h"
#include "events/resources/TdmRecursosTecnicos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

PaginaTipoRecurso::PaginaTipoRecurso(TdmRecursosTecnicos &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_campos(new LigacaoDeCampos([&dm](const QString &c) { return dm.CampoTipo(c); },
                                   [&dm](const QString &c, const QVariant &v) { dm.SetCampoTipo(c, v); }, this))
{
    setObjectName(QStringLiteral("TipoRecursoTecnico"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome do Tipo de Recurso Material"),
                 m_campos->Texto(this, QStringLiteral("dbedtNomeTipoRecTec"), QStringLiteral("Nome"), 50));
    form->addRow(m_campos->Marca(this, QStringLiteral("dbchkCompartilhavel"), QStringLiteral("Compartilhável"),
                                 QStringLiteral("Compartilhavel")));
    layout->addLayout(form);
    m_caixaGrupos = new QGroupBox(QStringLiteral(" Grupo de Recurso "), this);
    m_caixaGrupos->setObjectName(QStringLiteral("dbrgGrupoRecurso"));
    m_grupos = new QButtonGroup(this);
    // setChecked does not emit idClicked, so the selection made by Mostra is not written back as
    // an edit.
    connect(m_grupos, &QButtonGroup::idClicked, this, [this](int codigo) {
        m_dm.SetCampoTipo(QStringLiteral("CodGrupoRecurso"), codigo);
    });
    layout->addWidget(m_caixaGrupos);
    layout->addStretch(1);
    connect(&m_dm, &TdmRecursosTecnicos::tipoMudou, this, &PaginaTipoRecurso::Mostra);
    connect(&m_dm, &TdmRecursosTecnicos::focaCampo, m_campos, &LigacaoDeCampos::Foca);
}

// Two columns in alphabetical order, each entry keeping its group's code.
void PaginaTipoRecurso::montaGrupos()
{
    // Mostra calls this on each refresh; once the buttons exist they are kept.
    if (!m_grupos->buttons().isEmpty())
        return;
    auto *grade = new QGridLayout(m_caixaGrupos);
    const QVector<TdmRecursosTecnicos::Item> grupos = m_dm.Grupos();
    // Rounded up, so the first column takes the odd entry: 5 groups give 3 rows, and the entry at
    // index 3 goes to row 0 of column 1.
    const int linhas = int((grupos.size() + 1) / 2);
    for (int i = 0; i < grupos.size(); ++i) {
        auto *r = new QRadioButton(grupos.at(i).nome, m_caixaGrupos);
        m_grupos->addButton(r, grupos.at(i).codigo);
        grade->addWidget(r, i % qMax(1, linhas), i / qMax(1, linhas));
    }
}

void PaginaTipoRecurso::Mostra()
{
    montaGrupos();
    m_campos->Mostra();
    // button() returns null for a code that belongs to no group, hence the test.
    if (QAbstractButton *b = m_grupos->button(m_dm.CampoTipo(QStringLiteral("CodGrupoRecurso")).toInt()))
        b->setChecked(true);
    const bool editando = m_dm.EditandoTipo();
    m_campos->Habilita(editando);
    m_caixaGrupos->setEnabled(editando);
}
