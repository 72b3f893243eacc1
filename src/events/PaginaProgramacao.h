#pragma once

#include <QWidget>

class JetConnection;
class QComboBox;
class QLineEdit;

// The "ProgramacaoDiaria" page: the song of an event being shown, added or
// changed, chosen from every song by name, and its place in the event's
// order, which only the sequencer changes.
class PaginaProgramacao : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaProgramacao(JetConnection &db, QWidget *parent = nullptr);

    // Shows this song: alone while browsing; with every song, read again, while editing.
    void Mostra(int codMusica, int numOrdem, bool editando);
    int MusicaEscolhida() const;
    QString NomeEscolhido() const;
    QComboBox *Musicas() const { return m_musicas; }

signals:
    void musicaEscolhida(int codMusica);

private:
    JetConnection &m_db;
    QComboBox *m_musicas = nullptr;
    QLineEdit *m_ordem = nullptr;
};
