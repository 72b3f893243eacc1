#pragma once

#include "core/settings/SharedSettings.h"
#include "music/ContextoImportacaoKTV.h"
#include "music/DesinstalacaoKTV.h"
#include "music/ImportacaoKTV.h"
#include "music/OpcoesImportacaoKTV.h"

#include <QDialog>

class ProcessService;
class QButtonGroup;
class QLineEdit;
class QCheckBox;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;

// "Importação do KTV Digital": the options of the partner hymnal's import,
// its log, the current action and the progress of the step; "Importar" runs
// the import, "Desinstala KTV Digital" the removal.
class TfrmImportacaoKTVNovo : public QDialog
{
    Q_OBJECT

public:
    struct Dados
    {
        JetConnection &db;
        MessageService &mensagens;
        ProcessService &processos;
        QString caminhoIniRemoto;
        QString pastaPrograma;
        QString pastaImportacao;
        ImportacaoArquivosKTV::Pastas pastas;
        ImportacaoKTV::AbreFonte abreFonte;
        QString pastaOrigem;
    };

    TfrmImportacaoKTVNovo(const Dados &dados, QWidget *parent = nullptr);
    ~TfrmImportacaoKTVNovo() override;

    void btnImportarClick();
    void btnDesinstalaClick();
    void btnHelpClick();
    QString Log() const;
    // The partner hymnal's code after the import (-9999 when it did not get that far).
    int CodHinarioKTV() const { return m_codHinario; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *criaOpcoes();
    QWidget *criaModos(QWidget *pagina);
    QWidget *criaLog();
    QCheckBox *caixa(const char *nome, const QString &texto);
    void leOpcoes();
    void mostraOpcoes();
    void ocupado(bool sim);
    void registra(const QString &linha);
    void imprime();

    Dados m_dados;
    SharedSettings m_flags;
    ContextoImportacaoKTV m_ctx;
    OpcoesImportacaoKTV m_opcoes;
    int m_codHinario = -9999;
    QTabWidget *m_paginas = nullptr;
    QList<std::pair<bool OpcoesImportacaoKTV::*, QCheckBox *>> m_caixas;
    QCheckBox *m_chkInfoHinos = nullptr;
    QCheckBox *m_chkLeituras = nullptr;
    QButtonGroup *m_modos = nullptr;
    QCheckBox *m_apenasUm = nullptr;
    QLineEdit *m_numero = nullptr;
    QTextEdit *m_log = nullptr;
    QStatusBar *m_status = nullptr;
    QProgressBar *m_progresso = nullptr;
    QPushButton *m_importar = nullptr;
    QPushButton *m_sair = nullptr;
    QPushButton *m_desinstala = nullptr;
};
