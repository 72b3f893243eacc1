#pragma once

#include <QTextCharFormat>
#include <QWidget>

class QTextEdit;

// The page of a song a theme's search found: the file in which a keyword was
// found, read-only, with every keyword of the theme highlighted.
class PaginaMusicaPotencial : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaMusicaPotencial(QWidget *parent = nullptr);

    void SetFormatoDePesquisa(const QTextCharFormat &formato) { m_formato = formato; }
    void Mostra(const QString &caminho, const QStringList &palavras);
    QTextEdit *rchedtMusicaEmPotencialComPalavrasGrifadas() const { return m_texto; }

private:
    QTextCharFormat m_formato;
    QTextEdit *m_texto;
};
