#pragma once

#include "music/dtmHinarios.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTextEdit;

// "Inclusão de Leituras Bíblicas na Ordem de Culto": the registered readings
// of every hymnal by title; the one clicked is shown formatted and "Insere"
// writes it at the caret of the receiving text (replacing its selection),
// straight from the preview: the user's clipboard is left alone.
class TfrmIncluiLeituraBiblicaNaOrdemDeCulto : public QDialog
{
    Q_OBJECT

public:
    TfrmIncluiLeituraBiblicaNaOrdemDeCulto(const QVector<TdmHinarios::Leitura> &leituras, QTextEdit &destino,
                                           const QString &tituloAplicacao, QWidget *parent = nullptr);

    QListWidget *dblklbxLeituras() const { return m_lista; }
    QTextEdit *rchedtLeitura() const { return m_preview; }
    QPushButton *btnInsere() const { return m_insere; }

    // Shows the reading of the list's row in the preview.
    void MostraLeitura(int linha);
    void btnInsereClick();

private:
    QVector<TdmHinarios::Leitura> m_leituras;
    QTextEdit &m_destino;
    QListWidget *m_lista;
    QTextEdit *m_preview;
    QPushButton *m_insere;
};
