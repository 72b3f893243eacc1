#pragma once

#include "tools/maintenance/EscolhaDaInstalacao.h"

#include <QDialog>

class QButtonGroup;

// Launchpick's window: the kind of installation just made, "Continua" and "Ajuda".
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    TForm4(EscolhaDaInstalacao::Contexto contexto, QWidget *parent = nullptr);

    int ItemEscolhido() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void continua();
    void ajuda();

    EscolhaDaInstalacao m_escolha;
    QButtonGroup *m_itens;
};
