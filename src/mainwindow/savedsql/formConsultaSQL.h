#pragma once

#include "core/services/AppServices.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>

class QAbstractItemModel;
class ModeloDoResultado;
class OrdenacaoDeGrade;
class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableView;
class TdmConsultaSQL;

// The window "Consultas Via SQL": the saved queries, the statement of the
// current one, its result and the export of the result.
class TfrmConsultaSQL : public QDialog
{
    Q_OBJECT

public:
    TfrmConsultaSQL(TdmConsultaSQL &dm, AppServices services, const QString &programFolder, QWidget *parent = nullptr);
    ~TfrmConsultaSQL() override;

    // The export of the result (the spreadsheet export of the main window).
    void SetExportacao(std::function<void(const QAbstractItemModel &)> exporta) { m_exporta = std::move(exporta); }
    // Shows a modal window of this one (the memo viewer); exec() unless given.
    void SetExecutorDeDialogos(std::function<int(QDialog &)> executa) { m_executa = std::move(executa); }

    void actSQLExecutaExecute();
    void actExportaExecute();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    QAction *acao(const char *name, const QString &caption, const QString &hint, std::function<void()> handler);
    void mostraConsultas();
    void atualizaAcoes();
    void mostraResultado();
    void mostraMemo(const QModelIndex &index);

    TdmConsultaSQL &m_dm;
    AppServices m_services;
    QString m_programFolder;
    std::function<void(const QAbstractItemModel &)> m_exporta;
    QComboBox *m_dblcNomeSQL = nullptr;
    QPlainTextEdit *m_dbMmSQL = nullptr;
    QTableView *m_grid = nullptr;
    ModeloDoResultado *m_modelo = nullptr;
    OrdenacaoDeGrade *m_ordenacao = nullptr;
    QSet<int> m_colunasMemo;
    std::function<int(QDialog &)> m_executa;
    QLabel *m_status = nullptr;
    QHash<QString, QAction *> m_acoes;
};
