#include "mail/formEscolheEquipeEMail.h"

#include "core/db/JetRecordset.h"

#include <QComboBox>

TfrmEscolheEquipeEMail::TfrmEscolheEquipeEMail(const JetRecordset &equipes, QWidget *parent)
    : EscolhaEmLista(QStringLiteral("Escolha de Equipes"), QStringLiteral(" Equipes "), QStringLiteral("dblcEquipe"),
                     parent)
{
    for (int r = 0; r < equipes.RecordCount(); ++r)
        Inclui(equipes.text(r, equipes.columnIndex(QStringLiteral("Nome"))),
               equipes.value(r, equipes.columnIndex(QStringLiteral("Codigo"))));
    connect(this, &EscolhaEmLista::Mudou, this, [this] {
        if (CodigoMostrado().isValid())
            m_codigo = CodigoMostrado().toInt();
    });
}

QString TfrmEscolheEquipeEMail::NomeEscolhido() const
{
    return Lista()->currentText();
}
