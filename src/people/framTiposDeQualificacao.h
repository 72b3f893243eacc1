#pragma once

#include "mainwindow/qualifications/TiposDeQualificacao.h"

#include <QSet>
#include <QWidget>

class QListWidget;

// The kind check-list of a chooser with its "Marca todas" and "Desmarca
// todas": the 29 kinds in the order and captions of one list. `mudou` is
// emitted once for every change the user makes (one tick, or all at once).
class TfraTiposDeQualificacao : public QWidget
{
    Q_OBJECT

public:
    TfraTiposDeQualificacao(TiposDeQualificacao::Lista lista, QWidget *parent = nullptr);

    // The kind codes ticked.
    QSet<int> Marcados() const;
    // Ticks exactly the kinds given, without telling.
    void Marca(const QSet<int> &tipos);
    void MarcaTodas(bool marcada);

    QListWidget *chklstTipos() const { return m_tipos; }

signals:
    void mudou();

private:
    TiposDeQualificacao::Lista m_lista;
    QListWidget *m_tipos;
};
