#pragma once

#include "core/settings/ProgramFolder.h"

#include <QDialog>

class MessageService;
class ProcessService;
class QTabWidget;

// The window of a settings editor: its pages, "OK" (default), "Cancela"
// (Escape) and "Help" (and F1), which opens the editors' help page.
class TfrmEditorDeConfiguracao : public QDialog
{
    Q_OBJECT

public:
    TfrmEditorDeConfiguracao(const QString &titulo, const ProgramFolder &pasta, MessageService &mensagens,
                             ProcessService &processos, QWidget *parent = nullptr);

    QTabWidget *Paginas() const { return m_paginas; }
    // Makes a page (made by novaPagina) current, or gives it a caption.
    void MostraPagina(QWidget *pagina);
    void TituloDaPagina(QWidget *pagina, const QString &titulo);

    static QString PaginaDeAjuda() { return QStringLiteral("Help/FerramentaDeConfiguracao.htm"); }

protected:
    // Checks and saves; true when the window may close.
    virtual bool Confirma() = 0;
    // A new page with a vertical layout.
    QWidget *novaPagina(const QString &titulo);
    // A failed check: its message, its page shown, its field focused.
    void falha(QWidget *pagina, QWidget *campo, const QString &mensagem);
    // Runs the save; a file that cannot be written is told and nothing closes.
    template <typename Save> bool grava(Save save);

    MessageService &m_mensagens;
    ProcessService &m_processos;
    ProgramFolder m_pasta;

private:
    void confirma();
    void focaPrimeiroCampo(int indice);
    void abreAjuda();
    bool mostraErroDeGravacao(const QString &mensagem);
    int indiceDe(QWidget *pagina) const;
    QString comAtalho(const QString &titulo, int indice) const;

    QTabWidget *m_paginas;
};

#include "core/settings/IniFile.h"

template <typename Save> bool TfrmEditorDeConfiguracao::grava(Save save)
{
    try {
        save();
        return true;
    } catch (const IniFileError &erro) {
        return mostraErroDeGravacao(erro.message());
    }
}
