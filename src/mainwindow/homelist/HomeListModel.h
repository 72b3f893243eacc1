#pragma once

#include "core/db/JetRecordset.h"
#include "mainwindow/homelist/ListField.h"
#include "mainwindow/homelist/U_OV_ListView.h"

#include <QAbstractTableModel>
#include <QAnyStringView>
#include <QDate>
#include <QStringList>

#include <functional>

class IconRegistry;
class MessageService;

// The record list of the home page: the rows of one statement, drawn on
// demand, with the age computed from the birth date, one image a row and a
// sort by any column but a memo.
class HomeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { ImageRole = Qt::UserRole + 1, WidthRole };

    explicit HomeListModel(MessageService &messages, QObject *parent = nullptr);

    // Fills the list with the rows that pass the filter (all when null).
    void Preenche(const QString &titulo, JetRecordset rows, QVector<ListField> fields, int icone,
                  const std::function<bool(const JetRecordset &, int row)> &filtro = {});
    // A list filled item by item (the songs found for a theme): one column.
    void PreencheManual(const QString &titulo, const QString &coluna, int largura,
                        const QStringList &itens, int icone);
    void Limpa(const QString &titulo);

    const QString &Titulo() const { return m_titulo; }
    // The title panel: the title and the number of rows shown (the title
    // alone when no statement was run).
    QString TituloComContagem() const;
    int IconeLstVw() const { return m_icone; }
    const JetRecordset &Rows() const { return m_rows; }
    const QVector<ListField> &Fields() const { return m_fields; }
    const QVector<U_OV_ListView::Coluna> &Colunas() const { return m_colunas; }
    // The statement of the rows shown, with its values written in (empty for
    // a list filled item by item or not filled by a statement).
    void SetComandoSQL(const QString &comando) { m_comandoSQL = comando; }
    const QString &ComandoSQL() const { return m_comandoSQL; }

    // The field the "Idade" column is computed from.
    void SetColunaNascimento(const QString &nome);
    const QString &ColunaNascimento() const { return m_colunaNascimento; }
    void SetHoje(const QDate &hoje) { m_hoje = hoje; }
    void SetGeometria(int fontSize, int listWidth);
    // The pictures the rows are drawn with.
    void SetIcones(const IconRegistry *icones) { m_icones = icones; }

    // The column click: ascending, then descending on a second click.
    bool Ordena(int column);
    const QString &UltimoCampoOrdenado() const { return m_campoOrdenado; }
    bool OrdemDescendente() const { return m_descendente; }

    // The text of a cell as the list shows it.
    QString Texto(int row, int column) const;
    // The value of a cell with its own type (the edit role).
    QVariant Valor(int row, int column) const;
    int Imagem(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void carrega(const QString &titulo, JetRecordset rows, QVector<ListField> fields, int icone,
                 const std::function<bool(const JetRecordset &, int row)> &filtro, bool consultou);
    QString textoDoCampo(int rowIndex, int column) const;
    QString valor(int rowIndex, int column) const;
    // A cell's text as it lies in the result, or made in `feito` when the
    // cell holds no text.
    QAnyStringView texto(int rowIndex, int column, QString &feito) const;
    // The cell holds a text (a date column's among them).
    bool textual(int rowIndex, int column) const;
    // A cell's date, read from its text without making a string.
    QDate dataDaCelula(int rowIndex, int column) const;
    // A date cell as the list shows it, read from its text when it holds one.
    QString textoDeData(int rowIndex, int column) const;
    // The cell holds something (a date of death), read without making its value.
    bool preenchida(int rowIndex, int column) const;
    void recalculaColunas();

    MessageService &m_messages;
    const IconRegistry *m_icones = nullptr;
    QString m_titulo;
    QString m_comandoSQL;
    JetRecordset m_rows;
    QVector<ListField> m_fields;
    QVector<U_OV_ListView::Coluna> m_colunas;
    QVector<int> m_ordem;  // the dataset rows shown, in list order
    QStringList m_manual;
    bool m_listaManual = false;
    bool m_consultou = false;
    int m_icone = 0;
    // The columns a person's icon is chosen by, found once for each result.
    struct ColunasDoIcone
    {
        int tipo = -1, vinculo = -1, falecimento = -1, sexo = -1;
    } m_colunasDoIcone;
    QString m_colunaNascimento = QStringLiteral("Data Nasc");
    int m_indiceNascimento = -1;
    QDate m_hoje = QDate::currentDate();
    int m_fontSize = 8;
    int m_listWidth = 600;
    QString m_campoOrdenado;
    bool m_descendente = false;
};
