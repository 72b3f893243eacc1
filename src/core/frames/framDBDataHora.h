#pragma once

#include <QGroupBox>

class DataFieldLink;
class QDateTimeEdit;
class QLineEdit;
class QToolButton;

// The date-and-time box: the field's value read-only, and two buttons that
// open a picker for its date or its time, enabled while the record is being
// edited. The picked value is written into the field when the picker closes.
class TfraDBDataHora : public QGroupBox
{
    Q_OBJECT

public:
    explicit TfraDBDataHora(QWidget *parent = nullptr);

    void SetDataField(DataFieldLink *field);
    QLineEdit *dbedtDataHora() const { return m_edit; }
    QDateTimeEdit *dtpckDataHora() const { return m_picker; }
    QToolButton *btnAjustaData() const { return m_data; }
    QToolButton *btnAjustaHora() const { return m_hora; }

    void AjustaData();
    void AjustaHora();
    // Writes the picker's value into the field and hides the picker.
    void Grava();

    static QString Formata(const QVariant &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void carrega();
    void atualizaBotoes();
    void abrePicker(bool date);

    DataFieldLink *m_field = nullptr;
    QLineEdit *m_edit;
    QDateTimeEdit *m_picker;
    QToolButton *m_data;
    QToolButton *m_hora;
};
