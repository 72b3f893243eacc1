#pragma once

#include <QString>

// The main window's two notebooks as the dispatch drives them: the editor
// pages (by name; "Quorvelle" is the home page), the tree pages (by index)
// and the view-title panel.
class MainPages
{
public:
    virtual ~MainPages() = default;

    virtual void MostraPagina(const QString &nome) = 0;
    virtual QString PaginaAtual() const = 0;
    virtual void MostraPaginaArvore(int pagina) = 0;
    virtual void SetTituloVisao(const QString &caption) = 0;
};
