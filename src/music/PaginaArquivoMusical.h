#pragma once

#include <QChar>
#include <QFont>
#include <QWidget>

class AcoesMusica;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TfraRTFQuorvelle;

// The page of one kind of song file: the file box with its path, the file's
// size and times and its "..." button, the key (charts, scores, MIDI and
// audio), the description and, for the files shown inside the program, their
// formatted text in a file frame (plain text in a fixed-pitch font, so that
// the chords stay above their words).
class PaginaArquivoMusical : public QWidget
{
    Q_OBJECT

public:
    PaginaArquivoMusical(AcoesMusica &acoes, QChar tipo, QWidget *parent = nullptr);

    void Mostra();
    // A panel of another part of the program below the file box (the MIDI player).
    void ColocaPainel(QWidget *painel);
    // The size and times of the file shown in the file box; empty when there is no such file.
    static QString Informacoes(const QString &caminho);
    TfraRTFQuorvelle *Texto() const { return m_texto; }

private:
    // The fixed-pitch font of plain texts, so that the chords stay above their words.
    static QFont FonteDoTexto();
    // Shows the record's text; gives the file whose size and dates the file box shows.
    QString mostraTexto();

    AcoesMusica &m_acoes;
    QChar m_tipo;
    bool m_mostrando = false;
    QGroupBox *m_caixa;
    QLineEdit *m_caminho;
    QLabel *m_informacoes;
    QToolButton *m_escolhe;
    QLabel *m_rotuloTom;
    QComboBox *m_tom;
    QPlainTextEdit *m_descricao;
    TfraRTFQuorvelle *m_texto;
    QPushButton *m_abre;
};
