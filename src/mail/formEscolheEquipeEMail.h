#pragma once

#include "mail/EscolhaEmLista.h"

class JetRecordset;

// The team of a team schedule: "OK" once a team shows in the list. The code
// is taken as soon as a team is chosen; its name only on "OK".
class TfrmEscolheEquipeEMail : public EscolhaEmLista
{
    Q_OBJECT

public:
    explicit TfrmEscolheEquipeEMail(const JetRecordset &equipes, QWidget *parent = nullptr);

    // -9999 until a team is chosen.
    int CodigoEscolhido() const { return m_codigo; }
    QString NomeEscolhido() const;
    QComboBox *dblcEquipe() const { return Lista(); }

private:
    int m_codigo = -9999;
};
