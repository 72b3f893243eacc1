#pragma once

#include "core/richtext/LayoutDaPrevia.h"

#include <QAbstractScrollArea>

class PaginasDoTexto;

// The pages of a print preview, drawn as they are laid out for the paper,
// arranged and scaled as the options say; the window scrolls over them.
class PreviaDeImpressao : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PreviaDeImpressao(QWidget *parent = nullptr);

    // The pages shown (not owned); none shows an empty window.
    void SetPaginas(const PaginasDoTexto *paginas);
    void SetOpcoes(const LayoutDaPrevia::Opcoes &opcoes);
    const LayoutDaPrevia::Opcoes &Opcoes() const { return m_opcoes; }
    void SetMargens(bool desenha);
    bool Margens() const { return m_margens; }

    int Paginas() const;
    // The layout now: scale, columns and rows that result from the options.
    const LayoutDaPrevia &Layout() const { return m_layout; }
    int LinhaNoTopo() const;
    void MostraPagina(int indice);
    void Primeira();
    void Anterior();
    void Proxima();
    void Ultima();

signals:
    // The layout changed (options, pages, window size).
    void Mudou();
    // The window scrolled; the row at the top may be another.
    void Rolou();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void recalcula();

    const PaginasDoTexto *m_paginas = nullptr;
    LayoutDaPrevia::Opcoes m_opcoes;
    LayoutDaPrevia m_layout;
    bool m_margens = true;
};
