#pragma once

#include "events/MusicasDoEvento.h"

#include <QDialog>

class QListWidget;
class QToolButton;

// "Seqüenciador de Músicas": the songs of an event in their order, moved
// up and down one place at a time; "OK" numbers them 1 to n as listed, in
// one transaction, "Cancel" writes nothing.
class TfrmSequenciaMusicas : public QDialog
{
    Q_OBJECT

public:
    TfrmSequenciaMusicas(MusicasDoEvento &musicas, int codEvento, QWidget *parent = nullptr);

    bool Vazio() const;
    QListWidget *Lista() const { return m_lista; }
    void Move(int deslocamento);
    void Ok();

private:
    void habilita();

    MusicasDoEvento &m_musicas;
    int m_codEvento;
    QListWidget *m_lista = nullptr;
    QToolButton *m_sobe = nullptr;
    QToolButton *m_desce = nullptr;
};
