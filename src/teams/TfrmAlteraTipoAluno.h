#pragma once

#include "teams/TiposDeAluno.h"

#include <QDialog>

class QButtonGroup;

// The kind of participant of one attendance row, chosen in the group
// " Tipo de Presença ": "Matriculado", "Visitante", "Professor" for a class
// group, the member and leader of the cell for a cell. The caller writes the
// kind chosen.
class TfrmAlteraTipoAluno : public QDialog
{
    Q_OBJECT

public:
    // The row's kind comes checked; any other ("L" in a class group) checks
    // the enrolled student, as a new dialog does.
    TfrmAlteraTipoAluno(const TiposDeAluno &tipos, const QString &atual, QWidget *parent = nullptr);

    QString Tipo() const;

private:
    QButtonGroup *m_grupo = nullptr;
    QVector<TiposDeAluno::Opcao> m_opcoes;
};
