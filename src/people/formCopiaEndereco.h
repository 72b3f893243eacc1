#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TdmParticipantes;

// "Copiar de...": another registered person's home address, chosen by name,
// shown in read-only boxes and copied by "OK" into the person being edited.
class TfrmCopiaEndereco : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCopiaEndereco(TdmParticipantes &dm, QWidget *parent = nullptr);

    // The origins read again, none chosen and the boxes empty.
    void Atualiza();
    QComboBox *Origem() const { return m_origem; }
    QPushButton *Ok() const { return m_ok; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void mostraOrigem();
    int codigoEscolhido() const;

    TdmParticipantes &m_dm;
    QComboBox *m_origem = nullptr;
    QList<QLineEdit *> m_caixas;
    QPushButton *m_ok = nullptr;
};
