#pragma once

#include "events/resources/TdmRecursosTecnicos.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;

// The chooser of one event type, for lists that show the events of a
// single type; "OK" is enabled once a type is chosen.
class TfrmEscolheTipoEvento : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEscolheTipoEvento(const QVector<TdmRecursosTecnicos::Item> &tipos, QWidget *parent = nullptr);

    // Nothing when cancelled or when no type was chosen.
    std::optional<TdmRecursosTecnicos::Item> Escolhido() const;

private:
    QVector<TdmRecursosTecnicos::Item> m_tipos;
    QComboBox *m_lista;
    QPushButton *m_ok;
};
