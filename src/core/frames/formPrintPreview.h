#pragma once

#include "core/richtext/LayoutDaPrevia.h"

#include <QDialog>

#include <functional>
#include <memory>

class MessageService;
class PaginasDoTexto;
class PreviaDeImpressao;
class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QTextDocument;

// The print preview of the editor's text: its pages as the printer's paper
// holds them, viewed whole, by the page's width, at a scale, at the scale
// that shows them all, or in columns and rows; page set-up and printing.
class TfrmPrintPreview : public QDialog
{
    Q_OBJECT

public:
    TfrmPrintPreview(QPrinter &impressora, const QTextDocument &texto, MessageService &mensagens,
                     QWidget *parent = nullptr);
    ~TfrmPrintPreview() override;

    // How the page set-up and print dialogs are shown: modally by default;
    // tests answer them themselves.
    void SetExibeDialogo(std::function<int(QDialog &)> exibe) { m_exibe = std::move(exibe); }

    // "Configurar página": the printer set-up, then the pages laid out again.
    void actConfigurarPaginaExecute();
    // "Imprimir": the print dialog, the whole text or the pages chosen.
    void actImprimirExecute();

    QComboBox *cbScaleMode() const { return m_modo; }
    QSpinBox *seColunas() const { return m_colunas; }
    QSpinBox *seLinhas() const { return m_linhas; }
    QSpinBox *seZoom() const { return m_zoom; }
    PreviaDeImpressao *Previa() const { return m_previa; }
    QAction *acao(const QString &nome) const;
    QString Painel(int indice) const;

private:
    QAction *novaAcao(const QString &nome, const QString &caption, const std::function<void()> &executa);
    void criaMenus();
    QWidget *criaOpcoes();
    void constroiPaginas();
    void escolheModo(int modo);
    void mudaOpcoes(const std::function<void(LayoutDaPrevia::Opcoes &)> &muda);
    QSpinBox *numero(const QString &nome, int maximo, const std::function<void(LayoutDaPrevia::Opcoes &, int)> &muda);
    void mostraOpcoes();
    void mostraStatus();

    QPrinter &m_impressora;
    const QTextDocument &m_texto;
    MessageService &m_mensagens;
    std::unique_ptr<PaginasDoTexto> m_paginas;
    PreviaDeImpressao *m_previa;
    QComboBox *m_modo = nullptr;
    QSpinBox *m_colunas = nullptr;
    QSpinBox *m_linhas = nullptr;
    QSpinBox *m_zoom = nullptr;
    QWidget *m_grade = nullptr;
    QWidget *m_escala = nullptr;
    QList<QLabel *> m_paineis;
    std::function<int(QDialog &)> m_exibe;
};
