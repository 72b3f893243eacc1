#pragma once

#include "music/formListaDeLinhas.h"

#include <functional>

class QComboBox;
class TSessao;

// The Bible references of a hymnal's reading: one line per book, begun by
// the book chosen in the lookup (its abbreviation and a blank), followed by
// the chapters and verses typed. The lines go back to the reading's page.
class TfrmOrigemLeituraBiblica : public TfrmListaDeLinhas
{
    Q_OBJECT

public:
    using GravaOrigem = std::function<void(const QStringList &linhas)>;

    TfrmOrigemLeituraBiblica(TSessao &sessao, GravaOrigem grava, QWidget *parent = nullptr);

    // Why a book cannot begin the line now; empty when it can: the line must
    // be empty, and no line may hold the abbreviation yet (a book's verses
    // all go on one line).
    static QString RecusaDoLivro(const QStringList &linhas, const QString &linhaAtual, const QString &sigla);

    QComboBox *dblkpcbbLivro() const { return m_livro; }

protected:
    void aoEditar(bool incluindo) override;
    void aoLer() override;

private:
    void livroEscolhido();

    TSessao &m_sessao;
    QComboBox *m_livro;
};
