/*
 * Presents the attendance lines held by PresencaDaTurma as a seven-column table. It keeps no copy:
 * each call to data reads the line afresh, so whoever changes the list must call Recarrega for the
 * views to notice. Only the title of the first column is stored here.
 */
#include "teams/ModeloPresenca.h"

ModeloPresenca::ModeloPresenca(PresencaDaTurma &presenca, QObject *parent)
    : QAbstractTableModel(parent), m_presenca(presenca)
{
}

void ModeloPresenca::SetTituloAluno(const QString &titulo)
{
    m_tituloAluno = titulo;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void ModeloPresenca::Recarrega()
{
    beginResetModel();
    endResetModel();
}

int ModeloPresenca::rowCount(const QModelIndex &parent) const
{
    // A cell has no children in a table, so a valid parent answers zero rows.
    return parent.isValid() ? 0 : int(m_presenca.Linhas().size());
}

int ModeloPresenca::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant ModeloPresenca::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_presenca.Linhas().size())
        return {};
    const PresencaDaTurma::Linha &l = m_presenca.Linhas().at(index.row());
    const QString *tique = nullptr;
    switch (ColunaDe(index.column())) {
    case PresencaDaTurma::Coluna::Aluno:
        return role == Qt::DisplayRole ? QVariant(l.nome) : QVariant();
    case PresencaDaTurma::Coluna::Tipo:
        return role == Qt::DisplayRole ? QVariant(l.tipo) : QVariant();
    case PresencaDaTurma::Coluna::Justificativa:
        return role == Qt::DisplayRole ? QVariant(l.nomeJustificativa) : QVariant();
    case PresencaDaTurma::Coluna::Presente:
        tique = &l.presente;
        break;
    case PresencaDaTurma::Coluna::Pontual:
        tique = &l.pontual;
        break;
    case PresencaDaTurma::Coluna::Biblia:
        tique = &l.biblia;
        break;
    case PresencaDaTurma::Coluna::Licao:
        tique = &l.licao;
        break;
    }
    // The text columns have returned by now, so tique points to one of the four flags. Only "S" is
    // ticked; "N" and an empty text both show unticked.
    if (role == Qt::CheckStateRole)
        return *tique == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant ModeloPresenca::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The first entry stays empty because section 0 takes m_tituloAluno; the rest follow the
    // column order used in data.
    static const char *const titulos[] = {"", "Tipo", "Presente", "Justificativa", "P", "B", "L"};
    return section == 0 ? m_tituloAluno : QString::fromUtf8(titulos[section]);
}
