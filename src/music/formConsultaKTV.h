#pragma once

#include <QDialog>

class JetConnection;
class JetDataset;
class JetDatasetModel;
class QTableView;

// The read-only tables the partner hymnal's import fills, each in its own
// window: the concordance with "Cantor Cristão", the numbering of the
// congregational and simplified editions, and the hymnal's authors. Clicking
// a column's title orders the rows by it.
class TfrmConsultaKTV : public QDialog
{
    Q_OBJECT

public:
    enum class Tabela { ComparaKTVxCC, CongXFac, Autores };

    TfrmConsultaKTV(JetConnection &db, Tabela tabela, QWidget *parent = nullptr);
    ~TfrmConsultaKTV() override;

    QTableView *Grade() const { return m_grade; }
    // Orders the rows by the shown column.
    void OrdenaPelaColuna(int coluna);

private:
    struct Coluna
    {
        const char *campo;
        const char *titulo;
        const char *ordem;  // the field the column orders by
    };
    struct Descricao
    {
        const char *titulo;
        const char *sql;
        const char *dica;
        QList<Coluna> colunas;
    };
    static const Descricao &descricao(Tabela tabela);
    void abre(const QString &ordem);

    const Descricao &m_descricao;
    JetDataset *m_dataset;
    JetDatasetModel *m_modelo;
    QTableView *m_grade;
};
