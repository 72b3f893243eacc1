#pragma once

#include "teams/PresencaDaTurma.h"

#include <QAbstractTableModel>

// The attendance list of a date in the grid: "Aluno" (or "Participante"),
// "Tipo" (the kind's letter, told by the grid's hint), "Presente",
// "Justificativa", "P", "B", "L"; the ticks as check
// boxes. It only shows: a click goes to the attendance module.
class ModeloPresenca : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloPresenca(PresencaDaTurma &presenca, QObject *parent = nullptr);

    void SetTituloAluno(const QString &titulo);
    // The list changed: the grid reads it again.
    void Recarrega();
    static PresencaDaTurma::Coluna ColunaDe(int coluna) { return PresencaDaTurma::Coluna(coluna); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PresencaDaTurma &m_presenca;
    QString m_tituloAluno = QStringLiteral("Aluno");
};
